/*
 * Tests the File menu command that starts a declaration from last quarter's file: its place after
 * "Nowa deklaracja", the window it fills, and that nothing changes when no declaration is read.
 * Each test builds a WindowFixture. The fixture's recorder supplies the chosen file names and logs
 * each dialog. The test then triggers the command through its action name, Entry. Files go into a
 * dane folder of the test's temporary directory, through pathIn.
 */
#include "core/support/fixtures.h"
#include "windows/mnemonics.h"
#include "core/support/test_files.h"
#include "declaration/positions.h"
#include "files/declaration_file.h"
#include "support/window_fixture.h"

#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Object name of the command's action, used both to find it in the menu and to trigger it.
const QString Entry = u"Nowadeklaracjazpoprzedniej1"_s;

// Last quarter's refund declaration of a natural person, filed as a correction.
TDeklaracja lastQuarter()
{
    TDeklaracja d = validDeclaration();
    d.setText(u"p_4"_s, u"4"_s);
    d.setText(u"p_5"_s, u"2010"_s);
    d.setIndex(u"p_7"_s, 1);
    d.setIndex(u"p_8"_s, 1);
    // Pairs of position number and amount. The next quarter keeps only the 130 at 65, which
    // fillsTheNextQuarter expects in p_47, with every other amount empty.
    setAmounts(d, amounts(u"29=1000 30=230 46=230 47=90 51=2000 52=460 55=460 60=230 61=100 63=100 65=130"_s));
    d.setChecked(u"p_67"_s, true);
    d.setChecked(u"p_70_1"_s, true);
    d.setText(u"p_76"_s, u"20-01-2011"_s);
    return d;
}

// What the window shows before the command: something else in every kind of
// position, so that a position the command forgets shows.
void typeSomethingElse(WindowFixture &f)
{
    // Each value differs from both the source file and the expected result, so an overwritten or
    // leftover position is caught.
    f.window->document().setText(u"p_1"_s, u"9999999999"_s);
    f.window->document().setText(u"p_4"_s, u"2"_s);
    f.window->document().setText(u"p_25"_s, u"700"_s);
    f.window->document().setText(u"p_47"_s, u"5"_s);
    f.window->document().setChecked(u"p_69"_s, true);
    f.window->document().setChecked(u"p_71_1"_s, true);
    f.window->document().setText(u"p_76"_s, u"01-01-2000"_s);
}

} // namespace

class NextQuarterWindowTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Creates the dane folder on every call; mkpath also succeeds when the folder already exists.
    QString pathIn(const QString &name) const
    {
        QDir(m_dir.path()).mkpath(u"dane"_s);
        return m_dir.path() + u"/dane/"_s + name;
    }

private Q_SLOTS:
    // value(at + 1) returns null when the new-declaration action is missing or last, so the
    // comparison fails instead of reading out of range.
    void entryStandsAfterNewDeclaration()
    {
        WindowFixture f;
        QAction *open = f.action(u"Nowadeklaracja1"_s);
        const QList<QAction *> entries = f.find<QMenu>(u"Plik1"_s)->actions();
        const qsizetype at = entries.indexOf(open);
        QCOMPARE(entries.value(at + 1), f.action(Entry));
        QCOMPARE(withoutMnemonic(f.action(Entry)->text()), u"Nowa deklaracja z poprzedniej ..."_s);
    }

    void fillsTheNextQuarter()
    {
        const QString path = pathIn(u"2010-4.vat"_s);
        ZapiszDeklaracje(lastQuarter(), path);
        const QByteArray saved = readAll(path);

        WindowFixture f;
        typeSomethingElse(f);
        f.clickArea(u"ImageButton3"_s);
        f.recorder.fileNames = {path};
        f.window->document().setModified(false); // nothing to ask about
        f.trigger(Entry);

        // The dialog of "Otwórz deklaracje ..." and nothing else: silent on success.
        QCOMPARE(f.recorder.calls.size(), 1);
        QVERIFY2(f.recorder.calls[0].startsWith(u"open: "_s), qPrintable(f.recorder.calls[0]));
        // The recorder logs the start folder and the filter joined by "|". The dialog is expected
        // to open in the dane folder with the declaration filter.
        QVERIFY(f.recorder.calls[0].endsWith(u"/dane|Deklaracje (*.vat)"_s));

        // The NIP comes from the source file and replaces the typed 9999999999.
        QCOMPARE(f.window->document().text(u"p_1"_s), u"1234563218"_s);
        QCOMPARE(f.window->document().text(u"p_4"_s), u"1"_s);
        // Quarter 4 of 2010 rolls over to quarter 1 of 2011.
        QCOMPARE(f.window->document().text(u"p_5"_s), u"2011"_s);
        QCOMPARE(f.window->document().text(u"p_6"_s), u"Urząd Skarbowy Łódź-Bałuty"_s);
        // p_7 returns to index 0 while p_8 keeps the source's index 1.
        QCOMPARE(f.window->document().index(u"p_7"_s), 0);
        QCOMPARE(f.window->document().index(u"p_8"_s), 1);
        QCOMPARE(f.window->document().text(u"p_11"_s), u"Łódzkie"_s);
        QCOMPARE(f.window->document().text(u"p_47"_s), u"130"_s);
        // Every amount position except 47 must be empty, including p_25 typed before the command
        // and every amount of the source.
        for (int n = FirstAmount; n <= LastAmount; ++n)
            if (n != 47)
                QVERIFY2(f.window->document().text(positionName(n)).isEmpty(), qPrintable(positionName(n)));
        // Cleared boxes include those checked in the source (p_67, p_70_1) and those checked
        // beforehand (p_69, p_71_1); the _2 pair is checked in their place.
        for (const QString &box : {u"p_66"_s, u"p_67"_s, u"p_68"_s, u"p_69"_s, u"p_70_1"_s, u"p_71_1"_s})
            QVERIFY2(!f.window->document().isChecked(box), qPrintable(box));
        QVERIFY(f.window->document().isChecked(u"p_70_2"_s));
        QVERIFY(f.window->document().isChecked(u"p_71_2"_s));
        QCOMPARE(f.window->document().text(u"p_72"_s), u"Jan"_s);
        QCOMPARE(f.window->document().text(u"p_73"_s), u"Kowalski"_s);
        QCOMPARE(f.window->document().text(u"p_75"_s), u"42 123 45 67"_s);
        QCOMPARE(f.window->document().text(u"p_76"_s), u"15-10-2011"_s); // the platform's today
        QCOMPARE(f.window->currentPage(), 3);
        // The source file must be left byte for byte as it was saved.
        QCOMPARE(readAll(path), saved);
    }

    // A cancelled dialog, a file that is no declaration or one that vanished
    // after it was chosen: the window keeps what it had.
    void nothingChangesWithoutADeclaration_data()
    {
        QTest::addColumn<QString>("name");   // empty: the dialog is cancelled
        QTest::addColumn<QByteArray>("bytes"); // empty: the file is not there
        QTest::addColumn<QString>("error");
        QTest::newRow("cancelled") << QString() << QByteArray() << QString();
        QTest::newRow("picture") << u"obrazek.vat"_s << QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR", 16)
                                 << u"nie jest plikiem deklaracji"_s;
        QTest::newRow("data file") << u"firma.dane"_s << QByteArray("[firma]\r\nnazwa=Przykładowa\r\n")
                                   << u"nie jest plikiem deklaracji"_s;
        QTest::newRow("vanished") << u"usuniety.vat"_s << QByteArray() << u"nie istnieje"_s;
    }
    void nothingChangesWithoutADeclaration()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);

        WindowFixture f;
        f.fillValidDeclaration();
        typeSomethingElse(f);
        // With no name, no file name is supplied, so the dialog counts as cancelled. With a name
        // but no bytes, the path is offered without a file behind it.
        if (!name.isEmpty()) {
            const QString path = pathIn(name);
            if (!bytes.isEmpty())
                writeAll(path, bytes);
            f.recorder.fileNames = {path};
        }
        f.window->document().setModified(false); // nothing to ask about
        f.trigger(Entry);

        // Rows with an error text expect a second logged call, an error message containing that
        // text.
        if (error.isEmpty()) {
            QCOMPARE(f.recorder.calls.size(), 1); // the dialog only
        } else {
            QCOMPARE(f.recorder.calls.size(), 2);
            QVERIFY2(f.recorder.calls[1].startsWith(u"error: "_s) && f.recorder.calls[1].contains(error),
                     qPrintable(f.recorder.calls[1]));
        }
        // The typed values survive, and so does p_72, filled by fillValidDeclaration.
        QCOMPARE(f.window->document().text(u"p_1"_s), u"9999999999"_s);
        QCOMPARE(f.window->document().text(u"p_4"_s), u"2"_s);
        QCOMPARE(f.window->document().text(u"p_25"_s), u"700"_s);
        QCOMPARE(f.window->document().text(u"p_47"_s), u"5"_s);
        QCOMPARE(f.window->document().text(u"p_72"_s), u"Jan"_s);
        QVERIFY(f.window->document().isChecked(u"p_69"_s));
        QVERIFY(f.window->document().isChecked(u"p_71_1"_s));
        QCOMPARE(f.window->document().text(u"p_76"_s), u"01-01-2000"_s);
    }
};

QTEST_MAIN(NextQuarterWindowTest)
#include "next_quarter_window_test.moc"
