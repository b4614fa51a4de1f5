/*
 * Tests the rules that apply while a position is typed into or filled by a helper. acceptsKey and
 * pastedText judge keys and pasted text by a key filter. amountTextAccepted and wholeZlotyOf admit
 * amounts with grosze and round them. quarterOutOfRange and isValidDate judge the quarter and the
 * date. The remaining helpers write into a TDeklaracja: copyTownToPostOffice; fillRateRowTax,
 * which computes a rate row's tax from its base; and copySurplus, which spreads p_60 over p_61 to
 * p_65 as each surplus button says.
 */
#include "declaration/declaration.h"
#include "declaration/calculation.h"
#include "declaration/entry_rules.h"
#include "declaration/errors.h"
#include "declaration/positions.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class EntryRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyFilters_data()
    {
        // The enum travels as int in the data columns and is cast back with KeyFilter(filter).
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<QString>("refused");

        // Letters, a blank, comma, point, plus, a Polish letter, tab, carriage return and escape.
        // Every filter except Any refuses them all.
        const QString letters = u"aZ ,.+łx\t\r\x1b"_s;
        // Backspace is accepted by every filter. The minus is refused only by Digits, and the
        // slash is refused by DateChars.
        QTest::newRow("amount") << int(KeyFilter::AmountChars) << u"0123456789-\b"_s << letters;
        QTest::newRow("quarter and year") << int(KeyFilter::Digits) << u"0123456789\b"_s
                                          << QString(letters + u'-');
        QTest::newRow("date") << int(KeyFilter::DateChars) << u"0123456789-\b"_s
                              << QString(letters + u'/');
        QTest::newRow("free text") << int(KeyFilter::Any) << QString(letters + u"-0\b"_s) << QString();
    }
    void keyFilters()
    {
        QFETCH(int, filter);
        QFETCH(QString, accepted);
        QFETCH(QString, refused);
        // Each character is tried on its own, and a failure prints that character.
        for (QChar c : accepted)
            QVERIFY2(acceptsKey(KeyFilter(filter), c), qPrintable(QString(c)));
        for (QChar c : refused)
            QVERIFY2(!acceptsKey(KeyFilter(filter), c), qPrintable(QString(c)));
    }

    void pasting_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("pasted");
        // A room of -1 means no limit; 0 means no space is left.
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("result"); // null: refused whole
        // A null QString marks a refused paste. The u""_s in "no room" is empty but not null: an
        // accepted paste that inserts nothing.
        const QString refused;
        // A paste is checked whole before it is cut. Blanks, a comma, a backspace, a line end
        // inside, or a letter beyond the room refuse all of it, while "12345" with room 2 is cut
        // to "12".
        QTest::newRow("blanks and comma not dropped") << int(KeyFilter::AmountChars) << u"12 345,67"_s << -1 << refused;
        QTest::newRow("letter at the end") << int(KeyFilter::Digits) << u"3x"_s << 2 << refused;
        QTest::newRow("letter after the room") << int(KeyFilter::Digits) << u"12345abc"_s << 2 << refused;
        QTest::newRow("backspace is no paste") << int(KeyFilter::AmountChars) << u"1\b2"_s << -1 << refused;
        QTest::newRow("line end inside") << int(KeyFilter::AmountChars) << u"1\n2"_s << -1 << refused;
        // A single trailing line end, "\n" or "\r\n", is dropped. Two in a row refuse the paste.
        QTest::newRow("two line ends") << int(KeyFilter::AmountChars) << u"12\n\n"_s << -1 << refused;
        QTest::newRow("minus in a quarter") << int(KeyFilter::Digits) << u"-1"_s << 2 << refused;
        QTest::newRow("cut to the room") << int(KeyFilter::Digits) << u"12345"_s << 2 << u"12"_s;
        QTest::newRow("no room") << int(KeyFilter::Digits) << u"1"_s << 0 << u""_s;
        QTest::newRow("amount whole") << int(KeyFilter::AmountChars) << u"-1500"_s << -1 << u"-1500"_s;
        QTest::newRow("line end of a cell") << int(KeyFilter::AmountChars) << u"1500\r\n"_s << -1 << u"1500"_s;
        QTest::newRow("line end of a line") << int(KeyFilter::DateChars) << u"31-12-2011\n"_s << 10 << u"31-12-2011"_s;
        QTest::newRow("free text") << int(KeyFilter::Any) << u"Łódź, ul. 3"_s << -1 << u"Łódź, ul. 3"_s;
    }
    void pasting()
    {
        QFETCH(int, filter);
        QFETCH(QString, pasted);
        QFETCH(int, room);
        QFETCH(QString, result);
        const std::optional<QString> got = pastedText(KeyFilter(filter), pasted, room);
        QCOMPARE(got.has_value(), !result.isNull());
        if (got)
            QCOMPARE(*got, result);
    }

    // An amount takes one decimal separator with at most two digits after
    // it; the grosze then become whole złoty by the program's rounding.
    void amountWithGrosze_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("held");
        QTest::addColumn<QString>("whole"); // null: nothing to round
        QTest::newRow("whole złoty") << u"12345"_s << true << QString();
        // Rounding takes half a złoty upward, toward the larger number: 12345,67 gives 12346, 7,50
        // gives 8, -7,50 gives -7 and -7,51 gives -8. One digit after the separator means tenths,
        // so 7,5 rounds like 7,50.
        QTest::newRow("comma, two digits") << u"12345,67"_s << true << u"12346"_s;
        QTest::newRow("point, two digits") << u"12345.67"_s << true << u"12346"_s;
        QTest::newRow("below half") << u"7,49"_s << true << u"7"_s;
        QTest::newRow("half goes up") << u"7,50"_s << true << u"8"_s;
        QTest::newRow("one digit is tenths") << u"7,5"_s << true << u"8"_s;
        QTest::newRow("separator last") << u"7,"_s << true << u"7"_s;
        QTest::newRow("grosze alone") << u",49"_s << true << u"0"_s;
        QTest::newRow("negative half goes up") << u"-7,50"_s << true << u"-7"_s;
        QTest::newRow("negative below half") << u"-7,51"_s << true << u"-8"_s;
        // Only one separator, with at most two digits after it, is held. A minus after the
        // separator is refused too.
        QTest::newRow("three digits") << u"1,234"_s << false << QString();
        QTest::newRow("two separators") << u"1,2,3"_s << false << QString();
        QTest::newRow("comma and point") << u"1.2,3"_s << false << QString();
        QTest::newRow("minus after the separator") << u"1,-5"_s << false << QString();
        // "5-00,5" gets past the entry rule, but wholeZlotyOf returns nothing for it, so it is
        // never rounded.
        QTest::newRow("minus inside the złoty") << u"5-00,5"_s << true << QString();
        // 2147483646,50 rounds to 2147483647, the largest 32-bit int.
        QTest::newRow("the largest amount") << u"2147483646,50"_s << true << u"2147483647"_s;
    }
    void amountWithGrosze()
    {
        QFETCH(QString, text);
        QFETCH(bool, held);
        QFETCH(QString, whole);
        // The third member turns grosze on. The same filter without it is the post code rule used
        // further down.
        const KeyRule amount{KeyFilter::AmountChars, 0, true};
        QCOMPARE(amountTextAccepted(amount, text), held);
        if (held) {
            // wholeZlotyOf returns nullopt for text without a separator, which needs no rounding,
            // and for text it cannot read.
            const std::optional<QString> got = wholeZlotyOf(text);
            QCOMPARE(got.has_value(), !whole.isNull());
            if (got)
                QCOMPARE(*got, whole);
        }
    }

    // The separator goes into an amount field only; the post code of the
    // wizard has the amounts' filter without their grosze.
    void separatorOnlyInAmounts()
    {
        const KeyRule amount = *keyRuleOf(*findPosition(u"p_25"_s));
        QVERIFY(amount.grosze);
        // The separator is judged as a key typed at position 3 of the field; a blank stays
        // refused.
        QVERIFY(typingAccepted(amount, 3, u','));
        QVERIFY(typingAccepted(amount, 3, u'.'));
        QVERIFY(!typingAccepted(amount, 3, u' '));
        const KeyRule postCode{KeyFilter::AmountChars, 0};
        QVERIFY(!typingAccepted(postCode, 3, u','));
        // Without grosze, amountTextAccepted leaves the text to the filter, which has no separator
        // rule, so "1,2,3" passes.
        QVERIFY(amountTextAccepted(postCode, u"1,2,3"_s)); // not an amount: its filter decides
        QVERIFY(!keyRuleOf(*findPosition(u"p_4"_s))->grosze);
        // A paste on the same terms; blanks still refuse it whole.
        QCOMPARE(pastedText(KeyFilter::AmountChars, u"12345,67"_s, -1, true), std::optional(u"12345,67"_s));
        // The paste rule takes the grosze flag as its fourth argument. Without the flag, the same
        // text is refused.
        QCOMPARE(pastedText(KeyFilter::AmountChars, u"12 345,67"_s, -1, true), std::nullopt);
        QCOMPARE(pastedText(KeyFilter::AmountChars, u"12345,67"_s, -1, false), std::nullopt);
    }

    void quarter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("outOfRange");
        // An empty quarter is not out of range, and "04" reads as 4.
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("0") << u"0"_s << true;
        QTest::newRow("1") << u"1"_s << false;
        QTest::newRow("4") << u"4"_s << false;
        QTest::newRow("04") << u"04"_s << false;
        QTest::newRow("5") << u"5"_s << true;
        QTest::newRow("99") << u"99"_s << true;
    }
    void quarter()
    {
        QFETCH(QString, text);
        QFETCH(bool, outOfRange);
        QCOMPARE(quarterOutOfRange(text), outOfRange);
    }

    void quarterNotANumber()
    {
        // Text that is no number throws ConversionError instead of returning a result.
        QVERIFY_THROWS_EXCEPTION(ConversionError, quarterOutOfRange(u"1a"_s));
    }

    void town()
    {
        TDeklaracja d;
        d.setText(u"p_17"_s, u"Łódź"_s);
        copyTownToPostOffice(d);
        QCOMPARE(d.text(u"p_19"_s), u"Łódź"_s);

        d.setText(u"p_17"_s, u"Zgierz"_s);
        // p_19 is already filled, so the second copy leaves it as it was.
        copyTownToPostOffice(d);
        QCOMPARE(d.text(u"p_19"_s), u"Łódź"_s);
    }

    void rateRowTax_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("before"); // the tax field before leaving the base
        QTest::addColumn<QString>("after");
        // The computed tax overwrites whatever the tax field held. 25=10 gives 1 while 25=9 gives
        // 0, and 29=-50 gives -11, so halves round up toward the larger number, as with grosze.
        QTest::newRow("25=10") << u"p_25"_s << u"10"_s << u"7"_s << u"1"_s;
        QTest::newRow("25=9 rounds to 0") << u"p_25"_s << u"9"_s << QString() << u"0"_s;
        QTest::newRow("25=100") << u"p_25"_s << u"100"_s << QString() << u"5"_s;
        QTest::newRow("27=1000") << u"p_27"_s << u"1000"_s << QString() << u"80"_s;
        QTest::newRow("29=50") << u"p_29"_s << u"50"_s << u"99"_s << u"12"_s;
        QTest::newRow("29=-50") << u"p_29"_s << u"-50"_s << QString() << u"-11"_s;
        // An empty base writes nothing, so the tax keeps its old text.
        QTest::newRow("empty base keeps tax") << u"p_27"_s << QString() << u"7"_s << u"7"_s;
    }
    void rateRowTax()
    {
        QFETCH(QString, base);
        QFETCH(QString, value);
        QFETCH(QString, before);
        QFETCH(QString, after);
        // rateRowOfBase finds a row only by the name of its base. row->tax is a position number,
        // turned into a name by positionName.
        const RateRow *row = rateRowOfBase(base);
        QVERIFY(row);
        TDeklaracja d;
        d.setText(base, value);
        d.setText(positionName(row->tax), before);
        fillRateRowTax(d, *row);
        QCOMPARE(d.text(positionName(row->tax)), after);
    }

    void rateRowBaseNotANumber()
    {
        TDeklaracja d;
        d.setText(u"p_25"_s, u"1-0"_s);
        d.setText(u"p_26"_s, u"3"_s);
        // A base that is no number throws before anything is written, so p_26 keeps "3". A tax
        // position such as p_26 is no base, so the lookup returns null.
        QVERIFY_THROWS_EXCEPTION(ConversionError, fillRateRowTax(d, *rateRowOfBase(u"p_25"_s)));
        QCOMPARE(d.text(u"p_26"_s), u"3"_s);
        QVERIFY(!rateRowOfBase(u"p_26"_s));
    }

    void date_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // The date is a two-digit day, a two-digit month and a four-digit year at fixed places:
        // day 01–31, month 01–12, year 1900–2100. The characters between them are never examined,
        // and the day is not matched to the month's length, so 31-02-2011 passes.
        QTest::newRow("31-12-2011") << u"31-12-2011"_s << true;
        QTest::newRow("31-02-2011 (month not checked)") << u"31-02-2011"_s << true;
        QTest::newRow("separators not examined") << u"01x01x1900"_s << true;
        QTest::newRow("2100") << u"01-01-2100"_s << true;
        QTest::newRow("32-01-2011") << u"32-01-2011"_s << false;
        QTest::newRow("00-01-2011") << u"00-01-2011"_s << false;
        QTest::newRow("01-13-2011") << u"01-13-2011"_s << false;
        QTest::newRow("01-00-2011") << u"01-00-2011"_s << false;
        QTest::newRow("01-01-1899") << u"01-01-1899"_s << false;
        QTest::newRow("01-01-2101") << u"01-01-2101"_s << false;
        // A one-digit day or month shifts the fixed places and fails. A minus in the day makes it
        // no number.
        QTest::newRow("1-1-2011") << u"1-1-2011"_s << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("no year") << u"01-01-"_s << false;
        QTest::newRow("letters") << u"ab-cd-efgh"_s << false;
        QTest::newRow("minus in day") << u"-1-01-2011"_s << false;
    }
    void date()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(isValidDate(text), valid);
    }

    void surplusCopy_data()
    {
        QTest::addColumn<QString>("button");
        // The values of p_61 to p_65 in order; after[i] belongs to p_(61+i).
        QTest::addColumn<QStringList>("after"); // p_61 .. p_65
        const QString s = u"700"_s;
        // Each button writes p_60 into the positions it names and empties the rest, which all held
        // "1". BitBtn9 fills p_61 alone, BitBtn16 adds p_62, BitBtn3 adds p_63, BitBtn10 adds
        // p_64, and BitBtn11 fills p_65 alone.
        QTest::newRow("BitBtn9") << u"BitBtn9"_s << QStringList{s, {}, {}, {}, {}};
        QTest::newRow("BitBtn16") << u"BitBtn16"_s << QStringList{s, s, {}, {}, {}};
        QTest::newRow("BitBtn3") << u"BitBtn3"_s << QStringList{s, {}, s, {}, {}};
        QTest::newRow("BitBtn10") << u"BitBtn10"_s << QStringList{s, {}, {}, s, {}};
        QTest::newRow("BitBtn11") << u"BitBtn11"_s << QStringList{{}, {}, {}, {}, s};
    }
    void surplusCopy()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, after);
        TDeklaracja d;
        d.setText(u"p_60"_s, u"700"_s);
        for (int n = 61; n <= 65; ++n)
            d.setText(positionName(n), u"1"_s);
        // Buttons are matched by name, so a name missing from surplusCopyButtons changes nothing
        // and the comparison fails.
        for (const SurplusCopyButton &b : surplusCopyButtons())
            if (b.name == button)
                copySurplus(d, b);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(d.text(positionName(61 + i)), after[i]);
    }

    void emptySurplusIsCopiedAsEmpty()
    {
        TDeklaracja d;
        d.setText(u"p_61"_s, u"5"_s);
        // The first button writes into p_61. With p_60 empty, it writes an empty text over the 5.
        copySurplus(d, surplusCopyButtons()[0]);
        QCOMPARE(d.text(u"p_61"_s), QString());
    }
};

QTEST_APPLESS_MAIN(EntryRulesTest)
#include "entry_rules_test.moc"
