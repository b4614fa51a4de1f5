/*
 * Tests the table of declaration positions and the TDeklaracja record built on it. positions()
 * lists each position with its name, number, page, caption, items, limits and key filter.
 * findPosition and positionName map between names and numbers. TDeklaracja stores a text, an index
 * or a check per position according to its kind, and keeps each yes/no pair with one box checked.
 * It throws std::logic_error when a name is unknown or is used in a form its kind does not have.
 */
#include "declaration/declaration.h"
#include "declaration/positions.h"

#include <QSet>
#include <QTest>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

class DeclarationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tableHoldsEachPositionOnce()
    {
        QSet<QString> names;
        QSet<int> numbers;
        for (const Position &p : positions()) {
            QVERIFY2(!names.contains(p.name), qPrintable(p.name));
            names.insert(p.name);
            numbers.insert(p.number);
            QVERIFY(p.page >= 1 && p.page <= 4);
            QVERIFY(!p.caption.isEmpty());
            // QCOMPARE on pointers: findPosition must return the address of the table entry
            // itself, not a copy of it.
            QCOMPARE(findPosition(p.name), &p);
        }
        // 1 to 76 without 2, 3 and 74; positions 70 and 71 are two boxes each.
        QCOMPARE(numbers.size(), 73);
        QCOMPARE(names.size(), 75);
        for (int missing : {2, 3, 74})
            QVERIFY(!numbers.contains(missing));
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        // Every amount position must be found under its generated name.
        for (int n = FirstAmount; n <= LastAmount; ++n)
            QTest::addRow("p_%d", n) << positionName(n) << true;
        QTest::newRow("p_2") << u"p_2"_s << false;
        QTest::newRow("p_3") << u"p_3"_s << false;
        QTest::newRow("p_74") << u"p_74"_s << false;
        QTest::newRow("p_70 is a pair, not a field") << u"p_70"_s << false;
        QTest::newRow("p_70_1") << u"p_70_1"_s << true;
        QTest::newRow("case matters") << u"P_25"_s << false;
        QTest::newRow("p_1") << u"p_1"_s << true;
        QTest::newRow("leading zero") << u"p_025"_s << false;
        QTest::newRow("trailing letter") << u"p_25x"_s << false;
        QTest::newRow("three digits") << u"p_100"_s << false;
        QTest::newRow("a box of a field") << u"p_25_1"_s << false;
        QTest::newRow("no third box") << u"p_70_3"_s << false;
        QTest::newRow("no number") << u"p_"_s << false;
        QTest::newRow("empty") << QString() << false;
        // Digits outside 0–9 are refused, even though QChar counts them as digits.
        QTest::newRow("other digits") << u"p_\u0662\u0665"_s << false;
    }
    void lookups()
    {
        QFETCH(QString, name);
        QFETCH(bool, found);
        const Position *p = findPosition(name);
        QCOMPARE(p != nullptr, found);
        // Applies only to two-digit names such as "p_25": size 4 with a digit after "p_". "p_1"
        // and "p_70_1" are skipped. Among the rows, the only found two-digit names from
        // FirstAmount upward are the amounts.
        if (p && name.size() == 4 && name[2].isDigit() && name.mid(2).toInt() >= FirstAmount)
            QVERIFY(p->isAmount());
    }

    void namesOfNumbers()
    {
        QCOMPARE(positionName(25), u"p_25"_s);
        QCOMPARE(positionName(1), u"p_1"_s);
        // Only a fault of the program asks for a number beyond two digits.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, positionName(100));
        // A negative number is refused in the same way as one with three digits.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, positionName(-1));
    }

    // Spot-checks the lists and limits of a few positions. p_73's caption begins "74.", so a
    // position's name and the number printed in its caption need not agree.
    void listsAndFilters()
    {
        QCOMPARE(findPosition(u"p_7"_s)->items,
                 (QStringList{u"1. złożenie deklaracji"_s, u"2. korekta deklaracji"_s}));
        QCOMPARE(findPosition(u"p_8"_s)->items.first(), u"1. podatnik niebędący osobą fizyczną "_s);
        QCOMPARE(findPosition(u"p_11"_s)->items.size(), 16);
        QCOMPARE(findPosition(u"p_11"_s)->items.at(3), u"Łódzkie"_s);
        QCOMPARE(findPosition(u"p_4"_s)->maxLength, 2);
        QCOMPARE(findPosition(u"p_5"_s)->maxLength, 4);
        QCOMPARE(findPosition(u"p_76"_s)->maxLength, 10);
        QCOMPARE(findPosition(u"p_73"_s)->caption, u"74. Nazwisko "_s);
        QCOMPARE(findPosition(u"p_1"_s)->hint, QString());
        // The amount filter and isAmount must go together both ways: every amount uses
        // AmountChars, and no other position does.
        for (const Position &p : positions())
            QCOMPARE(p.filter == KeyFilter::AmountChars, p.isAmount());
    }

    // A fresh record has its choices at index 0, single check marks clear, each yes/no pair with
    // its "_2" box checked, and every other position as empty text.
    void newRecordHasDefaults()
    {
        const TDeklaracja d;
        for (const Position &p : positions()) {
            switch (p.kind) {
            case PositionKind::Choice:
                QCOMPARE(d.index(p.name), 0);
                break;
            case PositionKind::CheckMark:
                QVERIFY(!d.isChecked(p.name));
                break;
            case PositionKind::YesNoBox:
                QCOMPARE(d.isChecked(p.name), p.name.endsWith(u"_2"_s));
                break;
            default:
                QCOMPARE(d.text(p.name), QString());
            }
        }
    }

    // Each row starts from a fresh record, whose pairs begin with the "_2" box checked. Checking
    // one box clears its partner, and clearing one checks the partner, so clearing the
    // already-checked "Nie" turns "Tak" on. Setting a box to the state it already has changes
    // nothing.
    void pairKeepsOneBoxChecked_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("yes"); // the "Tak" box afterwards
        QTest::addColumn<bool>("no");
        QTest::newRow("check Tak") << u"p_70_1"_s << true << true << false;
        QTest::newRow("uncheck Nie") << u"p_70_2"_s << false << true << false;
        QTest::newRow("check Nie again") << u"p_70_2"_s << true << false << true;
        QTest::newRow("uncheck Tak (already)") << u"p_70_1"_s << false << false << true;
    }
    void pairKeepsOneBoxChecked()
    {
        QFETCH(QString, box);
        QFETCH(bool, checked);
        QFETCH(bool, yes);
        QFETCH(bool, no);
        TDeklaracja d;
        d.setChecked(box, checked);
        QCOMPARE(d.isChecked(u"p_70_1"_s), yes);
        QCOMPARE(d.isChecked(u"p_70_2"_s), no);
        QVERIFY(d.isChecked(u"p_71_2"_s)); // the other pair is untouched
    }

    // Clearing the box that was just checked returns the pair to "Nie".
    void pairClickedTwice()
    {
        TDeklaracja d;
        d.setChecked(u"p_71_1"_s, true);
        d.setChecked(u"p_71_1"_s, false);
        QVERIFY(!d.isChecked(u"p_71_1"_s));
        QVERIFY(d.isChecked(u"p_71_2"_s));
    }

    // An index outside the item list of p_8 or p_7 is stored as -1, not clamped. p_8 holds index
    // 1, so 2 is past its end.
    void choiceOutsideItsListChoosesNothing()
    {
        TDeklaracja d;
        d.setIndex(u"p_8"_s, 2);
        QCOMPARE(d.index(u"p_8"_s), -1);
        d.setIndex(u"p_8"_s, 1);
        QCOMPARE(d.index(u"p_8"_s), 1);
        d.setIndex(u"p_7"_s, -5);
        QCOMPARE(d.index(u"p_7"_s), -1);
    }

    // p_11 has a list of 16 items, yet it takes any text through setText.
    void editableListTakesAnyText()
    {
        TDeklaracja d;
        d.setText(u"p_11"_s, u"Pomorze Środkowe"_s);
        QCOMPARE(d.text(u"p_11"_s), u"Pomorze Środkowe"_s);
    }

    // Access is checked by kind as well as by name. p_74 is not in the table, p_7 is a choice with
    // no text, and p_25 is an amount with no check mark.
    void unknownNameIsAProgramFault()
    {
        TDeklaracja d;
        QVERIFY_THROWS_EXCEPTION(std::logic_error, d.setText(u"p_74"_s, u"x"_s));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, d.text(u"p_7"_s));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, d.isChecked(u"p_25"_s));
    }
};

QTEST_APPLESS_MAIN(DeclarationTest)
#include "declaration_test.moc"
