/*
 * Checks the Qt side behind platform(): its message and error boxes and its save dialog. Each test
 * first calls setPlatform(nullptr), then goes through answerModal. That function takes one
 * function that inspects and answers the modal window that comes up, and one that makes the
 * platform call. Its result is checked as whether such a window was shown.
 */
#include "windows/platform.h"
#include "support/window_fixture.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The Qt side of the platform seam: the boxes the user sees.
class PlatformTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boxesAreTitledLorqaWithOneOk_data()
    {
        QTest::addColumn<bool>("error");
        QTest::newRow("message") << false;
        QTest::newRow("error") << true;
    }
    void boxesAreTitledLorqaWithOneOk()
    {
        QFETCH(bool, error);
        setPlatform(nullptr);
        QString title, text;
        QStringList buttons;
        const bool shown = answerModal(
            [&](QWidget *w) {
                auto *box = qobject_cast<QMessageBox *>(w);
                QVERIFY(box);
                title = box->windowTitle();
                text = box->text();
                for (QAbstractButton *b : box->buttons())
                    buttons.append(b->text().remove(u'&'));
                box->accept();
            },
            [&] {
                if (error)
                    platform().showError(nullptr, u"'x' is not a valid integer value"_s);
                else
                    platform().showMessage(nullptr, u"Pola zostały wyliczone"_s);
            });
        QVERIFY(shown);
        QCOMPARE(title, u"Lorqa"_s);
        QCOMPARE(text, error ? u"'x' is not a valid integer value"_s : u"Pola zostały wyliczone"_s);
        QCOMPARE(buttons, QStringList{u"OK"_s});
    }

    // The save dialog asks before it replaces a file, and adds the default
    // suffix to a name typed without one.
    void saveDialogAsksBeforeReplacing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer"); // to the question; empty: none expected
        QTest::addColumn<QString>("chosen"); // the file name returned
        // stara.vat exists in the temporary directory. Typing "stara" gets the vat suffix and so
        // is also asked about; "nowa" matches no file and raises no question.
        QTest::newRow("existing file, replaced") << u"stara.vat"_s << u"Yes"_s << u"stara.vat"_s;
        QTest::newRow("existing file, kept") << u"stara.vat"_s << u"No"_s << QString();
        QTest::newRow("existing file, suffix added") << u"stara"_s << u"Yes"_s << u"stara.vat"_s;
        QTest::newRow("new file") << u"nowa"_s << QString() << u"nowa.vat"_s;
    }
    void saveDialogAsksBeforeReplacing()
    {
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(QString, chosen);
        setPlatform(nullptr);
        QTemporaryDir dir;
        // This creates the empty file that the replace question is about.
        QFile old(dir.filePath(u"stara.vat"_s));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();

        QString question;
        QString path;
        const bool shown = answerModal(
            [&](QWidget *w) {
                auto *dialog = qobject_cast<QFileDialog *>(w);
                QVERIFY(dialog);
                dialog->selectFile(typed);
                // Accepting the file dialog raises the question as a second modal window, which is
                // answered inside the first window's handler.
                answerModal(
                    [&](QWidget *box) {
                        auto *asking = qobject_cast<QMessageBox *>(box);
                        QVERIFY(asking);
                        question = asking->text();
                        asking->button(answer == u"Yes"_s ? QMessageBox::Yes : QMessageBox::No)->click();
                    },
                    [&] { static_cast<QDialog *>(dialog)->accept(); }); // as the Save button does
                // After No the file dialog is still open; rejecting it makes saveFileName return
                // an empty name.
                if (dialog->isVisible()) // kept: the user cancels then
                    dialog->reject();
            },
            [&] { path = platform().saveFileName(nullptr, dir.path(), u"Deklaracje (*.vat)"_s, u"vat"_s); });
        QVERIFY(shown);
        if (answer.isEmpty())
            QCOMPARE(question, QString());
        else
            QVERIFY2(question.contains(u"stara.vat"_s), qPrintable(u"asked: "_s + question));
        // An empty expected name means nothing was chosen; otherwise the expected name is the full
        // path in the temporary directory.
        QCOMPARE(path, chosen.isEmpty() ? QString() : dir.filePath(chosen));
    }
};

QTEST_MAIN(PlatformTest)
#include "platform_test.moc"
