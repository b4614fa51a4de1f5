// lorqa-cli given many files: each is reported, the worst exit code wins,
// and nothing is ever written over an input.

#include "core/support/test_files.h"
#include "support/cli_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The kinds of files a bookkeeper's folder holds, and what check says of each.
struct Kind
{
    // The file's contents; makeFiles writes nothing for an empty value, which is how the "missing"
    // kind is made.
    QByteArray bytes;   // empty: the file does not exist
    // The exit code check is expected to give for this file alone: 0 fine, 1 with errors, 2 not
    // checked at all.
    int checkExit;
    // The exit code calc is expected to give for this file alone, which compareJson uses when calc
    // is true; it can differ from the check code, as with "faulty", which check rejects but calc
    // still computes.
    int calcExit;
};

// Bases without their tax lines: check gives 1 for it, and calc --in-place is expected to fill it
// in, so that a computed file contains "26=5\r\n" after "25=100".
const QByteArray Uncomputed = "[liczby]\r\n25=100\r\n27=1000\r\n29=50\r\n";

// Maps a kind's name to its bytes and expected codes; any name not listed, "missing" among them,
// falls through to an absent file that both commands give 2 for. Each call rereads the example
// files, so callers may call it freely.
Kind kind(const QString &name)
{
    if (name == u"good"_s)
        return {readAll(example(u"deklaracja-zwrot.vat"_s)), 0, 0};
    // Emptying field 26 leaves 25 alone, which check reports as a warning, not a finding, so the
    // exit code stays 0.
    if (name == u"warned"_s) // a base without its tax
        return {readAll(example(u"deklaracja-do-zaplaty.vat"_s)).replace("\r\n26=400\r\n", "\r\n26=\r\n"), 0, 0};
    if (name == u"faulty"_s)
        return {"[dane]\r\n1_NIP=1\r\n", 1, 0};
    if (name == u"uncomputed"_s)
        return {Uncomputed, 1, 0};
    if (name == u"conversion"_s)
        return {"[dane]\r\n4_Kwarta\xB3=x\r\n[liczby]\r\n25=100\r\n27=1-0\r\n", 2, 1};
    if (name == u"data"_s) // a taxpayer data file among the declarations
        return {readAll(example(u"przyklad.dane"_s)), 1, 2};
    // The size is passed because the bytes hold zero bytes, at which a plain C string would end;
    // eight, three, one and four bytes make the 16.
    if (name == u"foreign"_s)
        return {QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR", 16), 2, 2};
    return {{}, 2, 2}; // "missing"
}

} // namespace

// Runs lorqa-cli over folders of mixed files and checks its per-file lines, its totals, its JSON
// and its exit code, which is the largest of the files' codes.
class ManyFilesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Counts the folders made so far, so that each default folder, in1, in2 and so on, is new and
    // no test sees another's files.
    int m_folders = 0;

    // Writes the files of the kinds into a fresh folder, named after their
    // place and kind; returns their paths.
    QStringList makeFiles(const QStringList &kinds, QString folder = {})
    {
        if (folder.isEmpty())
            folder = u"in%1"_s.arg(++m_folders);
        // mkpath also succeeds on an existing folder, as with the named folders "a" and "b".
        QDir(m_dir.path()).mkpath(folder);
        QStringList paths;
        for (qsizetype i = 0; i < kinds.size(); ++i) {
            // The index comes first, so repeated kinds get distinct names kept in argument order,
            // e.g. in3/1-faulty.vat.
            const QString path = m_dir.filePath(u"%1/%2-%3.vat"_s.arg(folder).arg(i).arg(kinds[i]));
            // Removed first so that a "missing" file is truly absent even in a folder that was
            // used before.
            QFile::remove(path);
            if (!kind(kinds[i]).bytes.isEmpty())
                writeAll(path, kind(kinds[i]).bytes);
            paths << path;
        }
        return paths;
    }

    // On a parse error, or when the document is not an array, array() gives an empty array, so the
    // size comparison in compareJson fails after the warning.
    static QJsonArray parseJson(const QString &out)
    {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(out.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError || !doc.isArray())
            qWarning() << "not a JSON array:" << error.errorString() << out.left(300);
        return doc.array();
    }

    // Each object names its file in order, with the expected exit code, and
    // findings exactly when the file is not fine.
    static void compareJson(const QJsonArray &array, const QStringList &files, const QStringList &kinds,
                            bool calc)
    {
        // One object for each file given, in the same order.
        QCOMPARE(array.size(), files.size());
        for (qsizetype i = 0; i < files.size(); ++i) {
            const QJsonObject o = array[i].toObject();
            QCOMPARE(o[u"file"_s].toString(), files[i]);
            const int expected = calc ? kind(kinds[i]).calcExit : kind(kinds[i]).checkExit;
            QCOMPARE(o[u"exitCode"_s].toInt(-1), expected);
            // Findings appear only on a nonzero code; a warned file, with code 0, carries warnings
            // but no findings.
            QCOMPARE(o[u"findings"_s].toArray().isEmpty(), expected == 0);
            QVERIFY(o[u"warnings"_s].isArray());
        }
    }

private Q_SLOTS:
    // The totals line follows Polish plurals: 2, 3 and 22 take "pliki", 5 and 12 take "plików". In
    // "missing and unconvertible" the codes 2, 2, 0, 1, 0 count as 2 fine, 1 with errors and 2
    // unchecked, and the worst, 2, is the exit code.
    void check_data()
    {
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("totals");
        QTest::newRow("all fine") << QStringList{u"good"_s, u"warned"_s} << 0
                                  << u"2 pliki: 2 bez błędów, 0 z błędami"_s;
        QTest::newRow("one with errors") << QStringList{u"good"_s, u"faulty"_s, u"warned"_s} << 1
                                         << u"3 pliki: 2 bez błędów, 1 z błędami"_s;
        QTest::newRow("a foreign file") << QStringList{u"foreign"_s, u"good"_s, u"faulty"_s} << 2
                                        << u"3 pliki: 1 bez błędów, 1 z błędami, 1 niesprawdzony"_s;
        QTest::newRow("missing and unconvertible")
            << QStringList{u"missing"_s, u"conversion"_s, u"good"_s, u"uncomputed"_s, u"good"_s} << 2
            << u"5 plików: 2 bez błędów, 1 z błędami, 2 niesprawdzone"_s;
        QStringList twelve(12, u"good"_s);
        QTest::newRow("twelve") << twelve << 0 << u"12 plików: 12 bez błędów, 0 z błędami"_s;
        // Over 20 files, with the last faulty; the report is not a terminal here, so no count is
        // expected despite the number.
        QStringList many(22, u"good"_s);
        many[21] = u"faulty"_s;
        QTest::newRow("twenty-two") << many << 1 << u"22 pliki: 21 bez błędów, 1 z błędami"_s;
    }
    void check()
    {
        QFETCH(QStringList, kinds);
        QFETCH(int, exitCode);
        QFETCH(QString, totals);
        const QStringList files = makeFiles(kinds);

        const Run text = cli(QStringList{u"check"_s} + files);
        QCOMPARE(text.exitCode, exitCode);
        // The output ends with a newline, so the split leaves an empty last element, and the
        // totals line comes just before it.
        QStringList lines = text.out.split(u'\n');
        QCOMPARE(lines.takeLast(), QString());
        QCOMPARE(lines.takeLast(), totals);
        // A line of each file in order; what is found is indented beneath.
        qsizetype at = 0;
        // Each file has a line starting with its path and ": ", ending in ": bez błędów" exactly
        // when its check code is 0; the loop then skips the four-space indented findings beneath
        // it.
        for (qsizetype i = 0; i < files.size(); ++i) {
            QVERIFY2(at < lines.size() && lines[at].startsWith(files[i] + u": "_s), qPrintable(text.out));
            const int code = kind(kinds[i]).checkExit;
            QCOMPARE(lines[at].endsWith(u": bez błędów"_s), code == 0);
            for (++at; at < lines.size() && lines[at].startsWith(u"    "_s); ++at) {}
        }
        // Every line is used up, so no stray line lies between the files and the totals.
        QCOMPARE(at, lines.size());
        // Not a terminal: no count.
        QVERIFY2(!text.err.contains(u'/'), qPrintable(text.err));

        const Run json = cli(QStringList{u"check"_s, u"--json"_s} + files);
        QCOMPARE(json.exitCode, exitCode);
        compareJson(parseJson(json.out), files, kinds, false);
    }

    // On a terminal, over 20 files, the count is rewritten on the standard
    // error after each file; `script` gives the tool a terminal.
    void countOnATerminal()
    {
        const QString script = QStandardPaths::findExecutable(u"script"_s);
        if (script.isEmpty())
            QSKIP("script (bsdutils) is needed for a terminal");
        // Wraps a string in single quotes for the shell, turning each ' into '\'' so that paths
        // with quotes stay one word.
        auto quoted = [](const QString &s) { return u"'"_s + QString(s).replace(u"'"_s, u"'\\''"_s) + u"'"_s; };
        // 21 is just over the threshold and must show a count; 20 is at it and must not.
        for (const int n : {21, 20}) {
            QString command = quoted(QStringLiteral(LORQA_BIN_DIR) + u"/lorqa-cli"_s) + u" check"_s;
            for (const QString &file : makeFiles(QStringList(n, u"good"_s)))
                command += u' ' + quoted(file);
            command += u" >/dev/null"_s; // the report; the terminal gets the standard error
            QProcess p;
            // -q keeps script's own messages out, -e passes on the tool's exit code, -c runs the
            // command, and /dev/null discards the typescript; what the terminal showed comes out
            // on script's standard output.
            p.start(script, {u"-qec"_s, command, u"/dev/null"_s});
            QVERIFY(p.waitForFinished(60000));
            QCOMPARE(p.exitCode(), 0);
            const QString terminal = QString::fromUtf8(p.readAllStandardOutput());
            if (n > 20) {
                // Each count begins with a carriage return, so it is written over the previous
                // one, from 1/21 through 21/21.
                QVERIFY2(terminal.contains(u"\r1/21"_s) && terminal.contains(u"\r21/21"_s), qPrintable(terminal));
            } else {
                QVERIFY2(!terminal.contains(u'/'), qPrintable(terminal));
            }
        }
    }

    void checkJsonKeepsPolishTextsAndWarningsApart()
    {
        const QStringList files = makeFiles({u"warned"_s, u"faulty"_s});
        // Only the warned file is given, so its warning is the first in the array.
        const Run r = cli({u"check"_s, u"--json"_s, files[0]});
        QCOMPARE(r.exitCode, 0);
        const QJsonObject o = parseJson(r.out).at(0).toObject();
        QCOMPARE(o[u"warnings"_s].toArray().first().toString(), u"Pola 25 i 26 powinny być wypełnione łącznie"_s);
        QVERIFY(o[u"findings"_s].toArray().isEmpty());
        // The faulty file alone, which has no date of filling in.
        const Run faulty = cli({u"check"_s, u"--json"_s, files[1]});
        QCOMPARE(faulty.exitCode, 1);
        QVERIFY(parseJson(faulty.out).at(0)[u"findings"_s].toArray().contains(u"Brak daty wypełnienia deklaracji"_s));
    }

    void calcInPlace_data()
    {
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<int>("exitCode");
        // The exit code is the worst calc code of the files: 0, then 1 for the conversion error,
        // then 2 for a foreign, missing or taxpayer data file.
        QTest::newRow("all computed") << QStringList{u"uncomputed"_s, u"good"_s} << 0;
        QTest::newRow("a conversion error") << QStringList{u"uncomputed"_s, u"conversion"_s, u"good"_s} << 1;
        QTest::newRow("foreign and missing")
            << QStringList{u"foreign"_s, u"uncomputed"_s, u"missing"_s, u"conversion"_s} << 2;
        QTest::newRow("a taxpayer data file") << QStringList{u"data"_s, u"uncomputed"_s} << 2;
    }
    void calcInPlace()
    {
        QFETCH(QStringList, kinds);
        QFETCH(int, exitCode);
        // Each pass makes new files, because the first pass computes its inputs in place.
        for (const bool json : {false, true}) {
            const QStringList files = makeFiles(kinds);
            QStringList args{u"calc"_s, u"--in-place"_s};
            if (json)
                args << u"--json"_s;
            const Run r = cli(args + files);
            QCOMPARE(r.exitCode, exitCode);
            if (json)
                compareJson(parseJson(r.out), files, kinds, true);
            // A missing file stays missing; a file calc fails on, or one that is not Uncomputed,
            // keeps its bytes exactly; only Uncomputed gains its tax line.
            for (qsizetype i = 0; i < files.size(); ++i) {
                const Kind k = kind(kinds[i]);
                if (k.bytes.isEmpty())
                    QVERIFY(!QFile::exists(files[i]));
                else if (k.calcExit != 0 || k.bytes != Uncomputed)
                    QCOMPARE(readAll(files[i]), k.bytes);   // untouched, or already computed
                else
                    QVERIFY(readAll(files[i]).contains("26=5\r\n"));
            }
            // Nothing is left beside the files.
            QCOMPARE(QFileInfo(files[0]).dir().entryList(QDir::Files).size(),
                     files.size() - kinds.count(u"missing"_s));
        }
    }

    // next and pdf --into: each result under the input's name, never over an
    // input or over an existing file without --force.
    void into_data()
    {
        // Each command is tried into an empty folder, with the first result already present, and
        // with that result present and --force.
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("force");
        QTest::addColumn<QString>("existing"); // a result already in the folder
        for (const QString &command : {u"next"_s, u"pdf"_s}) {
            QTest::addRow("%s into a new folder", qPrintable(command)) << command << false << QString();
            QTest::addRow("%s keeps an existing file", qPrintable(command)) << command << false << u"0-good"_s;
            QTest::addRow("%s --force replaces it", qPrintable(command)) << command << true << u"0-good"_s;
        }
    }
    void into()
    {
        QFETCH(QString, command);
        QFETCH(bool, force);
        QFETCH(QString, existing);
        const QString suffix = command == u"pdf"_s ? u"pdf"_s : u"vat"_s;
        const QStringList kinds{u"good"_s, u"foreign"_s, u"warned"_s};
        const QStringList files = makeFiles(kinds);
        // A folder of its own per data row, spaces turned to underscores, e.g.
        // out-pdf_keeps_an_existing_file.
        const QString out = m_dir.filePath(u"out-%1"_s.arg(QString::fromLatin1(QTest::currentDataTag())).replace(u' ', u'_'));
        QDir().mkpath(out);
        if (!existing.isEmpty())
            writeAll(out + u'/' + existing + u'.' + suffix, "stare\r\n");

        QStringList args{command, u"--into"_s, out};
        if (force)
            args << u"--force"_s;
        const Run r = cli(args + files);
        // Only the first input's result can clash, since "existing" names 0-good.
        const bool refused = !existing.isEmpty() && !force;
        // 2 in every row, from the foreign file, whatever else is written.
        QCOMPARE(r.exitCode, 2); // the foreign file
        for (qsizetype i = 0; i < files.size(); ++i) {
            // Inputs are left as they were.
            QCOMPARE(readAll(files[i]), kind(kinds[i]).bytes);
            // The result has the input's base name with the command's suffix, e.g. out/0-good.pdf.
            const QString result = u"%1/%2-%3.%4"_s.arg(out).arg(i).arg(kinds[i], suffix);
            if (kinds[i] == u"foreign"_s)
                QVERIFY(!QFile::exists(result));
            else if (refused && i == 0)
                QCOMPARE(readAll(result), QByteArray("stare\r\n"));
            else if (suffix == u"pdf"_s)
                QVERIFY2(readAll(result).startsWith("%PDF"), qPrintable(result));
            else
                QVERIFY2(readAll(result).contains("[dane]\r\n"), qPrintable(result));
        }
        // The foreign file is never written; a refused clash adds one to the unwritten, giving 1
        // written and 2 not.
        QVERIFY(r.out.endsWith(u"3 pliki: zapisano %1, nie zapisano %2\n"_s.arg(refused ? 1 : 2)
                                   .arg(refused ? 2 : 1)));
    }

    // The inputs' own folder, and two inputs of one name from two folders.
    void intoNeverWritesOverAnInput_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("next") << u"next"_s;
        QTest::newRow("pdf") << u"pdf"_s;
    }
    void intoNeverWritesOverAnInput()
    {
        QFETCH(QString, command);
        // The folders "a" and "b" are named here, so that "b" can be the output folder and hold
        // the second input.
        const QStringList first = makeFiles({u"good"_s}, u"a"_s);
        const QStringList second = makeFiles({u"warned"_s}, u"b"_s);
        // Both named 0-...; make them one name.
        const QString twin = m_dir.filePath(u"b/0-good.vat"_s);
        QFile::remove(twin);
        // Now a/0-good.vat and b/0-good.vat share a name, and next's result for either would be
        // b/0-good.vat, the second input itself.
        QVERIFY(QFile::rename(second[0], twin));
        const QByteArray twinBytes = readAll(twin);

        // Even with --force an input must not be written over.
        Run r = cli({command, u"--into"_s, m_dir.filePath(u"b"_s), u"--force"_s, first[0], twin});
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(readAll(twin), twinBytes);
        QCOMPARE(readAll(first[0]), kind(u"good"_s).bytes);
        // next refuses the result that would be its own input; pdf writes b/0-good.pdf from the
        // first and refuses the second result of that name.
        if (command == u"next"_s) {
            QVERIFY2(r.out.contains(u"to plik wejściowy"_s), qPrintable(r.out));
        } else {
            // A PDF never lands on an input: the first is written, the second
            // of that name is refused.
            QVERIFY(readAll(m_dir.filePath(u"b/0-good.pdf"_s)).startsWith("%PDF"));
            QVERIFY2(r.out.contains(u"zapisano już z innego pliku"_s), qPrintable(r.out));
        }
    }

    // Each row is wrong before any file is processed: an unknown option, a lone --json, no files,
    // a missing folder, an input as its own result.
    void wrongArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("check, unknown option") << QStringList{u"check"_s, u"--all"_s, example(u"deklaracja-zwrot.vat"_s)};
        QTest::newRow("calc --json without --in-place")
            << QStringList{u"calc"_s, u"--json"_s, example(u"deklaracja-zwrot.vat"_s), u"x.vat"_s};
        QTest::newRow("calc --in-place without files") << QStringList{u"calc"_s, u"--in-place"_s};
        QTest::newRow("next into a missing folder")
            << QStringList{u"next"_s, u"--into"_s, u"/nie/ma"_s, example(u"deklaracja-zwrot.vat"_s)};
        QTest::newRow("next --force over its own input")
            << QStringList{u"next"_s, u"--force"_s, example(u"deklaracja-zwrot.vat"_s), example(u"deklaracja-zwrot.vat"_s)};
        QTest::newRow("pdf into a missing folder")
            << QStringList{u"pdf"_s, u"--into"_s, u"/nie/ma"_s, example(u"deklaracja-zwrot.vat"_s)};
        QTest::newRow("pdf --into without files") << QStringList{u"pdf"_s, u"--into"_s, u"/tmp"_s};
    }
    void wrongArguments()
    {
        QFETCH(QStringList, args);
        const Run r = cli(args);
        // Wrong arguments give 2, a message on the standard error prefixed with the tool's name,
        // and nothing on the standard output.
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(u"lorqa-cli: "_s), qPrintable(r.err));
        QCOMPARE(r.out, QString());
    }
};

// The tests start processes only, so no GUI application is needed.
QTEST_GUILESS_MAIN(ManyFilesTest)
#include "many_files_test.moc"
