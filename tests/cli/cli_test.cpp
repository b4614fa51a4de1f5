/*
 * Runs the command-line tool as a separate process through cli() for the calc, check, pdf and next
 * commands. Each test checks the exit code, standard output, standard error and the files left
 * behind. Exit 0 means success, 2 a refused call or unusable file, and 1 findings of the checks
 * or, for calc, a conversion error. Every file lives in the temporary directory m_dir, which all
 * test functions share. The pdf tests read their result back with the external pdfinfo and
 * pdftotext programs.
 */
#include "core/support/fixtures.h"
#include "core/support/test_files.h"
#include "support/cli_run.h"
#include "declaration/positions.h"
#include "files/declaration_file.h"
#include "files/ini_document.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QSet>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Standard error without the notes Qt itself may print there (the pdf
// command starts a GUI application without a session).
QString withoutQtNotes(const QString &err)
{
    // Split into lines and drop the Qt path notes, so a comparison with empty standard error does
    // not depend on the machine's session.
    QStringList lines = err.split(u'\n');
    lines.removeIf([](const QString &line) { return line.startsWith(u"QStandardPaths: "_s); });
    return lines.join(u'\n');
}

} // namespace

class CliTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Every input, output and settings file of these tests is a name inside m_dir, so no test
    // touches files outside it.
    QString path(const QString &name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void help()
    {
        // The top-level help must name each of the three main commands.
        const Run r = cli({u"--help"_s});
        QCOMPARE(r.exitCode, 0);
        for (const QString &command : {u"calc"_s, u"check"_s, u"pdf"_s})
            QVERIFY2(r.out.contains(command), qPrintable(command));
    }

    // -h and --help of the tool and of its pdf command, described in Polish.
    void helpOfEachLevel_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("names");
        // The names column is a word only that level's help would show; "--options" proves that
        // the pdf command answered with its own help.
        QTest::newRow("--help") << QStringList{u"--help"_s} << u"calc"_s;
        QTest::newRow("-h") << QStringList{u"-h"_s} << u"check"_s;
        QTest::newRow("pdf --help") << QStringList{u"pdf"_s, u"--help"_s} << u"--options"_s;
    }
    void helpOfEachLevel()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, names);
        const Run r = cli(args);
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.contains(names) && r.out.contains(u"Wyświetla ten opis."_s), qPrintable(r.out));
    }

    // A settings file that cannot be read prints the whole form; that is
    // said only in the category lorqa.files, when it is turned on.
    void unreadableSettingsAreLoggedWhenAsked_data()
    {
        QTest::addColumn<QByteArray>("rules");
        QTest::addColumn<bool>("logged");
        QTest::newRow("quiet by default") << QByteArray() << false;
        QTest::newRow("lorqa.files on") << QByteArray("lorqa.files=true") << true;
    }
    void unreadableSettingsAreLoggedWhenAsked()
    {
        QFETCH(QByteArray, rules);
        QFETCH(bool, logged);
        // The settings file is made 17 MiB, larger than the 16 MiB limit that refusesAHugeFile
        // sees named.
        const QString settings = path(u"duze-opcje.ini"_s);
        QFile big(settings);
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(17 * 1024 * 1024)); // over the size any file of ours may have
        big.close();
        // The logging rule is set only around the run and the old value is put back, so later
        // tests see the rules as before; the default row sets it empty.
        const QByteArray before = qgetenv("QT_LOGGING_RULES");
        qputenv("QT_LOGGING_RULES", rules);
        const Run r = cli({u"pdf"_s, example(u"deklaracja-zwrot.vat"_s), path(u"opcje.pdf"_s), u"--options"_s, settings});
        qputenv("QT_LOGGING_RULES", before);
        // An unreadable settings file does not fail the command: the PDF is still written.
        QCOMPARE(r.exitCode, 0);
        // The category prefix must appear in standard error exactly when the row turns it on.
        QCOMPARE(r.err.contains(u"lorqa.files: "_s), logged);
    }

    void wrongArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        // Each row is a call the tool must refuse with exit 2 and its own name as prefix: no
        // arguments, an unknown command, a missing output, or an input or output path that cannot
        // be used.
        QTest::newRow("nothing") << QStringList();
        QTest::newRow("unknown command") << QStringList{u"policz"_s};
        QTest::newRow("calc without output") << QStringList{u"calc"_s, example(u"deklaracja-zwrot.vat"_s)};
        QTest::newRow("check without a file") << QStringList{u"check"_s};
        QTest::newRow("missing input") << QStringList{u"check"_s, u"/nie/ma/takiego.vat"_s};
        QTest::newRow("input is a folder") << QStringList{u"calc"_s, u"/tmp"_s, u"/tmp/x.vat"_s};
        QTest::newRow("output folder missing")
            << QStringList{u"calc"_s, example(u"deklaracja-zwrot.vat"_s), u"/nie/ma/out.vat"_s};
    }
    void wrongArguments()
    {
        QFETCH(QStringList, args);
        const Run r = cli(args);
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.err.startsWith(u"lorqa-cli: "_s));
    }

    void calcOfAComputedExampleChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("to pay") << u"deklaracja-do-zaplaty.vat"_s;
        QTest::newRow("refund") << u"deklaracja-zwrot.vat"_s;
    }
    void calcOfAComputedExampleChangesNothing()
    {
        QFETCH(QString, name);
        const QString out = path(u"out-"_s + name);
        // The examples are already computed, so calc must write them back byte for byte, including
        // line ends and key order.
        const Run r = cli({u"calc"_s, example(name), out});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(readAll(out), readAll(example(name)));
    }

    void calcComputesInPlaceKeepingOtherKeys()
    {
        const QString file = path(u"inplace.vat"_s);
        // Only the bases 25, 27 and 29 are given, and calc uses the same path for input and
        // output. The expected 45=1150 is 100+1000+50, and 46=97 is 5+80+12. The section [moje] is
        // unknown to the tool and must survive.
        writeAll(file, "[liczby]\r\n25=100\r\n27=1000\r\n29=50\r\n[moje]\r\nnotatka=tak\r\n");
        const Run r = cli({u"calc"_s, file, file});
        QCOMPARE(r.exitCode, 0);
        const QByteArray bytes = readAll(file);
        for (const char *line : {"26=5\r\n", "28=80\r\n", "30=12\r\n", "45=1150\r\n", "46=97\r\n",
                                 "58=97\r\n", "[moje]\r\nnotatka=tak\r\n"})
            QVERIFY2(bytes.contains(line), line);
    }

    void calcConversionErrorLeavesOutputAlone()
    {
        const QString in = path(u"bad.vat"_s);
        const QString out = path(u"existing.vat"_s);
        // "1-0" is no whole number, so calc exits 1. The existing output keeps its old text and
        // the input is untouched, because nothing is written when the computation fails.
        writeAll(in, "[liczby]\r\n25=100\r\n27=1-0\r\n");
        writeAll(out, "[dane]\r\n1_NIP=stary\r\n");
        const Run r = cli({u"calc"_s, in, out});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(u"'1-0' is not a valid integer value"_s), qPrintable(r.err));
        QCOMPARE(readAll(out), QByteArray("[dane]\r\n1_NIP=stary\r\n"));
        QCOMPARE(readAll(in), QByteArray("[liczby]\r\n25=100\r\n27=1-0\r\n"));
    }

    void check_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        // A declaration holding only a tax number lists every missing item, in this order, and
        // exits 1.
        QTest::newRow("new declaration")
            << QByteArray("[dane]\r\n1_NIP=1\r\n") << 1
            << u"Nie wypełnione pole kwartał.\nBłąd w polu rok\nBrak urzędu skarbowego\n"
               "Brak nazwy podatnika\nNiewypełnione dane adresowe\n"
               "Brak danych osoby wypełniającej\nBrak daty wypełnienia deklaracji\n"_s;
        // The quarter key is written in the file's own byte encoding; its value "x" does not
        // convert, so check exits 2 with nothing on standard output.
        QTest::newRow("conversion error")
            << QByteArray("[dane]\r\n4_Kwarta\xB3=x\r\n") << 2 << QString();
    }
    void check()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        writeAll(path(u"check.vat"_s), file);
        const Run r = cli({u"check"_s, path(u"check.vat"_s)});
        QCOMPARE(r.exitCode, exitCode);
        QCOMPARE(r.out, out);
        if (exitCode == 2)
            QVERIFY(r.err.contains(u"'x' is not a valid integer value"_s));
    }

    void checkExamples()
    {
        // The declaration to pay carries a surplus over (47) and has no
        // stock-taking (48): that is no half-filled pair.
        for (const QString &name : {u"deklaracja-do-zaplaty.vat"_s, u"deklaracja-zwrot.vat"_s}) {
            // Both computed examples pass check with exit 0 and no findings.
            const Run r = cli({u"check"_s, example(name)});
            QCOMPARE(r.exitCode, 0);
            QCOMPARE(r.out, QString());
        }
    }

    // The example to pay with one amount changed: a lone base or tax is
    // warned of, a lone 47 or 48 is not; warnings alone leave the result at
    // "no error".
    void checkPairsOfTheExample_data()
    {
        QTest::addColumn<QByteArrayList>("changes"); // "key=value" lines of [liczby]
        QTest::addColumn<QString>("out");
        QTest::newRow("47 alone") << QByteArrayList{"47=350"} << QString();
        QTest::newRow("48 alone") << QByteArrayList{"47=", "48=120"} << QString();
        QTest::newRow("25 alone") << QByteArrayList{"26="}
                                  << u"Pola 25 i 26 powinny być wypełnione łącznie\n"_s;
        QTest::newRow("33 alone") << QByteArrayList{"33=100"}
                                  << u"Pola 33 i 34 powinny być wypełnione łącznie\n"_s;
        QTest::newRow("51 alone") << QByteArrayList{"52="}
                                  << u"Pola 51 i 52 powinny być wypełnione łącznie\n"_s;
    }
    void checkPairsOfTheExample()
    {
        QFETCH(QByteArrayList, changes);
        QFETCH(QString, out);
        QByteArray bytes = readAll(example(u"deklaracja-do-zaplaty.vat"_s));
        for (const QByteArray &change : changes) {
            // The leading "\r\n" makes the match start at a whole key, so "26=" cannot match
            // inside "126=". The replace then swaps the rest of that line for the change, and
            // "26=" empties the value.
            const QByteArray start = "\r\n" + change.left(change.indexOf('=') + 1);
            const qsizetype at = bytes.indexOf(start);
            QVERIFY2(at >= 0, change.constData());
            bytes.replace(at + 2, bytes.indexOf("\r\n", at + 2) - at - 2, change);
        }
        const QString file = path(u"pairs.vat"_s);
        writeAll(file, bytes);
        const Run r = cli({u"check"_s, file});
        // Pair warnings alone still give exit 0.
        QCOMPARE(r.exitCode, 0);
        // Only the pairs' lines: a changed amount also differs from what
        // "Policz" would write, which another finding says.
        QString pairs;
        // Only lines ending in "łącznie" are kept, which leaves out the differences from a fresh
        // computation that changing an amount also causes.
        for (const QString &line : r.out.split(u'\n', Qt::SkipEmptyParts))
            if (line.endsWith(u"łącznie"_s))
                pairs += line + u'\n';
        QCOMPARE(pairs, out);
    }

    void pdf_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("pages");
        // Each row names the pages the PDF must have: both by default, one with --page in either
        // spelling.
        QTest::newRow("both pages") << QStringList() << 2;
        QTest::newRow("page 2") << QStringList{u"--page"_s, u"2"_s} << 1;
        QTest::newRow("page 1") << QStringList{u"--page"_s, u"1"_s} << 1;
        QTest::newRow("page 1 written --page=1") << QStringList{u"--page=1"_s} << 1;
    }
    void pdf()
    {
        QFETCH(QStringList, options);
        QFETCH(int, pages);
        const QString out = path(u"out.pdf"_s);
        // The old file is removed first, so the "%PDF" check cannot pass on an earlier row's
        // output.
        QFile::remove(out);
        const Run r = cli(QStringList{u"pdf"_s, example(u"deklaracja-zwrot.vat"_s), out} + options);
        QCOMPARE(r.exitCode, 0);
        QVERIFY(readAll(out).startsWith("%PDF"));
        QProcess info;
        // pdfinfo prints a "Pages:" line, and the expression requires the count right after it.
        info.start(u"pdfinfo"_s, {out});
        QVERIFY(info.waitForFinished(30000));
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression(u"Pages:\\s+%1\\n"_s.arg(pages))));
    }

    // --options honours page 2's own shift: every word of page 1 moves by
    // EditX/EditY, every word of page 2 by EditX2/EditY2, against the same
    // sheets printed onto the form unshifted.
    void pdfOptionsShiftEachPage()
    {
        // Writes the settings, prints the refund example with them, and lists every word's
        // top-left corner with its page. pdftotext -bbox writes a page element before each page's
        // words, so counting them tags the words 1 and 2.
        const auto printed = [this](const QByteArray &settings, const QString &name) {
            const QString ini = path(name + u".ini"_s);
            QFile f(ini);
            f.open(QIODevice::WriteOnly);
            f.write(settings);
            f.close();
            const QString out = path(name + u".pdf"_s);
            QFile::remove(out);
            const Run r = cli({u"pdf"_s, example(u"deklaracja-zwrot.vat"_s), out, u"--options"_s, ini});
            QProcess text;
            text.start(u"pdftotext"_s, {u"-bbox"_s, out, u"-"_s});
            text.waitForFinished(60000);
            QList<std::pair<int, QPointF>> words; // page, top-left in PDF points
            static const QRegularExpression pageOrWord(
                uR"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)")re"_s);
            int page = 0;
            for (const auto &m : pageOrWord.globalMatch(QString::fromUtf8(text.readAllStandardOutput()))) {
                if (m.captured(0).startsWith(u"<page"_s))
                    ++page;
                else
                    words.append({page, QPointF(m.captured(1).toDouble(), m.captured(2).toDouble())});
            }
            return std::pair{r.exitCode, words};
        };
        // Both runs print onto the form; the second adds a shift for page 1 and another for page
        // 2.
        const auto [plainCode, plain] = printed("[Wydruk]\r\nCheckWydrukNaOrg=1\r\n", u"plain"_s);
        const auto [shiftedCode, shifted] = printed(
            "[Wydruk]\r\nCheckWydrukNaOrg=1\r\nEditX=12\r\nEditY=-8\r\nEditWsp=1\r\nEditX2=-20\r\nEditY2=40\r\n",
            u"shifted"_s);
        QCOMPARE(plainCode, 0);
        QCOMPARE(shiftedCode, 0);
        // Words are paired by their index, which needs the same words in the same order in both
        // prints.
        QCOMPARE(shifted.size(), plain.size());
        QSet<int> pages;
        for (qsizetype i = 0; i < plain.size(); ++i) {
            const int page = plain[i].first;
            pages.insert(page);
            QCOMPARE(shifted[i].first, page);
            // Layout points are 1/96 inch, PDF points 1/72.
            const QPointF expected = (page == 1 ? QPointF(12, -8) : QPointF(-20, 40)) * 0.75;
            const QPointF moved = shifted[i].second - plain[i].second;
            QVERIFY2(qAbs(moved.x() - expected.x()) < 0.1 && qAbs(moved.y() - expected.y()) < 0.1,
                     qPrintable(u"word %1 on page %2 moved by %3, %4"_s.arg(i).arg(page).arg(moved.x()).arg(moved.y())));
        }
        // Words were found on both pages, so each shift was checked at least once.
        QCOMPARE(pages, (QSet<int>{1, 2}));
    }

    void pdfWrongArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no output") << QStringList{example(u"deklaracja-zwrot.vat"_s)};
        // There is no page 3 to print.
        QTest::newRow("page 3") << QStringList{example(u"deklaracja-zwrot.vat"_s), path(u"x.pdf"_s),
                                               u"--page"_s, u"3"_s};
        QTest::newRow("missing options file")
            << QStringList{example(u"deklaracja-zwrot.vat"_s), path(u"x.pdf"_s), u"--options"_s,
                           path(u"brak.ini"_s)};
        QTest::newRow("missing input") << QStringList{path(u"brak.vat"_s), path(u"x.pdf"_s)};
        QTest::newRow("output folder missing")
            << QStringList{example(u"deklaracja-zwrot.vat"_s), path(u"brak/x.pdf"_s)};
    }
    void pdfWrongArguments()
    {
        QFETCH(QStringList, args);
        const Run r = cli(QStringList{u"pdf"_s} + args);
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.err.contains(u"lorqa-cli"_s));
        // No row may leave a PDF behind, even a partial one.
        QVERIFY(!QFile::exists(path(u"x.pdf"_s)));
    }

    // A file that is no declaration is refused by every command, naming the
    // file, and no output is written.
    void refusesAFileOfAnotherKind_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("calc") << u"calc"_s;
        QTest::newRow("check") << u"check"_s;
        QTest::newRow("pdf") << u"pdf"_s;
    }
    void refusesAFileOfAnotherKind()
    {
        QFETCH(QString, command);
        const QString in = path(u"obrazek.vat"_s);
        // The 16 bytes are no declaration; the length is given so the embedded zero bytes are
        // kept.
        writeAll(in, QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR", 16));
        // The output's extension follows the command, and check takes no output at all.
        const QString out = path(u"wynik."_s + (command == u"pdf"_s ? u"pdf"_s : u"vat"_s));
        QStringList args{command, in};
        if (command != u"check"_s)
            args << out;
        const Run r = cli(args);
        QCOMPARE(r.exitCode, 2);
        // The refusal must name the input file and say it is no declaration, with nothing on
        // standard output.
        QVERIFY2(r.err.contains(in) && r.err.contains(u"nie jest plikiem deklaracji"_s), qPrintable(r.err));
        QCOMPARE(r.out, QString());
        QVERIFY(!QFile::exists(out));
    }

    void refusesAHugeFile()
    {
        const QString big = path(u"big.vat"_s);
        QFile f(big);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 17 MiB is over the 16 MiB limit that the error names, and calc writes no output.
        QVERIFY(f.resize(17 * 1024 * 1024));
        f.close();
        const QString out = path(u"big-out.vat"_s);
        const Run r = cli({u"calc"_s, big, out});
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.err.contains(u"16 MiB"_s));
        QVERIFY(!QFile::exists(out));
    }

    // Every amount of a valid declaration holds the text: each command works,
    // or ends with the conversion error naming the text and writes nothing.
    void badAmounts_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("converts"); // a whole number of 32 bits, as read
        // Per the converts column, a leading or trailing space, the empty text and "$7FFFFFFF"
        // read as numbers. "-", "1-", "12,5", out-of-range values and a run of 2047 nines do not.
        const std::pair<QString, bool> amounts[] = {
            {u"-"_s, false}, {u"1-"_s, false}, {u"12,5"_s, false}, {u"2147483648"_s, false},
            {u"-2147483649"_s, false}, {u"$7FFFFFFF"_s, true}, {u"0x80000000"_s, false},
            {u" 5"_s, true}, {u"5 "_s, true}, {QString(), true}, {QString(2047, u'9'), false},
        };
        // Three commands times eleven texts gives 33 rows; the row name shows at most the first 12
        // characters of the text.
        for (const QString &command : {u"calc"_s, u"check"_s, u"pdf"_s})
            for (const auto &[amount, converts] : amounts)
                QTest::addRow("%s '%s'", qPrintable(command), qPrintable(amount.left(12)))
                    << command << amount << converts;
    }
    void badAmounts()
    {
        QFETCH(QString, command);
        QFETCH(QString, amount);
        QFETCH(bool, converts);
        const QString in = path(u"kwoty.vat"_s);
        // A valid declaration is saved, then every amount from FirstAmount to LastAmount gets the
        // same text.
        ZapiszDeklaracje(validDeclaration(), in);
        IniDocument doc = IniDocument::load(in, IniDocument::IfMissing::Fail);
        for (int n = FirstAmount; n <= LastAmount; ++n)
            doc.setValue(u"liczby"_s, QString::number(n), amount);
        doc.save(in);
        // The input's bytes are kept to prove at the end that no command changed it.
        const QByteArray before = readAll(in);
        const QString out = path(u"kwoty-wynik."_s + (command == u"pdf"_s ? u"pdf"_s : u"vat"_s));
        QFile::remove(out);

        QStringList args{command, in};
        if (command != u"check"_s)
            args << out;
        const Run r = cli(args);
        // The expected message quotes the text without its surrounding spaces.
        const QString error = u"'%1' is not a valid integer value"_s.arg(amount.trimmed());
        // A conversion error ends calc with 1 but check and pdf with 2, as in
        // calcConversionErrorLeavesOutputAlone and check.
        const int conversionExit = command == u"calc"_s ? 1 : 2;
        // This branch is the run that stopped on a conversion error; the other branch is the run
        // that went through.
        if (r.exitCode == conversionExit && r.err.contains(u" is not a valid integer value"_s)) {
            // A text that converts may still add up to a total of more than
            // 32 bits, which is named when the calculation reads it back.
            QVERIFY2(converts || r.err.contains(error), qPrintable(r.err.left(300)));
            // A run stopped by the conversion error writes no output.
            QVERIFY(!QFile::exists(out));
        } else {
            // check and pdf report what the checks find (pdf still writes).
            QVERIFY2(r.exitCode == 0 || (command != u"calc"_s && r.exitCode == 1),
                     qPrintable(u"%1: %2"_s.arg(r.exitCode).arg(r.err.left(300))));
            if (command != u"check"_s)
                QVERIFY(QFile::exists(out));
            // An amount that is not a whole number is named, never printed unsaid.
            if (!converts && command != u"calc"_s) {
                QCOMPARE(r.exitCode, 1);
                QVERIFY((r.out + r.err).contains(u"nie jest kwotą w pełnych złotych"_s));
            }
        }
        // For calc every text that does not convert must end the run with 1.
        if (!converts && command == u"calc"_s)
            QCOMPARE(r.exitCode, 1);
        QCOMPARE(readAll(in), before);
    }

    // Every command answers -h and --help with its own usage.
    void helpOfEachCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("usage");
        QTest::addColumn<QString>("option");
        // Two help spellings for each of four commands gives eight rows; each usage line is text
        // only that command's help shows.
        for (const char *help : {"--help", "-h"}) {
            const QString option = QString::fromLatin1(help);
            QTest::addRow("calc %s", help) << u"calc"_s << u"lorqa-cli calc --in-place"_s << option;
            QTest::addRow("check %s", help) << u"check"_s << u"lorqa-cli check [--json]"_s << option;
            QTest::addRow("next %s", help) << u"next"_s << u"lorqa-cli next --into FOLDER"_s << option;
            QTest::addRow("pdf %s", help) << u"pdf"_s << u"--quiet"_s << option;
        }
    }
    void helpOfEachCommand()
    {
        QFETCH(QString, command);
        QFETCH(QString, usage);
        QFETCH(QString, option);
        const Run r = cli({command, option});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.contains(usage) && r.out.contains(u"Wyświetla ten opis."_s), qPrintable(r.out));
        // Help output goes only to standard output.
        QCOMPARE(withoutQtNotes(r.err), QString());
    }

    void calcWithoutArgumentsShowsItsForms()
    {
        // calc with no files exits 2 and shows both of its forms: two paths, or --in-place with
        // many files.
        const Run r = cli({u"calc"_s});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(u"lorqa-cli calc WEJŚCIE.vat WYJŚCIE.vat"_s)
                     && r.err.contains(u"lorqa-cli calc --in-place [--json] PLIK.vat..."_s),
                 qPrintable(r.err));
    }

    // A declaration saved in UTF-8 by a text editor is read as such, and
    // written back in Windows-1250 alone.
    void utf8Declaration_data()
    {
        QTest::addColumn<QByteArray>("mark");
        QTest::newRow("with a byte-order mark") << QByteArray("\xEF\xBB\xBF");
        QTest::newRow("without") << QByteArray();
    }
    void utf8Declaration()
    {
        QFETCH(QByteArray, mark);
        TDeklaracja valid = validDeclaration();
        const QString file = path(u"utf8.vat"_s);
        ZapiszDeklaracje(valid, file);
        // The saved file is read as Windows-1250, given an office name with Polish letters, and
        // written again as UTF-8 with or without the mark.
        QStringDecoder windows1250("windows-1250");
        QString text = windows1250.decode(readAll(file));
        text.replace(QRegularExpression(u"6_US=[^\r]*"_s), u"6_US=Urząd Skarbowy Łódź"_s);
        writeAll(file, mark + text.toUtf8());
        Run r = cli({u"check"_s, file});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QString());

        r = cli({u"calc"_s, u"--in-place"_s, file});
        QCOMPARE(r.exitCode, 0);
        const QByteArray saved = readAll(file);
        // After calc --in-place the mark is gone, the quarter key appears once and in its
        // Windows-1250 bytes, and the office name is in Windows-1250 too.
        QVERIFY(!saved.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(saved.count("4_Kwarta"), 1);
        QVERIFY(saved.contains("4_Kwarta\xB3=3\r\n"));
        QVERIFY(saved.contains("Urz\xB9""d Skarbowy \xA3\xF3""d\x9F"));
    }

    // The one-file forms never write over an input, however it is named.
    void neverOverAnInput_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("the same path") << u"same"_s;
        QTest::newRow("through ./") << u"dot"_s;
        QTest::newRow("absolute") << u"absolute"_s;
        QTest::newRow("a symbolic link") << u"link"_s;
        QTest::newRow("the options file") << u"options"_s;
    }
    void neverOverAnInput()
    {
        QFETCH(QString, how);
        // The current folder becomes m_dir so the relative names "wejscie.vat" and "link.vat"
        // point into it.
        QDir::setCurrent(m_dir.path());
        const QString in = u"wejscie.vat"_s;
        ZapiszDeklaracje(validDeclaration(), path(in));
        const QString options = path(u"opcje.ini"_s);
        writeAll(options, "[Wydruk]\r\nCheckWydrukNaOrg=0\r\n");
        QFile::remove(path(u"link.vat"_s));
        QVERIFY(QFile::link(path(in), path(u"link.vat"_s)));
        const QByteArray before = readAll(path(in));
        // The output is the input spelled four ways (same name, "./" prefix, absolute path,
        // symbolic link), or the options file.
        const QString output = how == u"dot"_s        ? u"./"_s + in
                               : how == u"absolute"_s ? path(in)
                               : how == u"link"_s     ? u"link.vat"_s
                               : how == u"options"_s  ? options
                                                      : in;
        // pdf must refuse with exit 2 and "to plik wejściowy", leaving both the input and the
        // options file as they were.
        Run r = cli({u"pdf"_s, in, output, u"--options"_s, options});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(u"to plik wejściowy"_s), qPrintable(r.err));
        QCOMPARE(readAll(path(in)), before);
        QCOMPARE(readAll(options), QByteArray("[Wydruk]\r\nCheckWydrukNaOrg=0\r\n"));
        // The options row is left out for next, which is given no options file, so that path is no
        // input of it.
        if (how != u"options"_s) {
            // Even with --force, next must refuse an output that is its input.
            r = cli({u"next"_s, u"--force"_s, in, output});
            QCOMPARE(r.exitCode, 2);
            QCOMPARE(readAll(path(in)), before);
        }
    }

    // next writes over an existing file only when told to.
    void nextKeepsAnExistingFile()
    {
        const QString out = path(u"istniejaca.vat"_s);
        writeAll(out, "[dane]\r\n1_NIP=moja\r\n");
        // Without --force, next refuses an existing output, names the option and leaves the file
        // as it was. With --force it writes the new declaration, whose quarter reads 4.
        Run r = cli({u"next"_s, example(u"deklaracja-zwrot.vat"_s), out});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(u"--force"_s), qPrintable(r.err));
        QCOMPARE(readAll(out), QByteArray("[dane]\r\n1_NIP=moja\r\n"));
        r = cli({u"next"_s, u"--force"_s, example(u"deklaracja-zwrot.vat"_s), out});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(readAll(out).contains("4_Kwarta\xB3=4"));
    }

    // A failed write names the file and why, in Polish.
    void writeFailureSaysWhy_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("reason");
        QTest::newRow("pdf into a missing folder") << u"pdf"_s << u"brak/x.pdf"_s << u"Nie ma takiego folderu"_s;
        QTest::newRow("calc onto a folder") << u"calc"_s << u"folder"_s << u"To jest folder, a nie plik"_s;
        QTest::newRow("next into a missing folder") << u"next"_s << u"brak/x.vat"_s << u"Nie ma takiego folderu"_s;
    }
    void writeFailureSaysWhy()
    {
        QFETCH(QString, command);
        QFETCH(QString, output);
        QFETCH(QString, reason);
        // The folder lets the "calc onto a folder" row write onto a path that is a directory.
        QDir(m_dir.path()).mkpath(u"folder"_s);
        const Run r = cli({command, example(u"deklaracja-zwrot.vat"_s), path(output)});
        QCOMPARE(r.exitCode, 2);
        // The whole message is fixed: the tool's prefix, the quoted path, the reason and a full
        // stop.
        QCOMPARE(withoutQtNotes(r.err), u"lorqa-cli: nie można zapisać pliku „%1”: %2.\n"_s.arg(path(output), reason));
    }

    // pdf writes the PDF and reports what the checks found.
    void pdfReportsTheChecks_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("reported");
        QTest::newRow("by default") << QStringList() << true;
        QTest::newRow("--quiet") << QStringList{u"--quiet"_s} << false;
    }
    void pdfReportsTheChecks()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, reported);
        TDeklaracja d = validDeclaration();
        // Emptying p_6 and giving p_20 an amount with a decimal part makes two findings. pdf still
        // writes the PDF, but exits 1.
        d.setText(u"p_6"_s, QString());
        d.setText(u"p_20"_s, u"5000,50"_s);
        const QString in = path(u"bledna.vat"_s);
        ZapiszDeklaracje(d, in);
        const QString out = path(u"bledna.pdf"_s);
        QFile::remove(out);
        Run r = cli(QStringList{u"pdf"_s, in, out} + options);
        QCOMPARE(r.exitCode, 1);
        QVERIFY(readAll(out).startsWith("%PDF"));
        // The findings come on standard error in this order, and --quiet leaves standard error
        // empty.
        QCOMPARE(withoutQtNotes(r.err), reported ? u"Brak urzędu skarbowego\nPole 20: „5000,50” nie jest kwotą w pełnych złotych\n"_s
                                 : QString());

        // The many-file form lists them under the file.
        QDir(m_dir.path()).mkpath(u"pdfy"_s);
        // The many-file form writes into the folder and overwrites with --force. It prints each
        // file's findings indented under it on standard output, and the errors of one file still
        // make the exit 1.
        r = cli(QStringList{u"pdf"_s, u"--into"_s, path(u"pdfy"_s), u"--force"_s, in,
                            example(u"deklaracja-zwrot.vat"_s)} + options);
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.out.contains(u"    Brak urzędu skarbowego\n"_s), reported);
        QVERIFY(readAll(path(u"pdfy/bledna.pdf"_s)).startsWith("%PDF"));

        // Without errors the exit code is 0.
        r = cli({u"pdf"_s, example(u"deklaracja-zwrot.vat"_s), out});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(withoutQtNotes(r.err), QString());
    }
};

// The tests need no GUI of their own; only the child process started by the pdf command does.
QTEST_GUILESS_MAIN(CliTest)
#include "cli_test.moc"
