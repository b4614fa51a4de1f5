/*
 * Tests IniDocument directly on bytes. fromBytes parses a byte array; value, text and number look
 * entries up; setValue edits; and toBytes serialises. load reads from disk under a size limit.
 * Most slots are data driven: the _data slot lists input bytes with what should come out, and the
 * matching slot fetches a row and runs one lookup or edit. The rows fix reading of Windows-1250 or
 * UTF-8 with any line ends and any case in names, and writing in Windows-1250 with CR LF ends.
 */
#include "declaration/errors.h"
#include "files/ini_document.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class IniDocumentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsValues_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value"); // "<none>" for missing
        // A shared file with one value padded by blanks, used by the rows on trimming, case and
        // missing entries.
        const QByteArray base = "[dane]\r\n1_NIP=123\r\n9_Nazwa=  Firma  \r\n";
        QTest::newRow("plain") << base << u"dane"_s << u"1_NIP"_s << u"123"_s;
        QTest::newRow("blanks dropped") << base << u"dane"_s << u"9_Nazwa"_s << u"Firma"_s;
        QTest::newRow("section case") << base << u"DANE"_s << u"1_NIP"_s << u"123"_s;
        QTest::newRow("key case") << base << u"dane"_s << u"1_nip"_s << u"123"_s;
        QTest::newRow("missing key") << base << u"dane"_s << u"6_US"_s << u"<none>"_s;
        QTest::newRow("missing section") << base << u"liczby"_s << u"1_NIP"_s << u"<none>"_s;
        // Matching quotes are removed after trimming, and the blanks inside them are kept.
        // Mismatched or lone quotes stay part of the text.
        QTest::newRow("double quotes") << QByteArray("[a]\r\nk=\"  x \"\r\n") << u"a"_s << u"k"_s << u"  x "_s;
        QTest::newRow("single quotes") << QByteArray("[a]\r\nk='x'\r\n") << u"a"_s << u"k"_s << u"x"_s;
        QTest::newRow("quotes that do not match") << QByteArray("[a]\r\nk=\"x'\r\n") << u"a"_s << u"k"_s << u"\"x'"_s;
        QTest::newRow("a lone quote") << QByteArray("[a]\r\nk=\"\r\n") << u"a"_s << u"k"_s << u"\""_s;
        QTest::newRow("blanks around key and section")
            << QByteArray("  [ a ]  \r\n  k  =v\r\n") << u"a"_s << u"k"_s << u"v"_s;
        // A lone LF ends a line, and the last line needs no ending at all.
        QTest::newRow("LF line ends") << QByteArray("[a]\nk=v\nm=w") << u"a"_s << u"m"_s << u"w"_s;
        QTest::newRow("UTF-8 byte-order mark") << QByteArray("\xEF\xBB\xBF[a]\r\nk=v\r\n") << u"a"_s << u"k"_s << u"v"_s;
        // When a section name repeats in any case, only the first copy is read, even for keys that
        // appear only in a later copy.
        QTest::newRow("first duplicate section counts")
            << QByteArray("[a]\r\nk=1\r\n[A]\r\nk=2\r\nm=3\r\n") << u"a"_s << u"k"_s << u"1"_s;
        QTest::newRow("second duplicate section is not read")
            << QByteArray("[a]\r\nk=1\r\n[A]\r\nm=3\r\n") << u"a"_s << u"m"_s << u"<none>"_s;
        QTest::newRow("first duplicate key counts")
            << QByteArray("[a]\r\nk=1\r\nK=2\r\n") << u"a"_s << u"k"_s << u"1"_s;
        QTest::newRow("lines without =") << QByteArray("[a]\r\nrubbish\r\nk=v\r\n") << u"a"_s << u"k"_s << u"v"_s;
        // Bytes that are not UTF-8 decode as Windows-1250. Key 4_KWARTAŁ shows that
        // case-insensitive matching also covers Polish letters.
        QTest::newRow("Windows-1250 letters")
            << QByteArray("[dane]\r\n4_Kwarta\xB3=3\r\nx=\xA3\xF3\xBF\r\n") << u"dane"_s << u"x"_s << u"Łóż"_s;
        QTest::newRow("Polish key, other case")
            << QByteArray("[dane]\r\n4_Kwarta\xB3=3\r\n") << u"dane"_s << u"4_KWARTAŁ"_s << u"3"_s;
        // The file is decoded at once and cut into lines where its bytes are.
        const QByteArray mixed = "[a]\r\np=\xA3\xF3" "d\x9F\nq=x\ry\r\r\nr=\xB9\r\ns=\xE6\r";
        QTest::newRow("letters, line after LF") << mixed << u"a"_s << u"q"_s << u"x\ry"_s;
        QTest::newRow("letters, line after CR CR LF") << mixed << u"a"_s << u"r"_s << u"ą"_s;
        QTest::newRow("letters, last line ending in CR") << mixed << u"a"_s << u"s"_s << u"ć"_s;
        QTest::newRow("letters, before LF") << mixed << u"a"_s << u"p"_s << u"Łódź"_s;
        // A file saved in UTF-8 by a text editor, with or without the mark.
        QTest::newRow("UTF-8 letters")
            << QByteArray("[dane]\r\nx=\xC5\x81\xC3\xB3\xC5\xBC\r\n") << u"dane"_s << u"x"_s << u"Łóż"_s;
        QTest::newRow("UTF-8 key") << QByteArray("[dane]\n4_Kwarta\xC5\x82=3\n") << u"dane"_s
                                   << u"4_Kwartał"_s << u"3"_s;
        QTest::newRow("UTF-8 with its mark")
            << QByteArray("\xEF\xBB\xBF[dane]\r\nx=Urz\xC4\x85""d\r\n") << u"dane"_s << u"x"_s << u"Urząd"_s;
        // One invalid UTF-8 sequence is enough to make the whole file decode as Windows-1250.
        QTest::newRow("not valid UTF-8 is Windows-1250")
            << QByteArray("[dane]\r\nx=\xB3\xF3""d\x9F\r\n") << u"dane"_s << u"x"_s << u"łódź"_s;
        // Only the first = separates the key from the value.
        QTest::newRow("value with =") << QByteArray("[a]\r\nk=a=b\r\n") << u"a"_s << u"k"_s << u"a=b"_s;
        // Keys before any section header belong to no section, so they are not found under a.
        QTest::newRow("key before any section") << QByteArray("k=v\r\n[a]\r\n") << u"a"_s << u"k"_s << u"<none>"_s;
        // Zero and high bytes, kept by the explicit length of 10, must parse without throwing and
        // yield no entry.
        QTest::newRow("binary") << QByteArray("\x00\x01\xFF[\x00]=\x81\x83", 10) << u"a"_s << u"k"_s << u"<none>"_s;
    }
    void readsValues()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const auto got = IniDocument::fromBytes(file).value(section, key);
        QCOMPARE(got.value_or(u"<none>"_s), value);
    }

    void cutsLongValues()
    {
        // A value of 3000 characters is cut to 2047 when read with text.
        const QByteArray file = "[a]\r\nk=" + QByteArray(3000, 'x') + "\r\n";
        QCOMPARE(IniDocument::fromBytes(file).text(u"a"_s, u"k"_s).size(), 2047);
    }

    void readsALongLine()
    {
        // A line of 10 MiB with no ending, placed after the entries, must not stop the earlier key
        // from being read.
        const QByteArray file = "[a]\r\nk=v\r\n" + QByteArray(10 * 1024 * 1024, 'z');
        QCOMPARE(IniDocument::fromBytes(file).text(u"a"_s, u"k"_s), u"v"_s);
    }

    // Whatever the bytes, reading and writing do not crash, and a value
    // written reads back.
    void survivesRandomBytes()
    {
        // The fixed seed 1250 makes all 3000 rounds repeatable. About a quarter of the bytes are
        // fully random, and the rest come from INI syntax, encoding bytes and name fragments.
        QRandomGenerator random(1250);
        const char alphabet[] = "[]=\"' \r\n\t\xB3\xEF\xBB\xBF\x00\x81$0xaZ-dane";
        for (int round = 0; round < 3000; ++round) {
            QByteArray bytes;
            const int size = random.bounded(200);
            for (int i = 0; i < size; ++i)
                bytes += random.bounded(4) == 0 ? char(random.bounded(256))
                                                : alphabet[random.bounded(int(sizeof alphabet) - 1)];
            IniDocument doc = IniDocument::fromBytes(bytes);
            (void)doc.value(u"dane"_s, u"1_NIP"_s);
            (void)doc.number(u"Dane"_s, u"=0x"_s, 0);
            // Whatever the parser made of the bytes, writing a value and parsing the output must
            // give that value back.
            doc.setValue(u"dane"_s, u"1_NIP"_s, u"ż"_s);
            const IniDocument again = IniDocument::fromBytes(doc.toBytes());
            QCOMPARE(again.text(u"dane"_s, u"1_NIP"_s), u"ż"_s);
        }
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<qint64>("number");
        // Accepted forms are an optional sign followed by decimal digits, 0x or 0X hex, or $ hex,
        // across the full qint64 range. Anything else gives the default, 99: empty, letters,
        // trailing letters, a comma, overflow past the qint64 maximum, or a prefix with no digits.
        QTest::newRow("decimal") << u"12"_s << qint64(12);
        QTest::newRow("negative") << u"-1"_s << qint64(-1);
        QTest::newRow("plus") << u"+7"_s << qint64(7);
        QTest::newRow("0x") << u"0x10"_s << qint64(16);
        QTest::newRow("0X") << u"0XfF"_s << qint64(255);
        QTest::newRow("dollar") << u"$A"_s << qint64(10);
        // The qint64 minimum parses even though its magnitude is one above the maximum.
        QTest::newRow("64-bit") << u"-9223372036854775808"_s << std::numeric_limits<qint64>::min();
        QTest::newRow("empty is the default") << QString() << qint64(99);
        QTest::newRow("letters") << u"abc"_s << qint64(99);
        QTest::newRow("trailing letters") << u"12abc"_s << qint64(99);
        QTest::newRow("decimal comma") << u"1,5"_s << qint64(99);
        QTest::newRow("out of range") << u"9223372036854775808"_s << qint64(99);
        QTest::newRow("prefix alone") << u"0x"_s << qint64(99);
    }
    void numbers()
    {
        QFETCH(QString, value);
        QFETCH(qint64, number);
        const QByteArray file = "[a]\r\nk=" + value.toLatin1() + "\r\n";
        QCOMPARE(IniDocument::fromBytes(file).number(u"a"_s, u"k"_s, 99), number);
    }

    void writes_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        // An empty document gets the section and the key created.
        QTest::newRow("new file") << QByteArray() << u"dane"_s << u"1_NIP"_s << u"1"_s
                                  << QByteArray("[dane]\r\n1_NIP=1\r\n");
        QTest::newRow("replaced in place, other case")
            << QByteArray("[DANE]\r\nA=1\r\n1_nip=old\r\nB=2\r\n") << u"dane"_s << u"1_NIP"_s << u"new"_s
            << QByteArray("[DANE]\r\nA=1\r\n1_NIP=new\r\nB=2\r\n");
        // A new key goes after the last key of its section, before the blank line that closes it.
        QTest::newRow("added at the end of its section")
            << QByteArray("[dane]\r\nA=1\r\n\r\n[liczby]\r\n20=5\r\n") << u"dane"_s << u"63"_s << u"0"_s
            << QByteArray("[dane]\r\nA=1\r\n63=0\r\n\r\n[liczby]\r\n20=5\r\n");
        // A null value is written as nothing after the =.
        QTest::newRow("missing section appended")
            << QByteArray("[x]\r\ny=z\r\n") << u"liczby"_s << u"20"_s << QString()
            << QByteArray("[x]\r\ny=z\r\n[liczby]\r\n20=\r\n");
        QTest::newRow("first of duplicate keys replaced")
            << QByteArray("[a]\r\nk=1\r\nk=2\r\n") << u"a"_s << u"k"_s << u"3"_s
            << QByteArray("[a]\r\nk=3\r\nk=2\r\n");
        // Lines the edit does not touch keep their bytes, even a comment that is not valid text,
        // but every line end becomes CR LF. ż is written as one Windows-1250 byte.
        QTest::newRow("other lines kept byte for byte, line ends made CR LF")
            << QByteArray("; note \x81\r\n[a]\nstray\nk=1\n") << u"a"_s << u"k"_s << u"ż"_s
            << QByteArray("; note \x81\r\n[a]\r\nstray\r\nk=\xBF\r\n");
        QTest::newRow("file without a final line end")
            << QByteArray("[a]\r\nk=1") << u"a"_s << u"m"_s << u"2"_s
            << QByteArray("[a]\r\nk=1\r\nm=2\r\n");
        // A UTF-8 input is re-encoded as a whole. The byte-order mark is dropped, the letters
        // become Windows-1250 bytes, and a character with no Windows-1250 form becomes ?.
        QTest::newRow("a UTF-8 file is saved whole in Windows-1250, without the mark")
            << QByteArray("\xEF\xBB\xBF[dane]\n; zak\xC5\x82""ad \xE2\x86\x92\n6_US=Urz\xC4\x85""d\n")
            << u"dane"_s << u"4_Kwartał"_s << u"3"_s
            << QByteArray("[dane]\r\n; zak\xB3""ad ?\r\n6_US=Urz\xB9""d\r\n4_Kwarta\xB3=3\r\n");
        // A key read from UTF-8 matches the same key given in Unicode, so it is replaced in place
        // and not appended a second time.
        QTest::newRow("a UTF-8 key is found, not added again")
            << QByteArray("[dane]\r\n4_Kwarta\xC5\x82=1\r\n") << u"dane"_s << u"4_Kwartał"_s << u"3"_s
            << QByteArray("[dane]\r\n4_Kwarta\xB3=3\r\n");
        QTest::newRow("Polish key written in Windows-1250")
            << QByteArray() << u"dane"_s << u"4_Kwartał"_s << u"3"_s
            << QByteArray("[dane]\r\n4_Kwarta\xB3=3\r\n");
    }
    void writes()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        IniDocument doc = IniDocument::fromBytes(before);
        doc.setValue(section, key, value);
        QCOMPARE(doc.toBytes(), after);
    }

    void encodable_data()
    {
        // A text is encodable when every character has a Windows-1250 form and it has no CR or LF,
        // either of which would split the line.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::newRow("Polish letters") << u"ĄĆĘŁŃÓŚŹŻąćęłńóśźż"_s << true;
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("plain ASCII") << u"ul. Prosta 12/3"_s << true;
        QTest::newRow("Cyrillic") << u"Жук"_s << false;
        QTest::newRow("emoji") << u"Firma 😀"_s << false;
        QTest::newRow("line break") << u"a\nb"_s << false;
        QTest::newRow("carriage return") << u"a\rb"_s << false;
    }
    void encodable()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QCOMPARE(IniDocument::encodable(text), ok);
    }

    void refusesAFileOverTheLimit()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"big.vat"_s);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // resize creates a file of MaxFileSize + 1 bytes without writing any data. The error must
        // name the 16 MiB limit.
        QVERIFY(f.resize(IniDocument::MaxFileSize + 1));
        f.close();
        try {
            IniDocument::load(path, IniDocument::IfMissing::Fail);
            QFAIL("no error");
        } catch (const LorqaError &e) {
            QVERIFY(e.message().contains(u"16 MiB"_s));
        }
    }

    // For a missing path, IfMissing::Empty gives an empty document with no entries, while Fail
    // throws LorqaError.
    void missingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"none.vat"_s);
        QVERIFY(!IniDocument::load(path, IniDocument::IfMissing::Empty).value(u"a"_s, u"k"_s));
        QVERIFY_THROWS_EXCEPTION(LorqaError, IniDocument::load(path, IniDocument::IfMissing::Fail));
    }
};

// Runs the slots without a QApplication object. The moc include compiles the Q_OBJECT code for
// this file.
QTEST_APPLESS_MAIN(IniDocumentTest)
#include "ini_document_test.moc"
