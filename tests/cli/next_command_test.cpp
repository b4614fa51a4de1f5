/*
 * Drives the next command of lorqa-cli through the cli() helper, which hands back its exit code,
 * standard output and standard error. It checks both the declaration the command writes and the
 * cases it refuses. The two helpers in the anonymous namespace read a written file back: linesOf
 * decodes it and splits it into lines, and valueOf looks up one key within one section of those
 * lines. writesTheNextQuarter traces a full hand-made declaration. refuses pairs with
 * refuses_data, so each row runs in its own fresh temporary folder.
 */
#include "core/support/test_files.h"
#include "support/cli_run.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <system_error>

using namespace Qt::Literals::StringLiterals;

namespace {


// Output files are read as windows-1250 with CRLF line ends, so keys with Polish letters compare
// against ordinary QString literals. SkipEmptyParts drops the empty piece after the final CRLF.
QStringList linesOf(const QString &path)
{
    QStringDecoder decode("windows-1250");
    return QString(decode(readAll(path))).split(u"\r\n"_s, Qt::SkipEmptyParts);
}

// The value of a key in a section of a file, as the program writes it.
QString valueOf(const QStringList &lines, const QString &section, const QString &key)
{
    // The section the scan is in. It stays empty until the first bracketed header, so keys before
    // any header never match.
    QString current;
    for (const QString &line : lines) {
        // A header such as "[liczby]" sets the section to "liczby" by cutting its first and last
        // character. Matching the key plus '=' keeps key "6" from hitting a line "60=400", and the
        // first match in the section wins.
        if (line.startsWith(u'['))
            current = line.mid(1, line.size() - 2);
        else if (current == section && line.startsWith(key + u'='))
            return line.mid(key.size() + 1);
    }
    // This sentinel separates an absent key from a key present with an empty value, which returns
    // an empty QString. The emptied rows of the next-quarter test rely on that difference.
    return u"<missing>"_s;
}

} // namespace

class NextCommandTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Resolves a name inside m_dir, a folder that lives as long as the test object and is shared
    // by all its test functions.
    QString path(const QString &name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    // The general help must list the next command with its optional --force and its two file
    // arguments.
    void helpNamesIt()
    {
        const Run r = cli({u"--help"_s});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.contains(u"next [--force] POPRZEDNIA.vat NOWA.vat"_s), qPrintable(r.out));
    }

    // The previous declaration is the fourth quarter of 2011, so the next one must be quarter 1 of
    // 2012: the year rolls over along with the quarter.
    void writesTheNextQuarter()
    {
        const QString in = path(u"poprzednia.vat"_s);
        // Written as raw bytes with CRLF line ends, with the quarter key in the same windows-1250
        // encoding that linesOf decodes.
        writeAll(in, "[dane]\r\n1_NIP=1234563218\r\n4_Kwarta\xB3=4\r\n5_Rok=2011\r\n7_CelZlozenia=1\r\n"
                     "8_RodzajPlatnika=1\r\n9_Nazwa=Kowalski Jan\r\n63=1\r\n67_Zwrot=1\r\n"
                     "73_Data=20-01-2012\r\n62_Nazwisko=Kowalski\r\n"
                     "[liczby]\r\n25=100\r\n47=9\r\n60=400\r\n61=100\r\n65=300\r\n");
        // A snapshot of the input, compared after the run to prove the command only reads it.
        const QByteArray before = readAll(in);
        const QString out = path(u"nastepna.vat"_s);

        // The date is taken on both sides of the run, so a run that crosses midnight still matches
        // one of the two days.
        const QDate dayBefore = QDate::currentDate();
        const Run r = cli({u"next"_s, in, out});
        const QDate dayAfter = QDate::currentDate();
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err, QString());
        QCOMPARE(readAll(in), before);

        const QStringList lines = linesOf(out);
        // Two section headers plus 73 key lines: the output holds a full set of keys, not just
        // those present in the input.
        QCOMPARE(lines.size(), 2 + 73);
        // Identity fields are carried over as they were, while 7_CelZlozenia, 63 and 67_Zwrot go
        // from 1 back to 0.
        const QList<std::pair<QString, QString>> dane = {
            {u"1_NIP"_s, u"1234563218"_s}, {u"4_Kwartał"_s, u"1"_s}, {u"5_Rok"_s, u"2012"_s},
            {u"7_CelZlozenia"_s, u"0"_s}, {u"8_RodzajPlatnika"_s, u"1"_s},
            {u"9_Nazwa"_s, u"Kowalski Jan"_s}, {u"63"_s, u"0"_s}, {u"67_Zwrot"_s, u"0"_s},
            {u"62_Nazwisko"_s, u"Kowalski"_s},
        };
        for (const auto &[key, value] : dane)
            QCOMPARE(valueOf(lines, u"dane"_s, key), value);
        // The 300 of row 65 in the previous declaration becomes row 47 of the next one.
        QCOMPARE(valueOf(lines, u"liczby"_s, u"47"_s), u"300"_s);
        // These rows must exist with empty values; a key that was left out would yield "<missing>"
        // and fail.
        for (const QString &key : {u"25"_s, u"60"_s, u"61"_s, u"65"_s})
            QCOMPARE(valueOf(lines, u"liczby"_s, key), QString());
        const QString date = valueOf(lines, u"dane"_s, u"73_Data"_s);
        QVERIFY2(date == dayBefore.toString(u"dd-MM-yyyy"_s) || date == dayAfter.toString(u"dd-MM-yyyy"_s),
                 qPrintable(date));
    }

    // The same carry-over on a shipped example file: its row 65 reappears as row 47, and its NIP
    // is kept.
    void theExamplesGiveTheNextQuarter()
    {
        const QString out = path(u"z-przykladu.vat"_s);
        const Run r = cli({u"next"_s, example(u"deklaracja-zwrot.vat"_s), out});
        QCOMPARE(r.exitCode, 0);
        const QStringList in = linesOf(example(u"deklaracja-zwrot.vat"_s));
        const QStringList next = linesOf(out);
        QCOMPARE(valueOf(next, u"liczby"_s, u"47"_s), valueOf(in, u"liczby"_s, u"65"_s));
        QCOMPARE(valueOf(next, u"dane"_s, u"1_NIP"_s), valueOf(in, u"dane"_s, u"1_NIP"_s));
    }

    // Exit code 2, a message, and neither file touched. The output is a
    // separate name, or the input itself by another road.
    void refuses_data()
    {
        QTest::addColumn<QString>("input");   // a name in a fresh folder
        QTest::addColumn<QByteArray>("bytes"); // its content; empty: not created
        QTest::addColumn<QString>("output");  // "same", "spelled", "symlink", "hardlink", a name, or "" (none)
        QTest::addColumn<QString>("message");
        // A minimal declaration. The rows that use it expect refusals about the output, not about
        // the content of the input.
        const QByteArray declaration("[dane]\r\n4_Kwarta\xB3=1\r\n5_Rok=2011\r\n[liczby]\r\n65=5\r\n");
        QTest::newRow("output is the input") << u"a.vat"_s << declaration << u"same"_s << u"innego pliku"_s;
        QTest::newRow("output is the input spelled otherwise")
            << u"a.vat"_s << declaration << u"spelled"_s << u"innego pliku"_s;
        QTest::newRow("output is a link to the input")
            << u"a.vat"_s << declaration << u"symlink"_s << u"innego pliku"_s;
        QTest::newRow("output is a hard link of the input")
            << u"a.vat"_s << declaration << u"hardlink"_s << u"innego pliku"_s;
        QTest::newRow("missing input") << u"brak.vat"_s << QByteArray() << u"x.vat"_s << u"nie istnieje"_s;
        // The length 16 is passed because the bytes contain NULs, and the const char * constructor
        // alone would stop at the first of them.
        QTest::newRow("no declaration") << u"obrazek.vat"_s << QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR", 16)
                                        << u"x.vat"_s << u"nie jest plikiem deklaracji"_s;
        // The fresh folder has no "brak" subfolder in this row, so the output path points into a
        // folder that does not exist.
        QTest::newRow("output folder missing") << u"a.vat"_s << declaration << u"brak/x.vat"_s
                                               << u"Nie ma takiego folderu"_s;
        // An empty output leaves only the input on the command line.
        QTest::newRow("one file only") << u"a.vat"_s << declaration << QString() << u"dwóch plików"_s;
    }
    void refuses()
    {
        QFETCH(QString, input);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, output);
        QFETCH(QString, message);

        // Each row gets its own folder, so links and files made by one row cannot affect another.
        QTemporaryDir dir;
        const QString in = dir.filePath(input);
        if (!bytes.isEmpty())
            writeAll(in, bytes);
        QString out;
        // This stays true for every row whose output is the input itself or no output at all. Only
        // a separate name is checked for absence afterwards, since the other outputs exist as the
        // input.
        bool sameFile = true;
        if (output == u"same"_s) {
            out = in;
        } else if (output == u"spelled"_s) {
            // The spelled-out path goes into "brak" and back up. The folder is created so that
            // this path resolves to the input on disk.
            out = dir.path() + u"/./brak/../"_s + input;
            QVERIFY(QDir(dir.path()).mkdir(u"brak"_s));
        } else if (output == u"symlink"_s) {
            out = dir.filePath(u"link.vat"_s);
            QVERIFY(QFile::link(in, out));
        } else if (output == u"hardlink"_s) {
            out = dir.filePath(u"twardy.vat"_s);
            std::error_code error;
            // The error_code overload reports failure instead of throwing, so the test can fail
            // with the system's own message.
            std::filesystem::create_hard_link(QFile::encodeName(in).toStdString(),
                                              QFile::encodeName(out).toStdString(), error);
            QVERIFY2(!error, error.message().c_str());
        } else if (!output.isEmpty()) {
            out = dir.filePath(output);
            sameFile = false;
        }

        QStringList args{u"next"_s, in};
        if (!out.isEmpty())
            args << out;
        const Run r = cli(args);
        // Every refused row gives exit code 2, a message on standard error starting with the
        // program name, and nothing on standard output.
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.startsWith(u"lorqa-cli: "_s) && r.err.contains(message), qPrintable(r.err));
        QCOMPARE(r.out, QString());
        // The input must be untouched when it exists; in the missing-input row there is nothing to
        // compare.
        if (!bytes.isEmpty())
            QCOMPARE(readAll(in), bytes);
        if (!out.isEmpty() && !sameFile)
            QVERIFY(!QFile::exists(out));
    }
};

QTEST_GUILESS_MAIN(NextCommandTest)
#include "next_command_test.moc"
