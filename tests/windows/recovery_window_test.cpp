// The recovery copy: kept while the declaration on screen has unsaved
// changes, offered back at the next start, removed by a save, a load or a
// "Nie", and never touched by another running program.
#include "app/recovery_keeper.h"
#include "app/start_arguments.h"
#include "core/support/fixtures.h"
#include "declaration/declaration.h"
#include "files/declaration_file.h"
#include "files/recovery_copy.h"
#include "support/wizard_fixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int Wait = RecoveryKeeper::DelayMs + 3000;

QStringList copiesIn(const QString &folder)
{
    return QDir(folder).entryList({u"*.vat"_s}, QDir::Files, QDir::Name);
}

// The declaration on screen is the one in its file: saved or read.
bool keptInFile(WindowFixture &f)
{
    return !f.window->document().isModified() && !f.window->document().fileName().isEmpty();
}

// Types two amounts on page 2, as the user would.
void typeAmounts(WindowFixture &f)
{
    f.trigger(u"Podateknaleny1"_s);
    f.type(u"p_20"_s, u"1500"_s);
    f.type(u"p_25"_s, u"2000"_s);
}

TDeklaracja readCopy(const QString &path)
{
    TDeklaracja d;
    WczytajDeklaracje(d, path);
    return d;
}

} // namespace

class RecoveryWindowTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString folder() const { return m_dir.path(); }

    // A program that typed amounts and was closed without saving; its copy.
    QString leaveCopyBehind()
    {
        WindowFixture f;
        RecoveryKeeper keeper(*f.window, folder());
        typeAmounts(f);
        if (!QTest::qWaitFor([&] { return QFile::exists(keeper.copyPath()); }, Wait))
            qWarning("no recovery copy was written");
        return keeper.copyPath();
    }

private Q_SLOTS:
    void init()
    {
        for (const QString &name : QDir(folder()).entryList(QDir::Files))
            QFile::remove(QDir(folder()).filePath(name));
    }

    void copyAppearsAfterTypingAndComesBack()
    {
        QString copy;
        {
            WindowFixture f;
            RecoveryKeeper keeper(*f.window, folder());
            f.window->document().setText(u"p_1"_s, u"5260001246"_s);
            typeAmounts(f);
            QVERIFY(copiesIn(folder()).isEmpty()); // not while typing
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(keeper.copyPath()), Wait);
            copy = keeper.copyPath();
            QVERIFY(QFileInfo(copy).fileName().startsWith(RecoveryCopy::Prefix));
            QCOMPARE(QFileInfo(copy).absolutePath(), QFileInfo(folder()).absoluteFilePath());
            QCOMPARE(readCopy(copy).text(u"p_25"_s), u"2000"_s);
            // Closed with unsaved changes: the copy stays.
        }
        QVERIFY(QFile::exists(copy));

        WindowFixture f;
        RecoveryKeeper keeper(*f.window, folder());
        f.recorder.yesNoAnswers = {true};
        keeper.offerLeftOver();
        QCOMPARE(f.recorder.calls.size(), 1);
        const QString question = f.recorder.callsOf(u"yesno"_s).value(0);
        QVERIFY2(question.startsWith(u"Znaleziono niezapisaną deklarację"_s), qPrintable(question));
        QVERIFY(question.contains(u"5260001246"_s));
        QVERIFY(question.endsWith(u"Czy ją przywrócić?"_s));
        QCOMPARE(f.window->document().text(u"p_20"_s), u"1500"_s);
        QCOMPARE(f.window->document().text(u"p_25"_s), u"2000"_s);
        // Restored, not saved: kept, so that a second crash loses nothing.
        QCOMPARE(keeper.copyPath(), copy);
        QVERIFY(QFile::exists(copy));
        keeper.offerLeftOver(); // held by this program now: not offered again
        QCOMPARE(f.recorder.calls.size(), 1);

        // Saving removes it.
        f.recorder.fileNames = {QDir(folder()).filePath(u"zapisana.vat"_s)};
        f.trigger(u"Zapiszdeklaracje1"_s);
        QVERIFY(!QFile::exists(copy));
        QVERIFY(keeper.copyPath().isEmpty());
        QCOMPARE(copiesIn(folder()), QStringList{u"zapisana.vat"_s});
    }

    void noRemovesTheCopy()
    {
        leaveCopyBehind();
        WindowFixture f;
        RecoveryKeeper keeper(*f.window, folder());
        f.recorder.yesNoAnswers = {false};
        keeper.offerLeftOver();
        QCOMPARE(f.recorder.callsOf(u"yesno"_s).size(), 1);
        QCOMPARE(f.window->document().text(u"p_20"_s), QString());
        QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList());
    }

    // A restored copy is this program's from then on: after a second crash
    // there is one copy, with the work done since, offered once; declined,
    // it does not come back.
    void restoredCopyIsAdoptedThroughASecondCrash()
    {
        const QString left = leaveCopyBehind();
        {
            WindowFixture f;
            RecoveryKeeper keeper(*f.window, folder());
            f.recorder.yesNoAnswers = {true};
            keeper.offerLeftOver();
            QCOMPARE(keeper.copyPath(), left);
            QVERIFY(f.window->document().isModified()); // unsaved work, with no file
            QVERIFY(f.window->document().fileName().isEmpty());
            f.type(u"p_9"_s, u"Po awarii"_s);
            QTRY_COMPARE_WITH_TIMEOUT(readCopy(left).text(u"p_9"_s), u"Po awarii"_s, Wait);
            QCOMPARE(copiesIn(folder()), QStringList{QFileInfo(left).fileName()});
            // Ends here without saving, as a crash would.
        }
        {
            WindowFixture f;
            RecoveryKeeper keeper(*f.window, folder());
            f.recorder.yesNoAnswers = {false};
            keeper.offerLeftOver();
            QCOMPARE(f.recorder.callsOf(u"yesno"_s).size(), 1);
            QVERIFY(copiesIn(folder()).isEmpty());
        }
        WindowFixture f;
        RecoveryKeeper keeper(*f.window, folder());
        keeper.offerLeftOver();
        QVERIFY(f.recorder.calls.isEmpty());
    }

    // Only a modified declaration is kept: one read from a file and left as
    // it was leaves no copy.
    void unmodifiedDeclarationLeavesNoCopy()
    {
        const QString file = QDir(folder()).filePath(u"plik.vat"_s);
        TDeklaracja d = validDeclaration();
        d.setText(u"p_20"_s, u"1500"_s);
        ZapiszDeklaracje(d, file);
        WindowFixture f;
        RecoveryKeeper keeper(*f.window, folder());
        QVERIFY(f.window->openFile(file));
        QTest::qWait(RecoveryKeeper::DelayMs + 500);
        QCOMPARE(copiesIn(folder()), QStringList{u"plik.vat"_s});
        f.type(u"p_9"_s, u"F"_s);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(keeper.copyPath()), Wait);
    }

    // Two programs at once: each keeps its own copy and never offers or
    // removes the other's.
    void secondProgramLeavesTheFirstsCopyAlone()
    {
        WindowFixture first;
        RecoveryKeeper firstKeeper(*first.window, folder());
        typeAmounts(first);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(firstKeeper.copyPath()), Wait);

        WindowFixture second;
        RecoveryKeeper secondKeeper(*second.window, folder());
        secondKeeper.offerLeftOver();
        QVERIFY(second.recorder.calls.isEmpty());
        second.type(u"p_1"_s, u"123"_s);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(secondKeeper.copyPath()), Wait);
        QVERIFY(secondKeeper.copyPath() != firstKeeper.copyPath());

        second.recorder.fileNames = {QDir(folder()).filePath(u"druga.vat"_s)};
        second.trigger(u"Zapiszdeklaracje1"_s);
        QVERIFY(!QFile::exists(secondKeeper.copyPath()));
        QVERIFY(QFile::exists(firstKeeper.copyPath()));
        QCOMPARE(readCopy(firstKeeper.copyPath()).text(u"p_20"_s), u"1500"_s);
    }

    // Start-up offers a left-over copy once the window runs, unless a file
    // was named on the command line: that file is loaded and the copy waits.
    void startUp_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::newRow("no file") << false;
        QTest::newRow("a file on the command line") << true;
    }
    void startUp()
    {
        QFETCH(bool, withFile);
        const QString left = leaveCopyBehind();
        const QString file = QDir(folder()).filePath(u"plik.vat"_s);
        TDeklaracja d = validDeclaration();
        ZapiszDeklaracje(d, file);

        WindowFixture f;
        f.recorder.yesNoAnswers = {true};
        StartArguments start;
        if (withFile) {
            start.kind = StartArguments::Kind::OpenFile;
            start.path = file;
        }
        RecoveryKeeper *keeper = startKeepingRecoveryCopies(*f.window, start, folder());
        if (withFile) {
            QCOMPARE(f.window->document().text(u"p_1"_s), d.text(u"p_1"_s));
            QTest::qWait(RecoveryKeeper::DelayMs + 500);
            QVERIFY(f.recorder.calls.isEmpty());
            QVERIFY(keeper->copyPath().isEmpty()); // the loaded file is no unsaved change
        } else {
            QVERIFY(f.recorder.calls.isEmpty()); // not before the window runs
            QTRY_COMPARE(f.recorder.callsOf(u"yesno"_s).size(), 1);
            QCOMPARE(f.window->document().text(u"p_20"_s), u"1500"_s);
            QCOMPARE(keeper->copyPath(), left);
        }
        QVERIFY(QFile::exists(left));
    }

    void unreadableCopyIsSetAside()
    {
        const QString copy = QDir(folder()).filePath(RecoveryCopy::Prefix + u"20240101-120000-1.vat"_s);
        {
            QFile file(copy);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("\x89PNG\r\n\x1a\n not a declaration");
        }
        WindowFixture f;
        RecoveryKeeper keeper(*f.window, folder());
        keeper.offerLeftOver();
        const QString aside = QDir(folder()).filePath(RecoveryCopy::SetAsidePrefix + u"20240101-120000-1.vat"_s);
        QCOMPARE(f.recorder.calls,
                 QStringList{u"message: "_s + unreadableCopyMessage(aside)});
        QVERIFY(f.recorder.calls.constFirst().contains(QDir::toNativeSeparators(aside)));
        QVERIFY(!QFile::exists(copy));
        QVERIFY(QFile::exists(aside));
        keeper.offerLeftOver(); // not offered again
        QCOMPARE(f.recorder.calls.size(), 1);
    }

    // Typing and then taking it all back leaves nothing to recover.
    void newDeclarationLeavesNoCopy()
    {
        WindowFixture f;
        RecoveryKeeper keeper(*f.window, folder());
        f.type(u"p_1"_s, u"1"_s);
        QTest::keyClick(f.find(u"p_1"_s), Qt::Key_Backspace);
        QTest::qWait(RecoveryKeeper::DelayMs + 500);
        QVERIFY(copiesIn(folder()).isEmpty());
    }

    // Every change of the declaration counts; a save or a load of a
    // declaration makes the one on screen the file's.
    void whatCountsAsAChange_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("inFile");
        QTest::newRow("typing") << u"type"_s << true << false;
        QTest::newRow("Policz") << u"Policz2"_s << true << false;
        QTest::newRow("Otwórz dane ...") << u"Wczytajdane1"_s << true << false;
        QTest::newRow("Nowa deklaracja z poprzedniej ...") << u"Nowadeklaracjazpoprzedniej1"_s << true << false;
        QTest::newRow("Otwórz deklaracje ...") << u"Wczytajdeklaracje1"_s << true << true;
        QTest::newRow("Zapisz deklaracje ...") << u"Zapiszdeklaracje1"_s << false << true;
        QTest::newRow("Zapisz dane ...") << u"Zapiszdane1"_s << false << false;
    }
    void whatCountsAsAChange()
    {
        QFETCH(QString, command);
        QFETCH(bool, changed);
        QFETCH(bool, inFile);
        const QString saved = QDir(folder()).filePath(u"plik.vat"_s);
        TDeklaracja d = validDeclaration();
        d.setText(u"p_65"_s, u"300"_s);
        ZapiszDeklaracje(d, saved);

        WindowFixture f;
        f.window->document().setText(u"p_1"_s, u"5260001246"_s);
        f.window->document().setText(u"p_25"_s, u"1000"_s); // something for Policz to compute
        QSignalSpy changes(&f.window->document(), &TDeklaracja::positionChanged);
        f.recorder.saveAnswers = {Platform::SaveAnswer::Discard};
        const bool saving = command.startsWith(u"Zapisz"_s);
        f.recorder.fileNames = {saving ? QDir(folder()).filePath(u"nowy"_s) : saved};
        if (command == u"type"_s)
            f.type(u"p_9"_s, u"F"_s);
        else
            f.trigger(command);
        QCOMPARE(!changes.isEmpty(), changed);
        QCOMPARE(keptInFile(f), inFile);
    }

    void wizardsSaveMakesTheDeclarationTheFiles()
    {
        WizardFixture f;
        QSignalSpy changes(&f.window->document(), &TDeklaracja::positionChanged);
        f.next();
        f.typeInto(u"p_1"_s, u"5260001246"_s);
        QVERIFY(changes.isEmpty()); // the wizard's own fields
        f.recorder.okCancelAnswers = {true};
        f.recorder.fileNames = {QDir(folder()).filePath(u"kreator.vat"_s)};
        while (f.wizard.isVisible() && f.wizard.currentPage() < 9)
            f.next();
        QVERIFY(!f.wizard.isVisible());
        QVERIFY(!changes.isEmpty()); // handed over
        QVERIFY(keptInFile(f));
    }
};

QTEST_MAIN(RecoveryWindowTest)
#include "recovery_window_test.moc"
