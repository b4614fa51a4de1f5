/*
 * Tests the window's file commands: saving and loading data files and declaration files, plus the
 * calculation command. The recorder stands in for the platform: each dialog, message and error
 * becomes a string in calls, a file dialog takes its answer from fileNames, and the save-changes
 * question takes its answer from saveAnswers. Files written are read back from disk as
 * windows-1250 text with CRLF line ends, and loading is checked in a fresh window. Besides the
 * normal paths, the tests cover cancelled dialogs, a missing NIP, unwritable paths, files of
 * random bytes and conversion errors during a calculation.
 */
#include "declaration/positions.h"
#include "declaration/ui/form_error.h"
#include "support/window_fixture.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Returns no lines when the file cannot be opened, so the tests then fail on their line counts
// instead of stopping.
QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder decode("windows-1250");
    const QString text = decode(file.readAll());
    // Empty lines are dropped, so the counts in the tests cover only lines with content.
    return text.split(u"\r\n"_s, Qt::SkipEmptyParts);
}

} // namespace

class FileCommandsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString pathIn(const QString &name) const
    {
        // Creates the "dane" folder under the temporary folder on every call, so the save commands
        // can write into it.
        QDir(m_dir.path()).mkpath(u"dane"_s);
        return m_dir.path() + u"/dane/"_s + name;
    }

private Q_SLOTS:
    void saveAndLoadData()
    {
        const QString path = pathIn(u"firma.dane"_s);
        {
            WindowFixture f;
            f.fillValidDeclaration();
            f.window->document().setIndex(u"p_8"_s, 1);
            f.window->document().setText(u"p_20"_s, u"100"_s); // not part of a data file
            f.recorder.fileNames = {path};
            // The recorded save call ends with the folder, the filter and the suffix "dane". The
            // success message follows it.
            f.trigger(u"Zapiszdane1"_s);
            QCOMPARE(f.recorder.calls.size(), 2);
            QVERIFY(f.recorder.calls[0].startsWith(u"save: "_s));
            QVERIFY(f.recorder.calls[0].endsWith(u"/dane|Dane (*.dane)|dane"_s));
            QCOMPARE(f.recorder.calls[1], u"message: Dane zostały zapisane"_s);
        }
        const QStringList lines = linesOf(path);
        QCOMPARE(lines.value(0), u"[dane]"_s);
        // 18 lines including the "[dane]" header. p_20 is set but is not one of them.
        QCOMPARE(lines.size(), 18);
        QVERIFY(lines.contains(u"1_NIP=1234563218"_s));
        QVERIFY(lines.contains(u"8_RodzajPlatnika=1"_s));
        QVERIFY(lines.contains(u"11_Wojewodztwo=Łódzkie"_s));
        QVERIFY(lines.contains(u"62_Nazwisko=Kowalski"_s));

        WindowFixture f;
        // p_5 is set before loading and is not in a data file, so it must survive the load.
        f.window->document().setText(u"p_5"_s, u"2012"_s);
        f.recorder.fileNames = {path};
        f.trigger(u"Wczytajdane1"_s);
        // Loading brings no message, so the open dialog is the only call.
        QCOMPARE(f.recorder.calls.size(), 1); // loading is silent
        QVERIFY(f.recorder.calls[0].endsWith(u"/dane|Dane (*.dane)"_s));
        QCOMPARE(f.window->document().text(u"p_1"_s), u"1234563218"_s);
        QCOMPARE(f.window->document().index(u"p_8"_s), 1);
        QCOMPARE(f.window->document().text(u"p_11"_s), u"Łódzkie"_s);
        QCOMPARE(f.window->document().text(u"p_72"_s), u"Jan"_s);
        QCOMPARE(f.window->document().text(u"p_5"_s), u"2012"_s); // not in a data file
        QCOMPARE(f.window->document().text(u"p_76"_s), QString());
        // After loading, the window shows page 1.
        QCOMPARE(f.window->currentPage(), 1);
    }

    void saveAndLoadDeclaration()
    {
        const QString path = pathIn(u"kwartal3.vat"_s);
        {
            WindowFixture f;
            f.fillValidDeclaration();
            f.window->document().setIndex(u"p_7"_s, 1);
            f.window->document().setText(u"p_25"_s, u"100"_s);
            f.window->document().setText(u"p_65"_s, u"-3"_s);
            f.window->document().setChecked(u"p_67"_s, true);
            f.window->document().setChecked(u"p_70_1"_s, true);
            f.recorder.fileNames = {path};
            f.trigger(u"Zapiszdeklaracje1"_s);
            QVERIFY(f.recorder.calls.value(0).endsWith(u"/dane|Deklaracje (*.vat)|vat"_s));
            QCOMPARE(f.recorder.calls.value(1), u"message: Deklaracja została zapisana"_s);
        }
        const QStringList lines = linesOf(path);
        // The two extra lines are not positions. There are 73 position lines, and names go with
        // only some of the keys, as "25=100" shows.
        QCOMPARE(lines.size(), 2 + 73);
        QVERIFY(lines.contains(u"4_Kwartał=3"_s));
        QVERIFY(lines.contains(u"7_CelZlozenia=1"_s));
        QVERIFY(lines.contains(u"25=100"_s));
        QVERIFY(lines.contains(u"67_Zwrot=1"_s));
        // A box that is left unchecked is still written, as 0.
        QVERIFY(lines.contains(u"68_Przyspieszenie=0"_s));
        QVERIFY(lines.contains(u"73_Data=15-10-2011"_s));

        WindowFixture f;
        // p_30 is set in the new window, which marks it modified. Loading therefore asks first,
        // and the answer Discard lets the load go on.
        f.window->document().setText(u"p_30"_s, u"9"_s); // no value of the old declaration stays
        f.recorder.fileNames = {path};
        f.recorder.saveAnswers = {Platform::SaveAnswer::Discard};
        f.trigger(u"Wczytajdeklaracje1"_s);
        QVERIFY(f.recorder.calls.value(0).startsWith(u"save changes: "_s));
        QVERIFY(f.recorder.calls.value(1).endsWith(u"/dane|Deklaracje (*.vat)"_s));
        QCOMPARE(f.recorder.calls.size(), 2);
        QCOMPARE(f.window->document().text(u"p_4"_s), u"3"_s);
        QCOMPARE(f.window->document().index(u"p_7"_s), 1);
        QCOMPARE(f.window->document().text(u"p_25"_s), u"100"_s);
        QCOMPARE(f.window->document().text(u"p_65"_s), u"-3"_s);
        // Loading replaces the whole declaration, so p_30, which the file leaves empty, is
        // cleared.
        QCOMPARE(f.window->document().text(u"p_30"_s), QString());
        QVERIFY(f.window->document().isChecked(u"p_67"_s));
        QVERIFY(f.window->document().isChecked(u"p_70_1"_s));
        QVERIFY(!f.window->document().isChecked(u"p_70_2"_s));
        // p_71_2 is checked although only p_70_1 was set before saving.
        QVERIFY(f.window->document().isChecked(u"p_71_2"_s));
        QCOMPARE(f.window->document().text(u"p_76"_s), u"15-10-2011"_s);
    }

    // Random bytes opened as a file of ours are refused with the box, and the
    // declaration on screen stays as it was.
    void otherFileIsRefused_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("open data") << u"Wczytajdane1"_s;
        QTest::newRow("open declaration") << u"Wczytajdeklaracje1"_s;
    }
    void otherFileIsRefused()
    {
        QFETCH(QString, entry);
        const QString path = pathIn(u"losowe.bin"_s);
        QByteArray noise(3000, '\0');
        // The seed is fixed, so the same 3000 bytes are written on every run.
        QRandomGenerator random(3000);
        for (char &c : noise)
            c = char(random.bounded(256));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(noise);
        file.close();

        WindowFixture f;
        f.fillValidDeclaration();
        f.window->document().setText(u"p_25"_s, u"700"_s);
        f.window->document().setChecked(u"p_70_1"_s, true);
        // With the document unmodified, the open dialog is the first call and the error the
        // second.
        f.window->document().setModified(false); // no question before the dialog
        f.recorder.fileNames = {path};
        f.trigger(entry);
        QCOMPARE(f.recorder.calls.size(), 2);
        // The error names the path with native separators inside „ ” quotes.
        QVERIFY2(f.recorder.calls[1].startsWith(u"error: Plik „"_s + QDir::toNativeSeparators(path) + u"” nie jest"_s),
                 qPrintable(f.recorder.calls[1]));
        QCOMPARE(f.window->document().text(u"p_1"_s), u"1234563218"_s);
        QCOMPARE(f.window->document().text(u"p_72"_s), u"Jan"_s);
        QCOMPARE(f.window->document().text(u"p_25"_s), u"700"_s);
        QVERIFY(f.window->document().isChecked(u"p_70_1"_s));
    }

    void savingNeedsNip_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("data") << u"Zapiszdane1"_s;
        QTest::newRow("declaration") << u"Zapiszdeklaracje1"_s;
    }
    void savingNeedsNip()
    {
        QFETCH(QString, entry);
        WindowFixture f;
        // In a new window, with no NIP, neither command opens a dialog: the only call is the
        // message.
        f.trigger(entry);
        QCOMPARE(f.recorder.calls, QStringList{u"message: Wpisz numer NIP!"_s});
    }

    void cancelledDialogsDoNothing_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("save data") << u"Zapiszdane1"_s;
        QTest::newRow("save declaration") << u"Zapiszdeklaracje1"_s;
        QTest::newRow("open data") << u"Wczytajdane1"_s;
        QTest::newRow("open declaration") << u"Wczytajdeklaracje1"_s;
    }
    void cancelledDialogsDoNothing()
    {
        QFETCH(QString, entry);
        WindowFixture f;
        f.fillValidDeclaration();
        // No file name is queued in the recorder, so each dialog ends without a file, and nothing
        // is saved or loaded.
        f.trigger(entry);
        QCOMPARE(f.recorder.calls.size(), 1); // the dialog only
        QCOMPARE(f.window->document().text(u"p_1"_s), u"1234563218"_s);
    }

    void writeErrorShowsTheBox()
    {
        WindowFixture f;
        f.fillValidDeclaration();
        // The folder does not exist, so writing fails and the error names the path as given.
        const QString path = m_dir.path() + u"/no-such-folder/x.vat"_s;
        f.recorder.fileNames = {path};
        f.trigger(u"Zapiszdeklaracje1"_s);
        QCOMPARE(f.recorder.calls.value(1), u"error: Unable to write to "_s + path);
        QCOMPARE(f.recorder.calls.size(), 2); // no success message
        QCOMPARE(f.window->document().text(u"p_1"_s), u"1234563218"_s);
    }

    // A conversion error ends "Policz" with the box: what was written stays,
    // no success message, and the window goes on working.
    void conversionErrorDuringCalculation()
    {
        WindowFixture f;
        f.window->document().setText(u"p_25"_s, u"100"_s);
        f.window->document().setText(u"p_31"_s, u"12x"_s);
        f.clickArea(u"ImageButtonPolicz"_s);
        // The error stops the calculation midway.
        QCOMPARE(f.recorder.calls, QStringList{u"error: '12x' is not a valid integer value"_s});
        // p_26 = 5, which is 100 × 5 %, was written before the failing field was read, and it
        // stays. p_45 was never reached.
        QCOMPARE(f.window->document().text(u"p_26"_s), u"5"_s);
        QCOMPARE(f.window->document().text(u"p_45"_s), QString());

        f.recorder.calls.clear();
        f.window->document().setText(u"p_31"_s, u"12"_s);
        f.trigger(u"Policz2"_s);
        QCOMPARE(f.recorder.calls, QStringList{u"message: Pola zostały wyliczone"_s});
        // 112 is 100 + 12, so p_45 sums p_25 and p_31 here.
        QCOMPARE(f.window->document().text(u"p_45"_s), u"112"_s);
        f.clickArea(u"ImageButton2"_s);
        // Turning to page 2 afterwards shows that the window still answers.
        QCOMPARE(f.window->currentPage(), 2);
    }

    void calculationKeepsThePage()
    {
        WindowFixture f;
        f.clickArea(u"ImageButton3"_s);
        f.window->document().setText(u"p_29"_s, u"50"_s);
        f.clickArea(u"ImageButtonPolicz"_s);
        // p_46 gets 12, the same as p_30, the only tax worked out here. The page chosen before the
        // calculation stays shown.
        QCOMPARE(f.window->document().text(u"p_30"_s), u"12"_s);
        QCOMPARE(f.window->document().text(u"p_46"_s), u"12"_s);
        QCOMPARE(f.window->currentPage(), 3);
    }
};

QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
