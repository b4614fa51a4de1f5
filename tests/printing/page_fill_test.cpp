/*
 * Checks the text each box of the two form pages gets from a declaration, without drawing
 * anything. Each test builds a declaration, asks the page's composition (`Tlorqa_str1` or
 * `Tlorqa_str2`) for its texts with the matching BeforePrint call, and reads one box back through
 * `boxText`. The data rows cover a full declaration box by box, the two choice pairs, a re-entered
 * NIP, and emptied fields. Compositions are built once per test and reused across calls, so the
 * tests also show that no result carries over from one composition to the next.
 */
#include "declaration/errors.h"
#include "printing/lorqa_pages.h"
#include "support/printing_fixtures.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class PageFillTest : public QObject
{
    Q_OBJECT

private:
    // What the box prints with the texts of one composition.
    static QString boxText(const PageComposition &page, const PageTexts &texts, const QString &name)
    {
        // `box` gives null for an unknown name, so `"<no box>"` is returned instead; it matches no
        // expected text, and the row fails rather than dereferencing null.
        const TextBox *b = page.box(name);
        return b ? PageComposition::printedText(*b, texts) : u"<no box>"_s;
    }

private Q_SLOTS:
    void fullDeclarationFillsEveryBox_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");

        const auto row = [](int page, const QString &box, const QString &text) {
            // Rows are named by page and box, for example "1 p_1", so a failure names the box at
            // once.
            QTest::addRow("%d %s", page, qPrintable(box)) << page << box << text;
        };
        // The NIP prints with a space after each digit, one digit per cell of the form.
        row(1, u"p_1"_s, u"1 2 3 4 5 6 3 2 1 8"_s);
        row(1, u"p_4"_s, u"3"_s);
        row(1, u"p_5"_s, u"2 0 1 1"_s);
        row(1, u"p_6"_s, u"Urząd Skarbowy Łódź-Śródmieście"_s);
        // A marked choice prints "x" and the other box of its pair prints nothing; here p_7 has
        // its second box marked and p_8 its first.
        row(1, u"p_7_1"_s, QString());
        row(1, u"p_7_2"_s, u"x"_s);
        row(1, u"p_8_1"_s, u"x"_s);
        row(1, u"p_8_2"_s, QString());
        row(1, u"p_11"_s, u"Świętokrzyskie"_s);
        row(1, u"p_18"_s, u"26-060"_s);
        row(1, u"p_20"_s, u"3220"_s);
        row(1, u"p_44"_s, u"-4884"_s);
        row(2, u"p_45"_s, u"5995"_s);
        row(2, u"p_65"_s, u"8215"_s);
        row(2, u"p_66"_s, u"x"_s);
        row(2, u"p_67"_s, QString());
        row(2, u"p_68"_s, u"x"_s);
        row(2, u"p_69"_s, QString());
        row(2, u"p_70_1"_s, u"x"_s);
        row(2, u"p_70_2"_s, QString());
        row(2, u"p_71_1"_s, QString());
        row(2, u"p_71_2"_s, u"x"_s);
        row(2, u"p_73"_s, u"Żółkiewska"_s);
        row(2, u"p_75"_s, u"41-555-01-23"_s);
        // The date prints as three groups separated by two spaces: day, month and a four-digit
        // year.
        row(2, u"p_76"_s, u"2 0  1 0  2 0 1 1"_s);
    }
    void fullDeclarationFillsEveryBox()
    {
        QFETCH(int, page);
        QFETCH(QString, box);
        QFETCH(QString, text);

        const TDeklaracja d = fullDeclaration();
        const Tlorqa_str1 str1;
        const Tlorqa_str2 str2;
        // Each page has its own composition type and its own BeforePrint method, so the page
        // column picks both.
        if (page == 1)
            QCOMPARE(boxText(str1, str1.str1BeforePrint(d), box), text);
        else
            QCOMPARE(boxText(str2, str2.str2BeforePrint(d), box), text);
    }

    // The first entry marks the first box; the second entry, or none at all,
    // marks the second.
    void choiceMarks_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        for (const QString &choice : {u"p_7"_s, u"p_8"_s}) {
            QTest::addRow("%s first", qPrintable(choice)) << choice << 0 << u"x"_s << QString();
            QTest::addRow("%s second", qPrintable(choice)) << choice << 1 << QString() << u"x"_s;
            // An index of -1 gives the same marks as index 1.
            QTest::addRow("%s none", qPrintable(choice)) << choice << -1 << QString() << u"x"_s;
        }
    }
    void choiceMarks()
    {
        QFETCH(QString, choice);
        QFETCH(int, index);
        QFETCH(QString, first);
        QFETCH(QString, second);

        TDeklaracja d;
        // A fresh declaration holds only this choice, so no other field affects the marks.
        d.setIndex(choice, index);
        const Tlorqa_str1 str1;
        const PageTexts texts = str1.str1BeforePrint(d);
        QCOMPARE(boxText(str1, texts, choice + u"_1"_s), first);
        QCOMPARE(boxText(str1, texts, choice + u"_2"_s), second);
    }

    // Every composition reads the NIP as the declaration holds it then, as
    // it reads every other position, and spaces it the same way each time.
    void nipReadAtEveryComposition()
    {
        TDeklaracja d = fullDeclaration();
        const Tlorqa_str1 str1;
        // Spaces and dashes are dropped, and only the ten digits are spaced out.
        d.setText(u"p_1"_s, u"123 456-32 18"_s);
        QCOMPARE(boxText(str1, str1.str1BeforePrint(d), u"p_1"_s), u"1 2 3 4 5 6 3 2 1 8"_s);
        // The same call made twice must give the same text, so a composition keeps nothing from
        // its previous run.
        QCOMPARE(boxText(str1, str1.str1BeforePrint(d), u"p_1"_s), u"1 2 3 4 5 6 3 2 1 8"_s);
        d.setText(u"p_1"_s, u"987-654-32-10"_s);
        QCOMPARE(boxText(str1, str1.str1BeforePrint(d), u"p_1"_s), u"9 8 7 6 5 4 3 2 1 0"_s);
    }

    // Every composition fills every box: an emptied field prints nothing,
    // and the composition before keeps what it printed.
    void emptiedFieldsPrintNothing()
    {
        TDeklaracja d = fullDeclaration();
        const Tlorqa_str2 str2;
        // The texts are taken before the edits and compared afterwards, which shows that a
        // `PageTexts` result does not follow later changes to the declaration.
        const PageTexts before = str2.str2BeforePrint(d);
        d.setText(u"p_72"_s, QString());
        d.setChecked(u"p_66"_s, false);
        const PageTexts after = str2.str2BeforePrint(d);
        QCOMPARE(boxText(str2, after, u"p_72"_s), QString());
        QCOMPARE(boxText(str2, after, u"p_66"_s), QString());
        QCOMPARE(boxText(str2, before, u"p_72"_s), u"Małgorzata"_s);
        QCOMPARE(boxText(str2, before, u"p_66"_s), u"x"_s);
    }
};

// No application object is created, since these tests compose texts but paint nothing.
QTEST_APPLESS_MAIN(PageFillTest)
#include "page_fill_test.moc"
