/*
 * Tests that a save into a path that cannot be written, and a load of a file that changes after
 * the open dialog answered, fail without harm. Fault builds one of four kinds of unwritable target
 * in a fresh folder, using permissions for a normal user and a tmpfs mount or the immutable mark
 * for root, and undoes it when destroyed. Its state() snapshot is taken before and after the save
 * so the test can compare them. Each save goes through the fixture's recording platform, which
 * answers the file dialog with the chosen path and records errors and messages. The test then
 * checks that exactly one error came, that the windows and fields stayed as they were, and that
 * the same command still works.
 */
#include "core/support/fixtures.h"
#include "core/support/test_files.h"
#include "declaration/positions.h"
#include "files/declaration_file.h"
#include "files/ui/form_opcje.h"
#include "support/window_fixture.h"
#include "wizard/ui/form_kreator.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// An effective user id of 0 means permission bits would not stop a write, so the faults must come
// from the file system instead.
bool isRoot() { return geteuid() == 0; }

// True only when the program started, finished within 30 seconds, exited normally and returned 0.
// A program that is missing, crashes or hangs gives false.
bool run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A file or folder that a save cannot replace, with the old file in it.
// Root ignores permissions, so as root the faults come from the file system
// itself: a tmpfs (remounted read-only, or full) or the immutable mark.
// Everything is undone on destruction.
class Fault
{
public:
    // Every fault lives in base/kind, and path defaults to cel.vat there. A branch sets ready only
    // when each step it needs succeeded. An unknown kind leaves ready false, so the test skips.
    Fault(const QString &kind, const QString &base, const QByteArray &oldBytes)
    {
        const QString folder = base + u"/"_s + kind;
        QDir().mkpath(folder);
        path = folder + u"/cel.vat"_s;
        // A folder named cel stands where the file should go, so opening it for writing fails; no
        // old bytes are written, and state() reports the folder's listing.
        if (kind == u"folder"_s) {
            path = folder + u"/cel"_s;
            QDir().mkpath(path);
            ready = true;
        } else if (kind == u"read-only folder"_s) {
            if (isRoot()) {
                // The old file is written while the tmpfs is still writable, then the mount is
                // turned read-only; remounting first would make write() fail.
                ready = mount(folder, u"size=1m"_s) && write(oldBytes)
                        && run(u"mount"_s, {u"-o"_s, u"remount,ro"_s, folder});
            } else {
                // The write permission is dropped only after the old file is in, and the folder is
                // remembered so the destructor can give the permission back.
                ready = write(oldBytes) && QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
                m_restoreFolder = folder;
            }
        } else if (kind == u"read-only file"_s) {
            ready = write(oldBytes);
            if (isRoot()) {
                ready = ready && run(u"chattr"_s, {u"+i"_s, path});
                m_immutable = ready;
                // Set whenever running as root, so a skip explains chattr rather than giving the
                // generic text; it has no effect when ready is true.
                reason = u"chattr +i does not work here"_s;
            } else {
                ready = ready && QFile::setPermissions(path, QFile::ReadOwner);
            }
        } else if (kind == u"full disk"_s) {
            // Set up front because a non-root run never enters the branch and so always skips with
            // this reason.
            reason = u"a full disk needs a tmpfs, which only root mounts"_s;
            if (isRoot() && mount(folder, u"size=256k"_s) && write(oldBytes)) {
                // dd ends with "No space left on device", as it should.
                run(u"dd"_s, {u"if=/dev/zero"_s, u"of="_s + folder + u"/filler"_s, u"bs=4k"_s});
                // dd's own exit code is ignored because filling the disk makes it fail. The fault
                // counts as ready only if the filler got some bytes, meaning the tmpfs really is
                // full.
                ready = QFileInfo(folder + u"/filler"_s).size() > 0;
            }
        }
        // Fallback so that every skip has a reason; a reason set by a branch is kept.
        if (!ready && reason.isEmpty())
            reason = u"the fault could not be set up in "_s + folder;
    }

    // Undoes only what the constructor marked: first the immutable flag, then the folder's
    // permissions, then the mount. Without this, the temporary directory could not be removed
    // afterwards.
    ~Fault()
    {
        if (m_immutable)
            run(u"chattr"_s, {u"-i"_s, path});
        if (!m_restoreFolder.isEmpty())
            QFile::setPermissions(m_restoreFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!m_mountPoint.isEmpty())
            run(u"umount"_s, {m_mountPoint});
    }

    // What stands at the path now, to be compared before and after.
    QByteArray state() const
    {
        // For a folder, the result is "folder: " followed by its entry names joined by spaces;
        // otherwise it is the file's bytes, so a changed or replaced file shows as a difference.
        const QFileInfo info(path);
        if (info.isDir())
            return "folder: " + QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u' ').toUtf8();
        return readAll(path);
    }

    // Set before write() runs, since write() opens this path; it is also the answer the test gives
    // to the save dialog.
    QString path;
    bool ready = false;
    QString reason;

private:
    // The mount point is recorded only after mount succeeds, so the destructor unmounts only what
    // was really mounted.
    bool mount(const QString &folder, const QString &options)
    {
        if (!run(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, options, u"tmpfs"_s, folder}))
            return false;
        m_mountPoint = folder;
        return true;
    }
    // True only when the open, a write of every byte and the flush all succeeded; on a full tmpfs
    // this is what fails.
    bool write(const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    }

    QString m_mountPoint;
    QString m_restoreFolder;
    bool m_immutable = false;
};

// The wizard opened over the main window, without blocking.
struct WizardOver
{
    // The wizard works on the main window's document and has the window as parent. setWizard hands
    // the window a factory that returns this instance, so the window's wizard commands use it.
    // show() is used instead of exec() so the test keeps control. If activation fails, only a
    // warning is printed and the test goes on.
    explicit WizardOver(WindowFixture &f) : wizard(f.window->document(), f.window.get())
    {
        f.window->setWizard([this]() -> QDialog * { return &wizard; });
        wizard.show();
        QApplication::setActiveWindow(&wizard);
        if (!QTest::qWaitForWindowActive(&wizard))
            qWarning("the wizard did not become active");
    }
    TFormKreator wizard;
};

// Keeps the calls that begin with "error: " and strips those seven characters, e.g. "error: Unable
// to write to /t/cel" becomes "Unable to write to /t/cel".
QStringList errorsIn(const QStringList &calls)
{
    QStringList out;
    for (const QString &c : calls)
        if (c.startsWith(u"error: "_s))
            out.append(c.mid(7));
    return out;
}

// Gives one string per position, in positions() order: the text, a 0/1 checked state, or a choice
// index. p_7 is left out. Equal lists before and after mean no field changed.
QStringList allTexts(FieldAccess &fields)
{
    QStringList out;
    for (const Position &p : positions())
        if (p.holdsText())
            out.append(fields.text(p.name));
        else if (p.kind != PositionKind::Choice)
            out.append(QString::number(fields.isChecked(p.name)));
        else if (p.name != u"p_7"_s) // the wizard's p_7 is a pair of radio buttons
            out.append(QString::number(fields.index(p.name)));
    return out;
}

} // namespace

class FileFaultsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Counts the rows run so far, so each row gets its own numbered folder: 1, 2, 3 and so on.
    int m_case = 0;

    // A fresh folder per row keeps the faults and files of earlier rows, including mounts, out of
    // the way.
    QString freshFolder()
    {
        const QString folder = m_dir.filePath(QString::number(++m_case));
        QDir().mkpath(folder);
        return folder;
    }

    // Runs one save command of the windows; the platform answers its dialog
    // with `path`. Returns the recorder's calls.
    QStringList save(WindowFixture &f, WizardOver *w, TFormOpcje *options, const QString &command,
                     const QString &path)
    {
        // Cleared so the returned list holds only this command's calls; fileNames is what the
        // platform's file dialog will answer.
        f.recorder.calls.clear();
        f.recorder.fileNames = {path};
        if (command == u"Opcje"_s) {
            // The options dialog writes to its settings path rather than asking through a dialog.
            // EditX is changed so that pressing OK has something to save.
            options->setSettingsPath(path);
            options->EditX->setText(u"12"_s);
            QTest::mouseClick(options->ButtonOK, Qt::LeftButton);
        } else if (command == u"ButtonSaveDane"_s) {
            QTest::mouseClick(w->wizard.findChild<QPushButton *>(command), Qt::LeftButton);
        } else if (command == u"Zakończ"_s) {
            // Answers the single OK/Cancel question with OK before Next is pressed on the last
            // page.
            f.recorder.okCancelAnswers = {true};
            QTest::mouseClick(w->wizard.ButtonNext, Qt::LeftButton);
        } else {
            // Any other command is a main-window action, run by name through the fixture.
            f.trigger(command);
        }
        return f.recorder.calls;
    }

private Q_SLOTS:
    // A save that cannot be written shows the write error, leaves what stood
    // at the path as it was, and the same command then saves elsewhere.
    void saveFails_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("saved"); // the message after a save that worked
        // Four faults times five commands give 20 rows. The third column is the message expected
        // after the second, working save; it is empty for Opcje.
        for (const QString &fault : {u"read-only folder"_s, u"folder"_s, u"read-only file"_s, u"full disk"_s}) {
            const auto row = [&](const QString &command) -> QTestData & {
                return QTest::addRow("%s, %s", qPrintable(fault), qPrintable(command)) << fault << command;
            };
            row(u"Zapiszdane1"_s) << u"Dane zostały zapisane"_s;
            row(u"Zapiszdeklaracje1"_s) << u"Deklaracja została zapisana"_s;
            row(u"ButtonSaveDane"_s) << u"Dane zostały zapisane"_s;
            row(u"Zakończ"_s) << u"Deklaracja została zapisana"_s;
            row(u"Opcje"_s) << QString(); // the dialog closes, silently
        }
    }
    void saveFails()
    {
        QFETCH(QString, fault);
        QFETCH(QString, command);
        QFETCH(QString, saved);
        // A real declaration with p_9 changed is saved and its bytes become the fault's old file,
        // so "unchanged" is checked against genuine content.
        const QString folder = freshFolder();
        TDeklaracja old = validDeclaration();
        old.setText(u"p_9"_s, u"Stara deklaracja"_s);
        ZapiszDeklaracje(old, folder + u"/old.vat"_s);
        const Fault target(fault, folder, readAll(folder + u"/old.vat"_s));
        // A fault that could not be built, e.g. a full disk without root, skips the row with its
        // reason rather than failing it.
        if (!target.ready)
            QSKIP(qPrintable(target.reason));
        const QByteArray before = target.state();

        WindowFixture f;
        f.fillValidDeclaration();
        std::unique_ptr<WizardOver> w;
        std::unique_ptr<TFormOpcje> options;
        // The wizard commands need the wizard open on a copy of the filled fields. Zakończ is
        // pressed on page 8, so Next is clicked until that page is reached.
        if (command == u"ButtonSaveDane"_s || command == u"Zakończ"_s) {
            w = std::make_unique<WizardOver>(f);
            copyPositions(f.window->document(), w->wizard.document());
            if (command == u"Zakończ"_s)
                while (w->wizard.currentPage() != 8)
                    QTest::mouseClick(w->wizard.ButtonNext, Qt::LeftButton);
            QCOMPARE(w->wizard.document().text(u"p_1"_s), u"1234563218"_s);
        } else if (command == u"Opcje"_s) {
            // The options dialog starts with its own settings file in the folder, and a changed
            // check box gives OK something to write.
            options = std::make_unique<TFormOpcje>(f.window.get());
            options->setSettingsPath(folder + u"/opcje.ini"_s);
            options->show();
            options->CheckWydrukNaOrg->setChecked(true);
        }

        const QStringList calls = save(f, w.get(), options.get(), command, target.path);
        // Exactly one error naming the target, no success message, the target unchanged, every
        // window still open and the main document intact.
        QCOMPARE(errorsIn(calls), QStringList{u"Unable to write to "_s + target.path});
        QVERIFY2(!calls.join(u'\n').contains(u"message: "_s), qPrintable(calls.join(u'\n')));
        QCOMPARE(target.state(), before);
        if (w)
            QVERIFY(w->wizard.isVisible());
        if (options)
            QVERIFY(options->isVisible());
        QCOMPARE(f.window->document().text(u"p_1"_s), u"1234563218"_s);

        // Still usable: the same command saves into a folder that takes it.
        const QString good = folder + u"/dobry.vat"_s;
        // The same windows and the same command must now save to dobry.vat without error. When a
        // message is expected, it must be the only one.
        const QStringList again = save(f, w.get(), options.get(), command, good);
        QCOMPARE(errorsIn(again), QStringList());
        QVERIFY(QFile::exists(good));
        if (!saved.isEmpty())
            QCOMPARE(again.filter(u"message: "_s), QStringList{u"message: "_s + saved});
        // After a save that worked, OK closes the options dialog.
        if (options)
            QVERIFY(!options->isVisible());
    }

    // The file chosen in the open dialog is gone or no longer ours when it is
    // read: a message naming it, and nothing on screen changes.
    void chosenFileChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("command");
        // Four changes times four load commands give 16 rows; the commands starting with "Button"
        // belong to the wizard.
        for (const QString &change : {u"deleted"_s, u"now a folder"_s, u"now another file"_s, u"grown over 16 MiB"_s})
            for (const QString &command : {u"Wczytajdane1"_s, u"Wczytajdeklaracje1"_s, u"ButtonLoad"_s, u"ButtonLoadDane"_s})
                QTest::addRow("%s, %s", qPrintable(change), qPrintable(command)) << change << command;
    }
    void chosenFileChanges()
    {
        QFETCH(QString, change);
        QFETCH(QString, command);
        const QString folder = freshFolder();
        const QString path = folder + u"/wybrany.vat"_s;
        // The chosen file is first written as a valid declaration, so the only cause of failure is
        // the change made later.
        TDeklaracja chosen = validDeclaration();
        chosen.setText(u"p_9"_s, u"Z pliku"_s);
        ZapiszDeklaracje(chosen, path);

        WindowFixture f;
        f.fillValidDeclaration();
        f.window->document().setText(u"p_25"_s, u"700"_s);
        std::unique_ptr<WizardOver> w;
        FieldAccess *fields = &f.window->document();
        // For the wizard's buttons the fields checked are the wizard's document, not the main
        // window's.
        if (command.startsWith(u"Button"_s)) {
            w = std::make_unique<WizardOver>(f);
            copyPositions(f.window->document(), w->wizard.document());
            fields = &w->wizard.document();
        }
        // Snapshot taken before the file is touched; any change on screen after the failed load
        // shows up as a difference.
        const QStringList before = allTexts(*fields);

        // What happens between the dialog's answer and the reading.
        QVERIFY(QFile::remove(path));
        if (change == u"now a folder"_s) {
            QVERIFY(QDir().mkpath(path));
        } else if (change == u"now another file"_s) {
            writeAll(path, "Ten plik nadpisał inny program.\r\n");
        } else if (change == u"grown over 16 MiB"_s) {
            QFile big(path);
            QVERIFY(big.open(QIODevice::WriteOnly));
            // 16 * 1024 * 1024 + 1 = 16777217 bytes, one byte over 16 MiB.
            QVERIFY(big.resize(16 * 1024 * 1024 + 1));
        }
        f.recorder.fileNames = {path};
        f.recorder.saveAnswers = {Platform::SaveAnswer::Discard}; // the unsaved 700 given up
        f.recorder.calls.clear();
        if (w)
            QTest::mouseClick(w->wizard.findChild<QPushButton *>(command), Qt::LeftButton);
        else
            f.trigger(command);

        const QStringList errors = errorsIn(f.recorder.calls);
        QCOMPARE(errors.size(), 1);
        // The error must quote the path in native separators between „ and ”, e.g.
        // „C:\t\wybrany.vat” on Windows.
        QVERIFY2(errors.first().contains(u"„"_s + QDir::toNativeSeparators(path) + u"”"_s), qPrintable(errors.first()));
        QCOMPARE(allTexts(*fields), before);
        if (w) {
            QVERIFY(w->wizard.isVisible());
            // The wizard stays open, and its path label is not shown, since no file was loaded.
            QVERIFY(!w->wizard.LabelPath->isVisible());
        }
    }
};

QTEST_MAIN(FileFaultsTest)
#include "file_faults_test.moc"
