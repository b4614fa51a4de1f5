/*
 * Checks how a declaration's free-text justification travels. ZapiszDeklaracje writes it into the
 * declaration file as its own section of numbered lines, and WczytajDeklaracje reads it back. The
 * declaration object copies, resets and signals it like any other position. The section must leave
 * the other keys and foreign sections exactly as they were. The checks add a warning, never an
 * error, when a correction has no justification.
 */
#include "declaration/checks.h"
#include "declaration/declaration.h"
#include "declaration/errors.h"
#include "declaration/justification.h"
#include "files/declaration_file.h"
#include "files/ini_document.h"
#include "support/test_files.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds a minimal correction: a NIP in p_1, index 1 in p_7 (the purpose the warning test treats
// as a correction) and the given text. An empty text means no section is written.
TDeklaracja correction(const QString &justification)
{
    TDeklaracja d;
    d.setText(u"p_1"_s, u"1234563218"_s);
    d.setIndex(u"p_7"_s, 1);
    d.setText(JustificationName, justification);
    return d;
}

// The file's lines outside the justification's section.
QByteArray withoutJustification(QByteArray bytes)
{
    const qsizetype at = bytes.indexOf("[uzasadnienie]");
    if (at < 0)
        return bytes;
    // The search starts at the section's own header, so it finds the next header. The +2 skips the
    // CRLF so the following section keeps its "[". Example:
    // "A\r\n[uzasadnienie]\r\nx=1\r\n[b]\r\n" becomes "A\r\n[b]\r\n". With no later section,
    // everything from the header on is dropped.
    const qsizetype next = bytes.indexOf("\r\n[", at);
    return bytes.left(at) + (next < 0 ? QByteArray() : bytes.mid(next + 2));
}

} // namespace

class JustificationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("one line") << u"Pomyłka w kwocie podatku"_s;
        QTest::newRow("Polish letters, many lines")
            << u"Zażółć gęślą jaźń.\nŻÓŁĆ GĘŚLĄ JAŹŃ.\nOstatni wiersz"_s;
        QTest::newRow("empty lines kept") << u"Pierwszy\n\n\nCzwarty\n"_s;
        QTest::newRow("blanks at the ends") << u"  wcięty\nz blankiem na końcu  "_s;
        QTest::newRow("quotes and equals") << u"\"cały w cudzysłowie\"\n'pojedyncze'\na=b; [sekcja]"_s;
        // Exactly JustificationMaxLength letters must come back unshortened.
        QTest::newRow("the longest") << QString(JustificationMaxLength, u'ż');
    }
    void roundTrip()
    {
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"k.vat"_s);
        // Each row writes a fresh file and reads it into a new document, so the comparison sees
        // only what went through the file. p_7 is checked to show the section did not disturb the
        // other keys.
        ZapiszDeklaracje(correction(text), path);
        TDeklaracja read;
        WczytajDeklaracje(read, path);
        QCOMPARE(read.text(JustificationName), text);
        QCOMPARE(read.index(u"p_7"_s), 1);
    }

    void lineEndsOfEveryKindComeBackAsNewLines()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"k.vat"_s);
        // CRLF, a lone CR and the two Unicode separators each count as one line end, so this
        // five-line text reads back joined by plain \n.
        ZapiszDeklaracje(correction(u"a\r\nb\rc\u2029d\u2028e"_s), path);
        TDeklaracja read;
        WczytajDeklaracje(read, path);
        QCOMPARE(read.text(JustificationName), u"a\nb\nc\nd\ne"_s);
        // Nothing of a line end reaches a line of the file.
        const QByteArray bytes = readAll(path);
        // Each line is a separate key, so no CR or LF from the text may land inside a value. A
        // doubled CR or LF would show one had.
        QVERIFY(!bytes.contains("\r\r") && !bytes.contains("\n\n"));
    }

    // The described keys are written as before: only the new section differs.
    void describedKeysUnchanged()
    {
        QTemporaryDir dir;
        const QString plain = dir.filePath(u"plain.vat"_s), with = dir.filePath(u"with.vat"_s);
        // An empty justification writes no section at all, so this file serves as the baseline.
        ZapiszDeklaracje(correction({}), plain);
        ZapiszDeklaracje(correction(u"Powód\nkorekty"_s), with);
        QVERIFY(!readAll(plain).contains("[uzasadnienie]"));
        // The section holds the count wierszy, then wiersz1..N, each value quoted and CRLF-ended,
        // with the text in the single-byte code page. The literal is split after \xF3 because a
        // C++ hex escape would otherwise swallow the following d.
        QVERIFY(readAll(with).contains("[uzasadnienie]\r\nwierszy=2\r\nwiersz1=\"Pow\xF3" "d\"\r\n"
                                       "wiersz2=\"korekty\"\r\n"));
        // Cutting the section out must give exactly the baseline bytes: the same keys in the same
        // order.
        QCOMPARE(withoutJustification(readAll(with)), readAll(plain));
    }

    // An older program's file: read whole, saved with its own sections kept.
    void olderFileKeepsItsSections()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"old.vat"_s);
        // Written as raw bytes, so the foreign section's value is in the code page rather than
        // UTF-8. It must survive both saves unchanged.
        writeAll(path, "[dane]\r\n1_NIP=1234563218\r\n7_CelZlozenia=1\r\n[liczby]\r\n20=100\r\n"
                       "[inny]\r\nklucz=warto\xB6\xE6\r\n");
        TDeklaracja d;
        WczytajDeklaracje(d, path);
        // A file without the section reads as an empty justification.
        QCOMPARE(d.text(JustificationName), QString());
        d.setText(JustificationName, u"Dopisane"_s);
        ZapiszDeklaracje(d, path);
        const QByteArray bytes = readAll(path);
        QVERIFY(bytes.contains("[inny]\r\nklucz=warto\xB6\xE6\r\n"));
        QVERIFY(bytes.contains("20=100\r\n"));

        // Cleared, the section goes, and nothing else with it.
        d.setText(JustificationName, QString());
        // Saving with an empty text removes the section from an existing file.
        ZapiszDeklaracje(d, path);
        QVERIFY(!readAll(path).contains("uzasadnienie"));
        QVERIFY(readAll(path).contains("[inny]\r\nklucz=warto\xB6\xE6\r\n"));
        TDeklaracja again;
        again.setText(JustificationName, u"stary tekst"_s);
        // Reading replaces the text already in the document, so a file without the section clears
        // it rather than leaving it stale.
        WczytajDeklaracje(again, path);
        QCOMPARE(again.text(JustificationName), QString());
    }

    void fewerLinesLeaveNoneBehind()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"k.vat"_s);
        ZapiszDeklaracje(correction(u"1\n2\n3\n4"_s), path);
        // Four lines, then one: the keys wiersz2..wiersz4 from the first save must be removed, not
        // left for a later read.
        ZapiszDeklaracje(correction(u"jeden"_s), path);
        QVERIFY(!readAll(path).contains("wiersz2"));
        TDeklaracja read;
        WczytajDeklaracje(read, path);
        QCOMPARE(read.text(JustificationName), u"jeden"_s);
    }

    void textOutsideTheCodePageIsRefusedAndNothingWritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"k.vat"_s);
        ZapiszDeklaracje(correction(u"pierwsza wersja"_s), path);
        const QByteArray before = readAll(path);
        try {
            // The euro sign and Cyrillic letters have no byte in the code page, so the save throws
            // with a message naming the justification.
            ZapiszDeklaracje(correction(u"cena w €uro\nи кириллица"_s), path);
            QFAIL("a letter outside Windows-1250 was written");
        } catch (const LorqaError &e) {
            QVERIFY(e.message().contains(u"uzasadnienie"_s));
        }
        // The failed save leaves the earlier file byte for byte, so the check runs before anything
        // is written.
        QCOMPARE(readAll(path), before);
    }

    // A damaged count reads what there is, and a huge one does not run away.
    void damagedSectionReads_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QString>("expected");
        // Without wierszy no line is read even though wiersz1 is there: the count alone decides
        // which keys are looked up.
        QTest::newRow("count missing") << QByteArray("wiersz1=\"a\"\r\n") << QString();
        QTest::newRow("count not a number") << QByteArray("wierszy=x\r\nwiersz1=\"a\"\r\n") << QString();
        // A wiersz2 missing within the count reads as an empty line, so "a", "" and "c" give
        // a\n\nc. Unquoted values are read too.
        QTest::newRow("a line missing") << QByteArray("wierszy=3\r\nwiersz1=a\r\nwiersz3=c\r\n") << u"a\n\nc"_s;
        QTest::newRow("negative") << QByteArray("wierszy=-5\r\n") << QString();
        // The count is capped. Only wiersz1 exists, and the lines after it up to the cap read as
        // empty, giving "a" followed by JustificationMaxLength newlines.
        QTest::newRow("huge") << QByteArray("wierszy=999999999999\r\nwiersz1=a\r\n")
                              << u"a"_s + QString(JustificationMaxLength, u'\n');
    }
    void damagedSectionReads()
    {
        QFETCH(QByteArray, section);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"k.vat"_s);
        // Each row follows a minimal [dane] section, so only the justification section varies.
        writeAll(path, "[dane]\r\n7_CelZlozenia=1\r\n[uzasadnienie]\r\n" + section);
        TDeklaracja d;
        WczytajDeklaracje(d, path);
        QCOMPARE(d.text(JustificationName), expected);
    }

    // The document carries it as it carries a position: the wizard's hand-over,
    // a copy, a new declaration.
    void documentCarriesIt()
    {
        TDeklaracja source = correction(u"Powód"_s);
        TDeklaracja target;
        target.setModified(false);
        // The spy is attached before takePositions, so the signal carrying the justification's
        // name is caught.
        QSignalSpy changes(&target, &TDeklaracja::positionChanged);
        target.takePositions(source);
        QCOMPARE(target.text(JustificationName), u"Powód"_s);
        // Taking positions must mark the target modified, which it was not before.
        QVERIFY(changes.contains(QVariantList{JustificationName}));
        QVERIFY(target.isModified());

        // The copy constructor, copyPositions and resetPositions must each handle the text as they
        // handle other positions.
        QCOMPARE(TDeklaracja(source).text(JustificationName), u"Powód"_s);
        TDeklaracja copied;
        copyPositions(source, copied);
        QCOMPARE(copied.text(JustificationName), u"Powód"_s);

        target.resetPositions();
        QCOMPARE(target.text(JustificationName), QString());

        // Setting the same text again is no change.
        changes.clear();
        source.setText(JustificationName, u"Powód"_s);
        // The spy starts after the first setText, so it sees only the repeat, which must emit
        // nothing.
        QSignalSpy sourceChanges(&source, &TDeklaracja::positionChanged);
        source.setText(JustificationName, u"Powód"_s);
        QCOMPARE(sourceChanges.size(), 0);
    }

    void warning_data()
    {
        QTest::addColumn<int>("purpose");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("warned");
        // Purpose 1 is a correction and 0 a filing. Blanks and tabs alone count as no
        // justification.
        QTest::newRow("correction without") << 1 << QString() << true;
        QTest::newRow("correction with blanks only") << 1 << u"  \n\t "_s << true;
        QTest::newRow("correction with one") << 1 << u"Powód"_s << false;
        QTest::newRow("filing without") << 0 << QString() << false;
        QTest::newRow("filing with a text left over") << 0 << u"Powód"_s << false;
    }
    void warning()
    {
        QFETCH(int, purpose);
        QFETCH(QString, text);
        QFETCH(bool, warned);
        TDeklaracja d = correction(text);
        d.setIndex(u"p_7"_s, purpose);
        // Filling p_25 alone draws a warning about fields 25 and 26, which must come before the
        // justification warning.
        d.setText(u"p_25"_s, u"100"_s); // a pair warning that comes first

        // The justification warning goes to warnings only, and it is appended last.
        const CheckFindings found = checkFindings(d);
        QCOMPARE(found.warnings.contains(CorrectionWithoutJustification), warned);
        QVERIFY(!found.errors.contains(CorrectionWithoutJustification));
        if (warned) {
            QCOMPARE(found.warnings.last(), CorrectionWithoutJustification);
            QVERIFY(found.warnings.first().startsWith(u"Pola 25 i 26"_s));
            QVERIFY(CorrectionWithoutJustification.startsWith(u"Korekta"_s));
            QVERIFY(CorrectionWithoutJustification.contains(u"art. 81"_s));
        }
        // A warning only: it finds no error by itself.
        QStringList lines;
        // SprawdzDeklaracje lists warnings in lines too. Only that listing is compared, and the
        // returned flag is ignored.
        const bool errorFound = SprawdzDeklaracje(d, lines);
        QCOMPARE(lines.contains(CorrectionWithoutJustification), warned);
        Q_UNUSED(errorFound);
    }
};

QTEST_GUILESS_MAIN(JustificationTest)
#include "justification_test.moc"
