/*
 * Checks two label helpers. withMnemonics puts an ampersand before one letter of each text in a
 * list, avoiding letters that other texts or the `taken` string already claim.
 * keepShortWordsWithNext joins each one-letter word to the word after it. Each check has a _data
 * slot that fills rows, and a matching slot that fetches each row and compares.
 */
#include "windows/mnemonics.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class MnemonicsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Traced rows: in "no letter left", Tak takes T, Ta takes a and Tk takes k, so ka finds both
    // its letters used and stays bare. In "an earlier text gives way", "a" has only a, so "ab"
    // falls back to b. With taken "ad", the D and a of Dalej are barred, so l is marked.
    void letters_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("first letters") << QStringList{u"Plik"_s, u"Widok"_s} << QString()
                                       << QStringList{u"&Plik"_s, u"&Widok"_s};
        QTest::newRow("a word's first letter before others")
            << QStringList{u"Podatek należny"_s, u"Podatek naliczony"_s} << QString()
            << QStringList{u"&Podatek należny"_s, u"Podatek &naliczony"_s};
        QTest::newRow("letters taken outside") << QStringList{u"Dalej >"_s} << u"ad"_s
                                               << QStringList{u"Da&lej >"_s};
        QTest::newRow("a given letter is kept") << QStringList{u"Opcje"_s, u"&Otwórz"_s} << QString()
                                                << QStringList{u"O&pcje"_s, u"&Otwórz"_s};
        QTest::newRow("an earlier text gives way") << QStringList{u"ab"_s, u"a"_s} << QString()
                                                   << QStringList{u"a&b"_s, u"&a"_s};
        QTest::newRow("no letter left") << QStringList{u"Tak"_s, u"Ta"_s, u"Tk"_s, u"ka"_s} << QString()
                                        << QStringList{u"&Tak"_s, u"T&a"_s, u"T&k"_s, u"ka"_s};
        QTest::newRow("only a to z") << QStringList{u"Łódź"_s} << QString() << QStringList{u"Łó&dź"_s};
        QTest::newRow("an ampersand stays one") << QStringList{u"A & B"_s} << QString()
                                                << QStringList{u"&A && B"_s};
        QTest::newRow("empty") << QStringList{QString()} << QString() << QStringList{QString()};
    }
    // Only for texts without an ampersand: stripping the mark from the result must give back the
    // stripped input, so nothing but the mark was added.
    void letters()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, taken);
        QFETCH(QStringList, expected);
        const QStringList marked = withMnemonics(texts, taken);
        QCOMPARE(marked, expected);
        for (qsizetype i = 0; i < texts.size(); ++i)
            if (!texts[i].contains(u'&'))
                QCOMPARE(withoutMnemonic(marked[i]), withoutMnemonic(texts[i]));
    }

    void shortWordsStayWithTheNext_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // U+00A0, the no-break space that the expected strings put after each one-letter word.
        const QString nb(QChar(0xA0));
        QTest::newRow("i") << u"Nazwa / nazwisko i imię"_s << u"Nazwa / nazwisko i"_s + nb + u"imię"_s;
        QTest::newRow("w zł") << u"Podatek naliczony w zł"_s << u"Podatek naliczony w"_s + nb + u"zł"_s;
        QTest::newRow("at the start") << u"W tym:"_s << u"W"_s + nb + u"tym:"_s;
        QTest::newRow("two in a row") << u"a w domu"_s << u"a"_s + nb + u"w"_s + nb + u"domu"_s;
        QTest::newRow("a number stays") << u"stawką 0% lub 5%"_s << u"stawką 0% lub 5%"_s;
    }
    void shortWordsStayWithTheNext()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(keepShortWordsWithNext(text), expected);
    }
};

QTEST_MAIN(MnemonicsTest)
#include "mnemonics_test.moc"
