/*
 * Checks nipCheckDigitFails against a table. It reports true only for text that is ten ASCII
 * digits, once dashes, blanks and tabs are dropped, and whose check digit does not match. Anything
 * else is left without a warning.
 */
#include "declaration/nip_check.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class NipCheckTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checkDigit_data()
    {
        QTest::addColumn<QString>("nip");
        QTest::addColumn<bool>("fails");

        QTest::newRow("right") << u"1234563218"_s << false;
        QTest::newRow("right, another") << u"5260001246"_s << false;
        // All zeros sum to 0, so a check digit of 0 matches.
        QTest::newRow("right, check digit 0") << u"0000000000"_s << false;
        QTest::newRow("last digit wrong") << u"1234563219"_s << true;
        QTest::newRow("two digits swapped") << u"2134563218"_s << true;
        QTest::newRow("one digit mistyped") << u"1234553218"_s << true;
        // The first nine digits give 10: no tenth digit can match.
        QTest::newRow("sum gives 10, 0") << u"1234560020"_s << true;
        QTest::newRow("sum gives 10, 9") << u"1234560029"_s << true;

        // Dashes, blanks and tabs anywhere are dropped before the digits are counted.
        QTest::newRow("dashes") << u"123-456-32-18"_s << false;
        QTest::newRow("dashes, wrong") << u"123-456-32-19"_s << true;
        QTest::newRow("blanks") << u" 123 456 32 18 "_s << false;
        QTest::newRow("blanks, wrong") << u"123 45 63 219"_s << true;
        QTest::newRow("tab and dash") << u"123\t456-3218"_s << false;

        // Not a Polish NIP at all: never warned.
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("blanks only") << u"   "_s << false;
        QTest::newRow("nine digits") << u"123456321"_s << false;
        QTest::newRow("eleven digits") << u"12345632181"_s << false;
        // A prefix, a dot separator or non-ASCII digits mean the text is not ten digits. So even a
        // wrong check digit (9 where row "right" shows 8) is not reported.
        QTest::newRow("country prefix") << u"PL1234563219"_s << false;
        QTest::newRow("foreign number") << u"DE123456789"_s << false;
        QTest::newRow("letter inside") << u"12345x3219"_s << false;
        QTest::newRow("other separator") << u"123.456.32.19"_s << false;
        QTest::newRow("digits of another script") << u"١٢٣٤٥٦٣٢١٩"_s << false;
    }
    void checkDigit()
    {
        QFETCH(QString, nip);
        QFETCH(bool, fails);
        QCOMPARE(nipCheckDigitFails(nip), fails);
    }
};

QTEST_APPLESS_MAIN(NipCheckTest)
#include "nip_check_test.moc"
