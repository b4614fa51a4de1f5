// The declaration's life in the main window: the question before unsaved
// work is replaced, the file in the title, "Zapisz" in place, the dialogs
// starting where the file is, "Nowa deklaracja", the whole declaration
// printed at once and the files last used told apart.
#include "support/window_fixture.h"
#include "core/support/fixtures.h"

#include "app/recovery_keeper.h"
#include "files/declaration_file.h"
#include "files/program_folder.h"
#include "files/recent_files.h"
#include "printing/ui/print_preview.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

using Answer = Platform::SaveAnswer;

const QString Question = u"save changes: Deklaracja ma niezapisane zmiany. Czy zapisać je przed "_s;

QString caption()
{
    return u"Lorqa Deklaracja dla  podatku od towarów i usług - wersja 12.0 zaokrąglanie wg zasad z 2006r."_s;
}

} // namespace

class DocumentLifeTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString pathIn(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

    // A client's declaration saved in a folder of its own.
    QString savedDeclaration(const QString &name, const QString &nip = u"5260001246"_s)
    {
        TDeklaracja d = validDeclaration();
        d.setText(u"p_1"_s, nip);
        d.setText(u"p_9"_s, u"Klient "_s + name);
        const QString path = pathIn(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        ZapiszDeklaracje(d, path);
        return path;
    }

private Q_SLOTS:
    // Each command that replaces the declaration asks first while it is
    // modified: "Anuluj" changes nothing, "Nie" goes on, "Tak" saves into
    // the file first and goes on.
    void askBeforeReplacing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("answer");
        const std::pair<const char16_t *, const char16_t *> commands[] = {
            {u"Wczytajdeklaracje1", u"otwarciem innej deklaracji"},
            {u"Ostatni1", u"otwarciem innej deklaracji"},
            {u"Nowadeklaracja1", u"rozpoczęciem nowej deklaracji"},
            {u"Nowadeklaracjazpoprzedniej1", u"utworzeniem nowej deklaracji z poprzedniej"},
            {u"Kreator1", u"otwarciem kreatora"},
        };
        for (const auto &[command, before] : commands)
            for (Answer a : {Answer::Cancel, Answer::Discard, Answer::Save})
                QTest::addRow("%s, %d", qPrintable(QString::fromUtf16(command)), int(a))
                    << QString::fromUtf16(command) << QString::fromUtf16(before) << int(a);
    }
    void askBeforeReplacing()
    {
        QFETCH(QString, command);
        QFETCH(QString, before);
        QFETCH(int, answer);
        const QString mine = savedDeclaration(u"moja.vat"_s);
        const QString other = savedDeclaration(u"inna.vat"_s, u"1234563218"_s);

        WindowFixture f;
        QVERIFY(f.window->openFile(mine));
        setRecentFiles({other});
        f.type(u"p_9"_s, u" zmieniony"_s);
        QVERIFY(f.window->document().isModified());
        f.recorder.calls.clear();
        f.recorder.saveAnswers = {Answer(answer)};
        f.recorder.fileNames = {other};
        bool wizardShown = false;
        QDialog wizard;
        f.window->setWizard([&]() -> QDialog * { return &wizard; });
        if (command == u"Ostatni1"_s) {
            Q_EMIT f.find<QMenu>(u"Ostatniouzywane1"_s)->aboutToShow();
            f.find<QMenu>(u"Ostatniouzywane1"_s)->actions().value(0)->trigger();
        } else if (command == u"Kreator1"_s) {
            answerModal([&](QWidget *w) { wizardShown = true; w->close(); }, [&] { f.trigger(command); });
        } else {
            f.trigger(command);
        }

        QCOMPARE(f.recorder.calls.value(0), Question + before + u'?');
        const bool goesOn = Answer(answer) != Answer::Cancel;
        QCOMPARE(wizardShown, command == u"Kreator1"_s && goesOn);
        // Saved in place with "Tak": the file holds the change.
        TDeklaracja inFile;
        WczytajDeklaracje(inFile, mine);
        QCOMPARE(inFile.text(u"p_9"_s).endsWith(u" zmieniony"_s), Answer(answer) == Answer::Save);
        if (!goesOn) {
            QCOMPARE(f.recorder.calls.size(), 1);
            QVERIFY(f.window->document().text(u"p_9"_s).endsWith(u" zmieniony"_s));
            QVERIFY(f.window->document().isModified());
        } else if (command == u"Nowadeklaracja1"_s) {
            QVERIFY(f.window->document().text(u"p_1"_s).isEmpty());
        } else if (command != u"Kreator1"_s) {
            QCOMPARE(f.window->document().text(u"p_1"_s), u"1234563218"_s);
        }
    }

    // "Tak" without a file goes through the save dialog; cancelling it stops
    // the command.
    void saveDialogCancelledStops()
    {
        WindowFixture f;
        f.fillValidDeclaration();
        f.type(u"p_9"_s, u"Nowy"_s);
        f.recorder.saveAnswers = {Answer::Save};
        f.recorder.fileNames = {}; // the save dialog cancelled
        f.trigger(u"Nowadeklaracja1"_s);
        QCOMPARE(f.recorder.callsOf(u"save"_s).size(), 1);
        QVERIFY(f.window->document().text(u"p_9"_s).endsWith(u"Nowy"_s));
    }

    // Loading taxpayer data fills the header and asks nothing.
    void taxpayerDataAsksNothing()
    {
        const QString data = pathIn(u"klient.dane"_s);
        QFile::copy(savedDeclaration(u"z-danymi.vat"_s), data);
        WindowFixture f;
        f.type(u"p_9"_s, u"X"_s);
        f.recorder.fileNames = {data};
        f.trigger(u"Wczytajdane1"_s);
        QVERIFY(f.recorder.callsOf(u"save changes"_s).isEmpty());
        QCOMPARE(f.window->document().text(u"p_1"_s), u"5260001246"_s);
    }

    // The file's name, the mark of unsaved changes, the caption; "Zapisz"
    // writes into the file without a dialog.
    void titleAndSaveInPlace()
    {
        const QString path = savedDeclaration(u"biuro/firma.vat"_s);
        WindowFixture f;
        QCOMPARE(f.window->windowTitle(), caption() + u"[*]"_s);
        QVERIFY(f.window->openFile(path));
        QCOMPARE(f.window->windowTitle(), u"firma.vat[*] - "_s + caption());
        QVERIFY(!f.window->isWindowModified());
        f.type(u"p_9"_s, u"!"_s);
        QVERIFY(f.window->isWindowModified());

        f.recorder.calls.clear();
        f.trigger(u"Zapisz1"_s);
        QCOMPARE(f.recorder.calls, QStringList{u"message: Deklaracja została zapisana"_s});
        QVERIFY(!f.window->isWindowModified());
        TDeklaracja inFile;
        WczytajDeklaracje(inFile, path);
        QVERIFY(inFile.text(u"p_9"_s).endsWith(u'!'));

        // "Zapisz deklaracje ..." proposes the file; opening starts in its folder.
        f.recorder.calls.clear();
        f.trigger(u"Zapiszdeklaracje1"_s);
        QVERIFY2(f.recorder.calls.value(0).startsWith(u"save: "_s + QFileInfo(path).absoluteFilePath() + u'|'),
                 qPrintable(f.recorder.calls.value(0)));
        f.trigger(u"Wczytajdeklaracje1"_s);
        QVERIFY2(f.recorder.callsOf(u"open"_s).value(0).startsWith(QFileInfo(path).absolutePath() + u'|'),
                 qPrintable(f.recorder.callsOf(u"open"_s).value(0)));
    }

    // Without a file, "Zapisz" is "Zapisz deklaracje ..." and the dialogs
    // start in "dane", made when missing.
    void withoutFileTheDialogStartsInDane()
    {
        QDir(dataFolder()).removeRecursively();
        WindowFixture f;
        f.fillValidDeclaration();
        f.recorder.fileNames = {pathIn(u"nowa.vat"_s)};
        f.trigger(u"Zapisz1"_s);
        QCOMPARE(f.recorder.callsOf(u"save"_s).value(0).section(u'|', 0, 0), dataFolder());
        QVERIFY(QFileInfo(dataFolder()).isDir());
        QCOMPARE(f.window->document().fileName(), QFileInfo(pathIn(u"nowa.vat"_s)).absoluteFilePath());
    }

    // "Nie" gives the work up: its recovery copy goes too.
    void discardedWorkLeavesNoCopy()
    {
        QTemporaryDir folder;
        WindowFixture f;
        RecoveryKeeper keeper(*f.window, folder.path());
        f.type(u"p_9"_s, u"Do porzucenia"_s);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(keeper.copyPath()), RecoveryKeeper::DelayMs + 3000);
        const QString copy = keeper.copyPath();
        f.recorder.saveAnswers = {Answer::Discard};
        f.trigger(u"Nowadeklaracja1"_s);
        QVERIFY(!QFile::exists(copy));
        QVERIFY(f.window->document().text(u"p_9"_s).isEmpty());
    }

    // "Drukuj deklarację ..." puts both pages into one job, under a name
    // that says whose declaration and which quarter it is.
    void wholeDeclarationInOneJob()
    {
        WindowFixture f;
        PagePrinter printer(f.window->document(), f.window.get());
        printer.setSettingsPath(pathIn(u"opcje.ini"_s));
        f.window->setPagePrinter([&printer](int page) { printer.printPage(page); });
        f.fillValidDeclaration();
        f.trigger(u"Drukujdeklaracje1"_s);
        PagePreview *preview = printer.openPreview(PagePrinter::AllPages);
        QVERIFY(preview);
        QCOMPARE(preview->job().pages().size(), size_t(2));
        const QString name = preview->printer()->docName();
        for (const QString &part : {f.window->document().text(u"p_1"_s), f.window->document().text(u"p_4"_s) + u" kw."_s,
                                    f.window->document().text(u"p_5"_s)})
            QVERIFY2(name.contains(part), qPrintable(name + u" lacks "_s + part));
        preview->close();
    }

    // Two clients' files of one name: each entry says its folder.
    void sameNamesSayTheirFolders()
    {
        const QString first = savedDeclaration(u"klient-a/firma.vat"_s);
        const QString second = savedDeclaration(u"klient-b/firma.vat"_s);
        const QString single = savedDeclaration(u"inna.vat"_s);
        WindowFixture f;
        setRecentFiles({first, second, single});
        auto *menu = f.find<QMenu>(u"Ostatniouzywane1"_s);
        Q_EMIT menu->aboutToShow();
        const QList<QAction *> entries = menu->actions();
        QVERIFY(entries.value(0)->text().contains(QDir::toNativeSeparators(QFileInfo(first).absolutePath())));
        QVERIFY(entries.value(1)->text().contains(QDir::toNativeSeparators(QFileInfo(second).absolutePath())));
        QCOMPARE(entries.value(2)->text(), u"&3 inna.vat"_s);
    }
};

QTEST_MAIN(DocumentLifeTest)
#include "document_life_test.moc"
