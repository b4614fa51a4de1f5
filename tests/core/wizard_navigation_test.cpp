/*
 * Checks the wizard's page flow without a window. wizardNext and wizardBack move a WizardState
 * between pages 1 and 9 according to the ticked questions and the amounts, and nextCaption names
 * the Next button. page4Groups, page6Groups and page7Groups decide which panels show and at what
 * top. wizardNext takes the whole record because leaving page 7 or 8 runs the computation, and a
 * ConversionError there must leave the page unchanged; wizardBack needs only the questions. The
 * last test reads an example file, presses Next to the end, and checks that the handed-over
 * declaration passes the main window's refund check.
 */
#include "declaration/calculation.h"
#include "declaration/checks.h"
#include "declaration/errors.h"
#include "declaration/field_access.h"
#include "support/fixtures.h"
#include "wizard/wizard_navigation.h"
#include "wizard/wizard_files.h"
#include "wizard/wizard_record.h"
#include "wizard/wizard_rules.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// "1 8" ticks CB1 and CB8.
WizardQuestions ticked(const QString &list)
{
    // q.cb is indexed by question number, so cb[0] is unused; a name that is not a number gives
    // toInt() 0 and ticks no question.
    WizardQuestions q;
    for (const QString &n : list.split(u' ', Qt::SkipEmptyParts))
        q.cb[size_t(n.toInt())] = true;
    return q;
}

void tick(WizardDeclaration &d, const QString &list)
{
    // Sets each of the eight question boxes, unticking those not in the list, so the record's
    // questions match the list exactly.
    for (int n = 1; n <= 8; ++n)
        d.setChecked(WizardQuestionNames[n - 1], ticked(list)[n]);
}

QString pagesOf(const QList<int> &pages)
{
    QStringList out;
    for (int p : pages)
        out.append(QString::number(p));
    return out.join(u' ');
}

} // namespace

class WizardNavigationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Next from page 1 until the wizard finishes, then Back to page 1.
    void walk_data()
    {
        QTest::addColumn<QString>("questions");
        QTest::addColumn<QString>("amounts");
        QTest::addColumn<QString>("forward");
        QTest::addColumn<QString>("back");
        // In these rows, pages 1, 2, 3, 5 and 8 always come. Page 4 comes with question 1, 2 or 3,
        // page 6 in the rows with 2 or 8, and page 7 with 6. Page 9 comes only with a surplus,
        // from 50=100 or 47=10.
        QTest::newRow("opening answers, tax to pay")
            << u"1 8"_s << u"26=100"_s << u"1 2 3 4 5 6 8"_s << u"8 6 5 4 3 2 1"_s;
        QTest::newRow("no question") << QString() << QString() << u"1 2 3 5 8"_s << u"8 5 3 2 1"_s;
        QTest::newRow("foreign trade only") << u"2"_s << QString() << u"1 2 3 4 5 6 8"_s << u"8 6 5 4 3 2 1"_s;
        QTest::newRow("liquidation only") << u"3"_s << QString() << u"1 2 3 4 5 8"_s << u"8 5 4 3 2 1"_s;
        QTest::newRow("each of the other deductions") << u"6"_s << QString() << u"1 2 3 5 7 8"_s << u"8 7 5 3 2 1"_s;
        QTest::newRow("everything, with a surplus")
            << u"1 2 3 4 5 6 7 8"_s << u"50=100"_s << u"1 2 3 4 5 6 7 8 9"_s << u"9 8 7 6 5 4 3 2 1"_s;
        QTest::newRow("surplus with no question") << QString() << u"47=10"_s << u"1 2 3 5 8 9"_s << u"9 8 5 3 2 1"_s;
    }
    void walk()
    {
        QFETCH(QString, questions);
        QFETCH(QString, amounts);
        QFETCH(QString, forward);
        QFETCH(QString, back);
        WizardDeclaration d;
        tick(d, questions);
        setAmounts(d, ::amounts(amounts));
        WizardState s;
        // A default WizardState starts on page 1, which both expected walks begin with.
        QList<int> visited{s.page};
        // Presses Next until it no longer moves; the limit of 12 visits fails the row instead of
        // looping forever.
        while (wizardNext(s, d) == NextOutcome::Moved) {
            QVERIFY(s.backEnabled);
            visited.append(s.page);
            QVERIFY(visited.size() < 12);
        }
        QCOMPARE(pagesOf(visited), forward);
        // Next reads Zakończ only on the last page; every page reached by Back reads Dalej >.
        QCOMPARE(nextCaption(s), u"Zakończ"_s);

        QList<int> backward{s.page};
        while (s.page != 1) {
            // Back skips the same pages Next skipped, so the backward path is the forward one
            // reversed.
            wizardBack(s, questionsOf(d));
            QCOMPARE(nextCaption(s), u"Dalej >"_s);
            backward.append(s.page);
        }
        QCOMPARE(pagesOf(backward), back);
        QVERIFY(!s.backEnabled);
    }

    void captionBeforePage8_data()
    {
        QTest::addColumn<QString>("amounts");
        QTest::addColumn<QString>("caption");
        QTest::newRow("no surplus: page 8 is the last") << QString() << u"Zakończ"_s;
        // 50=5 leaves a surplus, so page 9 follows and page 8 is no longer last.
        QTest::newRow("a surplus leads to page 9") << u"50=5"_s << u"Dalej >"_s;
    }
    void captionBeforePage8()
    {
        QFETCH(QString, amounts);
        QFETCH(QString, caption);
        WizardDeclaration d;
        setAmounts(d, ::amounts(amounts));
        // Starts on page 5; with no question ticked, Next skips pages 6 and 7 and lands on 8.
        WizardState s{5, false, true};
        QCOMPARE(wizardNext(s, d), NextOutcome::Moved);
        QCOMPARE(s.page, 8);
        QCOMPARE(nextCaption(s), caption);
    }

    void page9NeverMoves()
    {
        WizardDeclaration d;
        WizardState s{9, true, true};
        // Page 9 is always last: Next reports Finish and the page stays.
        QCOMPARE(wizardNext(s, d), NextOutcome::Finish);
        QCOMPARE(s.page, 9);
    }

    void failedComputationKeepsThePage_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("on the way to page 8") << 7;
        QTest::newRow("on page 8") << 8;
    }
    void failedComputationKeepsThePage()
    {
        QFETCH(int, page);
        WizardDeclaration d;
        // 12,5 in p_48 is not an integer, so the computation that Next runs throws.
        d.setText(u"p_48"_s, u"12,5"_s);
        WizardState s{page, false, true};
        QVERIFY_THROWS_EXCEPTION(ConversionError, wizardNext(s, d));
        QCOMPARE(s.page, page);
        // Even from page 8, which is last without a surplus, the caption stays Dalej > after the
        // failure.
        QCOMPARE(nextCaption(s), u"Dalej >"_s);
    }

    void layouts_data()
    {
        QTest::addColumn<QString>("questions");
        QTest::addColumn<QString>("page4");  // caption: shown groups
        QTest::addColumn<QString>("page6");  // caption: shown groups with tops
        QTest::addColumn<QString>("page7");  // shown groups with tops
        // Page 4 shows Panel4_1, Panel4_2 and Panel4_3 for questions 1, 2 and 3; its caption is
        // Podatek należny with 3 alone and has both parts with 1 3. Page 6 shows Panel6_1 and
        // Panel6_3 with 8 and Panel6_2 with 2.
        QTest::newRow("opening answers")
            << u"1 8"_s << u"Sprzedaż: Panel4_1"_s
            << u"Nabycie / Korekta podatku: Panel6_1@34 Panel6_3@116"_s << QString();
        QTest::newRow("foreign trade only")
            << u"2"_s << u"Sprzedaż: Panel4_2"_s << u"Nabycie: Panel6_2@34"_s << QString();
        QTest::newRow("liquidation only") << u"3"_s << u"Podatek należny: Panel4_3"_s << u"Nabycie: "_s << QString();
        QTest::newRow("sales and liquidation")
            << u"1 3"_s << u"Sprzedaż / Podatek należny: Panel4_1 Panel4_3"_s << u"Nabycie: "_s << QString();
        QTest::newRow("both purchases")
            << u"2 8"_s << u"Sprzedaż: Panel4_2"_s
            << u"Nabycie / Korekta podatku: Panel6_1@34 Panel6_2@113 Panel6_3@314"_s << QString();
        // Panel7_1 shows with 4 or 5, Panel7_2 with 5, Panel7_3 with 4, Panel7_4 with 6 and
        // Panel7_5 with 7. Tops follow which panels show: Panel7_4 sits at 168 with all four, but
        // at 128 with 5 6.
        QTest::newRow("all deductions")
            << u"4 5 6 7"_s << u"Sprzedaż: "_s << u"Nabycie: "_s
            << u"Panel7_1@34 Panel7_2@70 Panel7_3@126 Panel7_4@168 Panel7_5@232"_s;
        QTest::newRow("carried surplus and registers")
            << u"5 6"_s << u"Sprzedaż: "_s << u"Nabycie: "_s << u"Panel7_1@34 Panel7_2@70 Panel7_4@128"_s;
        QTest::newRow("threshold and abandoned tax")
            << u"4 7"_s << u"Sprzedaż: "_s << u"Nabycie: "_s << u"Panel7_1@34 Panel7_3@70 Panel7_5@110"_s;
        QTest::newRow("threshold, registers, abandoned tax")
            << u"4 6 7"_s << u"Sprzedaż: "_s << u"Nabycie: "_s << u"Panel7_1@34 Panel7_3@70 Panel7_4@110 Panel7_5@174"_s;
        QTest::newRow("registers only") << u"6"_s << u"Sprzedaż: "_s << u"Nabycie: "_s << u"Panel7_4@34"_s;
        QTest::newRow("abandoned tax only") << u"7"_s << u"Sprzedaż: "_s << u"Nabycie: "_s << u"Panel7_5@34"_s;
        QTest::newRow("registers and abandoned tax")
            << u"6 7"_s << u"Sprzedaż: "_s << u"Nabycie: "_s << u"Panel7_4@34 Panel7_5@98"_s;
        QTest::newRow("carried surplus and abandoned tax")
            << u"5 7"_s << u"Sprzedaż: "_s << u"Nabycie: "_s << u"Panel7_1@34 Panel7_2@70 Panel7_5@128"_s;
        QTest::newRow("carried, registers, abandoned")
            << u"5 6 7"_s << u"Sprzedaż: "_s << u"Nabycie: "_s
            << u"Panel7_1@34 Panel7_2@70 Panel7_4@128 Panel7_5@192"_s;
    }
    void layouts()
    {
        QFETCH(QString, questions);
        QFETCH(QString, page4);
        QFETCH(QString, page6);
        QFETCH(QString, page7);
        const WizardQuestions q = ticked(questions);
        // Joins the names of the visible groups, adding @top when tops is set, so hidden groups
        // leave no trace.
        const auto shown = [](const std::vector<GroupPlace> &groups, bool tops) {
            QStringList out;
            for (const GroupPlace &g : groups)
                if (g.visible)
                    out.append(tops ? u"%1@%2"_s.arg(g.name).arg(g.top) : g.name);
            return out.join(u' ');
        };
        // Caption and panels are compared as one string, so no visible panel leaves "Sprzedaż: "
        // with its trailing space.
        QCOMPARE(page4Caption(q) + u": "_s + shown(page4Groups(q), false), page4);
        QCOMPARE(page6Caption(q) + u": "_s + shown(page6Groups(q), true), page6);
        QCOMPARE(shown(page7Groups(q), true), page7);
    }

    // A refund read from a file, then only Next up to the end: what the
    // main window receives passes its own refund check.
    void refundFromAFileArrivesWithItsTerms()
    {
        WizardDeclaration d;
        // LORQA_SOURCE_DIR points the read at an example file kept with the sources.
        WczytajDeklaracjeKreator(d, QStringLiteral(LORQA_SOURCE_DIR "/examples/deklaracja-zwrot.vat"));
        WizardState s;
        for (int presses = 0; wizardNext(s, d) == NextOutcome::Moved; ++presses) {
            QVERIFY(presses < 20);
            // Page 9's show rule is what fills p_61 and its term, so the loop calls it when the
            // page is reached.
            if (s.page == 9)
                TabSheet9Show(d); // as the window does when the page shows
        }
        QCOMPARE(s.page, 9);
        QCOMPARE(d.text(u"p_61"_s), u"7590"_s);
        // The three refund terms add up to the refund, 7590.
        QCOMPARE(amountOf(d, 62) + amountOf(d, 63) + amountOf(d, 64), 7590.0);
        TDeklaracja handedOver;
        // Copies the wizard's positions into a plain declaration, the form the main window's check
        // takes.
        copyPositions(d, handedOver);
        QStringList lines;
        SprawdzDeklaracje(handedOver, lines);
        // Only the refund message matters here; on failure every line the check produced is
        // printed.
        QVERIFY2(!lines.contains(u"Niepoprawne informacje o zwrocie podatku"_s), qPrintable(lines.join(u'\n')));
    }
};

QTEST_APPLESS_MAIN(WizardNavigationTest)
#include "wizard_navigation_test.moc"
