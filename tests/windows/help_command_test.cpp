/*
 * Table-driven tests of the help command lines. A line in the form "hh file::/page#anchor" is
 * parsed into a HelpRequest with file, page and anchor, and other lines are rejected. helpPageUrl
 * maps a request to a qrc URL under /help, or to an empty URL for something the program does not
 * ship. Separate tables map WinHelp context numbers and topic names to such command lines. No
 * window is needed, so the test runs without a GUI.
 */
#include "windows/help_topics.h"
#include "windows/help_launcher.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Needed so HelpRequest can be used as a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(HelpRequest)

class HelpCommandTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsCommandLines_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<HelpRequest>("request");
        // The target splits at "::/" into file and page, and the page splits at "#" into page and
        // anchor: "lorqa(12).chm", "dzialii_rozdzial4.htm", "5.".
        QTest::newRow("page and anchor")
            << u"hh lorqa(12).chm::/dzialii_rozdzial4.htm#5."_s
            << HelpRequest{u"lorqa(12).chm"_s, u"dzialii_rozdzial4.htm"_s, u"5."_s};
        // The anchor keeps every dot, including a trailing one, so "art.129." is taken whole.
        QTest::newRow("anchor with dots")
            << u"hh lorqa(12).chm::/dzialxii_rozdzial6.htm#art.129."_s
            << HelpRequest{u"lorqa(12).chm"_s, u"dzialxii_rozdzial6.htm"_s, u"art.129."_s};
        QTest::newRow("page without anchor")
            << u"hh lorqak(6).chm::/oprogramie.htm"_s
            << HelpRequest{u"lorqak(6).chm"_s, u"oprogramie.htm"_s, {}};
        // With no "::/", or nothing after it, the page and anchor stay empty and the viewer shows
        // the file's start page.
        QTest::newRow("bare file") << u"hh lorqa(12).chm"_s << HelpRequest{u"lorqa(12).chm"_s, {}, {}};
        QTest::newRow("empty page reference")
            << u"hh lorqa(12).chm::/"_s << HelpRequest{u"lorqa(12).chm"_s, {}, {}};
        // Spaces and tabs around and between program and target must not count.
        QTest::newRow("blanks around")
            << u"  hh \t lorqa(12).chm::/dzialvii.htm#ustawa_o_podatku  "_s
            << HelpRequest{u"lorqa(12).chm"_s, u"dzialvii.htm"_s, u"ustawa_o_podatku"_s};
        // The program name must match regardless of letter case, with or without ".exe" and with
        // or without a folder in front of it.
        QTest::newRow("program with extension and capitals")
            << u"HH.EXE lorqa(12).chm::/dzialvii.htm"_s
            << HelpRequest{u"lorqa(12).chm"_s, u"dzialvii.htm"_s, {}};
        QTest::newRow("program with a folder")
            << u"C:\\Windows\\hh.exe lorqa(12).chm"_s << HelpRequest{u"lorqa(12).chm"_s, {}, {}};
        QTest::newRow("quoted target")
            << u"hh \"lorqa(12).chm::/dzialvii.htm#ustawa_o_podatku\""_s
            << HelpRequest{u"lorqa(12).chm"_s, u"dzialvii.htm"_s, u"ustawa_o_podatku"_s};
        // Only the file name is kept from a path, even one with a space in it, so the space does
        // not split the target.
        QTest::newRow("file with a folder")
            << u"hh C:\\Program Files\\Lorqa\\lorqa(12).chm::/dzialvii.htm"_s
            << HelpRequest{u"lorqa(12).chm"_s, u"dzialvii.htm"_s, {}};
        // The "mk:@MSITStore:" prefix must be dropped, leaving the file name.
        QTest::newRow("long address form")
            << u"hh mk:@MSITStore:lorqak(6).chm::/oprogramie.htm"_s
            << HelpRequest{u"lorqak(6).chm"_s, u"oprogramie.htm"_s, {}};
    }
    void readsCommandLines()
    {
        QFETCH(QString, commandLine);
        QFETCH(HelpRequest, request);
        // Each of the three fields is compared separately so a failure names the one that differs.
        const std::optional<HelpRequest> read = parseHelpCommand(commandLine);
        QVERIFY(read.has_value());
        QCOMPARE(read->file, request.file);
        QCOMPARE(read->page, request.page);
        QCOMPARE(read->anchor, request.anchor);
    }

    // Lines that must give no request: nothing or only blanks, no target, another program, a
    // program name run into the file name, or a page with no file before it.
    void rejectsOtherLines_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << u"   "_s;
        QTest::newRow("program alone") << u"hh"_s;
        QTest::newRow("another program") << u"notepad lorqa(12).chm"_s;
        QTest::newRow("program name glued to the file") << u"hhlorqa(12).chm::/dzialvii.htm"_s;
        QTest::newRow("no file before the page") << u"hh ::/dzialvii.htm#ustawa_o_podatku"_s;
    }
    void rejectsOtherLines()
    {
        QFETCH(QString, commandLine);
        QVERIFY(!parseHelpCommand(commandLine).has_value());
    }

    void findsOurPages_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("url");
        QTest::newRow("article page")
            << u"hh lorqa(12).chm::/dzialxii_rozdzial6.htm#art.129."_s
            << u"qrc:/help/lorqa(12).chm/dzialxii_rozdzial6.htm#art.129."_s;
        QTest::newRow("start page of the articles")
            << u"hh lorqa(12).chm"_s << u"qrc:/help/lorqa(12).chm/index.htm"_s;
        QTest::newRow("start page of the explanations")
            << u"hh lorqak(6).chm"_s << u"qrc:/help/lorqak(6).chm/index.htm"_s;
        // The Windows viewer does not mind letter case in file and page names.
        QTest::newRow("other letter case")
            << u"hh LORQAK(6).CHM::/OProgramie.HTM"_s << u"qrc:/help/lorqak(6).chm/oprogramie.htm"_s;
    }
    void findsOurPages()
    {
        QFETCH(QString, commandLine);
        QFETCH(QString, url);
        // Every row here parses, so the optional is dereferenced directly.
        QCOMPARE(helpPageUrl(*parseHelpCommand(commandLine)), QUrl(url));
    }

    // These lines parse, but nothing we ship answers them: an unknown file, an unknown page, a
    // page of the other file, a path climbing out with "..", a subfolder, ".." as the file, or "."
    // as the page.
    void findsNothingElse_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::newRow("unknown file") << u"hh lorqa(11).chm::/dzialvii.htm"_s;
        QTest::newRow("unknown page") << u"hh lorqa(12).chm::/dzialxx.htm#1."_s;
        QTest::newRow("page of the other file") << u"hh lorqak(6).chm::/dzialvii.htm"_s;
        QTest::newRow("page outside the file") << u"hh lorqa(12).chm::/../../splash.svg"_s;
        QTest::newRow("page in a subfolder") << u"hh lorqa(12).chm::/x/dzialvii.htm"_s;
        QTest::newRow("the help folder itself") << u"hh ..::/splash.svg"_s;
        QTest::newRow("a folder, not a file") << u"hh lorqa(12).chm::/."_s;
    }
    void findsNothingElse()
    {
        QFETCH(QString, commandLine);
        const std::optional<HelpRequest> request = parseHelpCommand(commandLine);
        QVERIFY(request.has_value());
        QVERIFY(helpPageUrl(*request).isEmpty());
    }

    // Known context numbers give full command lines; 92 and 21 give only the file, i.e. its start
    // page. 0 and an unknown number give an empty string.
    void mapsWinHelpRequests_data()
    {
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("command");
        QTest::newRow("129") << 129 << u"hh lorqa(12).chm::/dzialxii_rozdzial6.htm#art.129."_s;
        QTest::newRow("33") << 33 << u"hh lorqa(12).chm::/dzialvii.htm#ustawa_o_podatku"_s;
        QTest::newRow("1034") << 1034 << u"hh lorqa(12).chm::/dzialx_rozdzial4.htm#4."_s;
        QTest::newRow("7") << 7 << u"hh lorqa(12).chm::/dzialxii_rozdzial8.htm#art.136"_s;
        QTest::newRow("fields: start page") << 92 << u"hh lorqa(12).chm"_s;
        QTest::newRow("first page's button: start page") << 21 << u"hh lorqa(12).chm"_s;
        QTest::newRow("no context") << 0 << QString();
        QTest::newRow("unknown context") << 3 << QString();
    }
    void mapsWinHelpRequests()
    {
        QFETCH(int, context);
        QFETCH(QString, command);
        QCOMPARE(helpCommandForContext(context), command);
    }

    // Topic names are matched regardless of letter case, so "OPROGRAMIE" finds the same page; an
    // unknown topic gives an empty string.
    void mapsWinHelpTopics_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("command");
        QTest::newRow("Objasnienia")
            << u"Objasnienia"_s << u"hh lorqak(6).chm::/objasnienia_naglowek.htm"_s;
        QTest::newRow("Ustawaopodatkuodtowarowi")
            << u"Ustawaopodatkuodtowarowi"_s << u"hh lorqak(6).chm::/ustawaopodatkuodtowarowi.htm"_s;
        QTest::newRow("Oprogramie") << u"Oprogramie"_s << u"hh lorqak(6).chm::/oprogramie.htm"_s;
        QTest::newRow("letter case") << u"OPROGRAMIE"_s << u"hh lorqak(6).chm::/oprogramie.htm"_s;
        QTest::newRow("unknown") << u"Spis"_s << QString();
    }
    void mapsWinHelpTopics()
    {
        QFETCH(QString, topic);
        QFETCH(QString, command);
        QCOMPARE(helpCommandForTopic(topic), command);
    }
};

QTEST_GUILESS_MAIN(HelpCommandTest)
#include "help_command_test.moc"
