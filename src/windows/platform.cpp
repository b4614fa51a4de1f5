/*
 * Provides the Qt implementation of Platform and the switch that lets tests replace it. The
 * default WinHelp calls turn a context or topic into an HTML-help command line and pass it to the
 * virtual startHelp, so a replacement sees them as help starts. QtPlatform shows modal QMessageBox
 * and QFileDialog objects that block until answered. platform() returns the installed replacement
 * if one is set, else a single QtPlatform built on first use.
 */
#include "windows/platform.h"

#include "windows/help_launcher.h"
#include "windows/help_topics.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

using namespace Qt::Literals::StringLiterals;

// There is no WinHelp viewer here: the same topic opens in the HTML help.
void Platform::showHelpContext(const QString &, int context)
{
    // An empty command starts nothing and reports nothing.
    const QString command = helpCommandForContext(context);
    if (!command.isEmpty())
        startHelp(command);
}

void Platform::showHelpTopic(const QString &, const QString &topic)
{
    const QString command = helpCommandForTopic(topic);
    if (!command.isEmpty())
        startHelp(command);
}

namespace {

// The title of every box that is not given one.
const QString ApplicationTitle = u"Lorqa"_s;

class QtPlatform : public Platform
{
public:
    void showMessage(QWidget *parent, const QString &text) override
    {
        // exec() blocks until the box closes; the box lives on the stack.
        QMessageBox box(QMessageBox::NoIcon, ApplicationTitle, text, QMessageBox::Ok, parent);
        box.exec();
    }

    void showError(QWidget *parent, const QString &text) override
    {
        QMessageBox box(QMessageBox::Critical, ApplicationTitle, text, QMessageBox::Ok, parent);
        box.exec();
    }

    bool askOkCancel(QWidget *parent, const QString &title, const QString &text) override
    {
        QMessageBox box(QMessageBox::Question, title, text,
                        QMessageBox::Ok | QMessageBox::Cancel, parent);
        return box.exec() == QMessageBox::Ok;
    }

    // The dialogs are offered the dane folder, which the user may not have
    // made yet: then they start in the nearest folder that exists, rather
    // than proposing "dane" as a file name.
    static QString existingFolder(const QString &folder)
    {
        QDir dir(folder);
        // Climbs one level at a time until a folder exists; cdUp fails at the root and ends the
        // loop. For a missing "/home/u/x/y" with only "/home/u" present, the result is "/home/u".
        // If even the root is missing, the result is empty and the dialog uses its own default.
        while (!dir.exists() && dir.cdUp()) {
        }
        return dir.exists() ? dir.path() : QString();
    }

    QString openFileName(QWidget *parent, const QString &folder, const QString &filter) override
    {
        QFileDialog dialog(parent, QString(), existingFolder(folder), filter);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        // Cancelling and an empty selection both give an empty text.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }

    QString saveFileName(QWidget *parent, const QString &folder, const QString &filter,
                         const QString &defaultSuffix) override
    {
        // A file to propose: its folder, with its name filled in.
        const QFileInfo start(folder);
        // A path proposes a file when it is not an existing folder and has a suffix.
        // "out/decl.vat" opens in "out" with "decl.vat" filled in, while "out/new" is treated as a
        // folder.
        const bool proposesFile = !start.isDir() && !start.suffix().isEmpty();
        QFileDialog dialog(parent, QString(), existingFolder(proposesFile ? start.absolutePath() : folder), filter);
        if (proposesFile)
            dialog.selectFile(start.fileName());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(defaultSuffix);
        // Keeps the question before an existing file is replaced.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }

    bool startHelp(const QString &commandLine) override
    {
        return launchHelp(commandLine);
    }
    bool openUrl(const QUrl &url) override { return QDesktopServices::openUrl(url); }
    QDate today() override { return QDate::currentDate(); }

    bool askYesNo(QWidget *parent, const QString &text) override
    {
        QMessageBox box(QMessageBox::Question, ApplicationTitle, text, QMessageBox::NoButton, parent);
        // Neither button is the escape button, so a stray Escape answers
        // nothing.
        QPushButton *yes = box.addButton(u"Tak"_s, QMessageBox::ActionRole);
        box.addButton(u"Nie"_s, QMessageBox::ActionRole);
        box.setDefaultButton(yes);
        box.exec();
        // Any close other than a click on "Tak" answers false.
        return box.clickedButton() == yes;
    }

    void beep() override { QApplication::beep(); }

    SaveAnswer askSaveChanges(QWidget *parent, const QString &text) override
    {
        QMessageBox box(QMessageBox::Warning, ApplicationTitle, text, QMessageBox::NoButton, parent);
        QPushButton *save = box.addButton(u"&Tak"_s, QMessageBox::YesRole);
        QPushButton *discard = box.addButton(u"&Nie"_s, QMessageBox::NoRole);
        QPushButton *cancel = box.addButton(u"&Anuluj"_s, QMessageBox::RejectRole);
        box.setDefaultButton(save);
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == save)
            return SaveAnswer::Save;
        // Any close other than "Tak" or "Nie", including the escape button, gives Cancel.
        return box.clickedButton() == discard ? SaveAnswer::Discard : SaveAnswer::Cancel;
    }
    // A negative pause becomes 0; the calling thread sleeps and processes no events meanwhile.
    void pause(int milliseconds) override { QThread::msleep(qMax(0, milliseconds)); }
};

QtPlatform &qtPlatform()
{
    // Built on the first call that finds no replacement, then kept for the process.
    static QtPlatform instance;
    return instance;
}

// nullptr stands for the Qt implementation.
Platform *current = nullptr;

} // namespace

Platform &platform()
{
    return current ? *current : qtPlatform();
}

void setPlatform(Platform *replacement)
{
    current = replacement;
}
