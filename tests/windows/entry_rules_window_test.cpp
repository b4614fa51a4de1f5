/*
 * Tests the rules the main window applies while a field is typed in and when it is left, checking
 * each result in the window's document rather than in the widgets. Typing is filtered per field
 * kind and capped at a length that loaded text may exceed, and amounts with grosze are rounded to
 * whole złoty on leaving. Leaving some fields runs further rules: a range check, a date check, a
 * copy to another field, or working out a rate's tax. Yes/no box pairs and the copy buttons are
 * covered too, and every call the window makes to the recorder is compared as a string.
 */
#include "declaration/positions.h"
#include "support/selection_typing.h"
#include "support/window_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class EntryRulesWindowTest : public QObject
{
    Q_OBJECT

    static void showPageOf(WindowFixture &f, const QString &name)
    {
        // Pages in positions are counted from 1 and the stacked widget from 0, so a position on
        // page 3 needs index 2. Fields are made visible this way before keys or clicks are sent to
        // them.
        f.window->findChild<QStackedWidget *>(u"PageControl1"_s)
            ->setCurrentIndex(findPosition(name)->page - 1);
    }

private Q_SLOTS:
    void typing_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("result");
        // Keys go in one by one: the letter, the space, the second separator '.' and the minus are
        // refused, so "12,3" is built and then 4 fills the second place after the comma, which
        // makes 5 one digit too many.
        QTest::newRow("amount: one separator, two digits after it") << u"p_25"_s << u"1a2, 3.-45"_s << u"12,34"_s;
        // The point is taken as the separator, and the comma that follows is refused as a second
        // one.
        QTest::newRow("amount: a point for the separator") << u"p_47"_s << u"7.5,"_s << u"7.5"_s;
        QTest::newRow("amount minus anywhere") << u"p_60"_s << u"--5-"_s << u"--5-"_s;
        QTest::newRow("every amount field filters") << u"p_65"_s << u"x9"_s << u"9"_s;
        // The minus and the letter are dropped, and 3 and 4 meet the limit of 2.
        QTest::newRow("quarter: digits, 2 at most") << u"p_4"_s << u"-1x234"_s << u"12"_s;
        QTest::newRow("year: digits, 4 at most") << u"p_5"_s << u"2o011-9"_s << u"2011"_s;
        // The points and the slash are dropped, and the minus is kept: "1510-20111" is 10
        // characters, so the last 2 is refused.
        QTest::newRow("date: digits and minus, 10 at most")
            << u"p_76"_s << u"15.10-2011/12"_s << u"1510-20111"_s;
        QTest::newRow("text takes anything") << u"p_9"_s << u"Ala, 1-2 ?"_s << u"Ala, 1-2 ?"_s;
        QTest::newRow("town takes anything") << u"p_17"_s << u"Lodz 2."_s << u"Lodz 2."_s;
    }
    void typing()
    {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QString, result);
        WindowFixture f;
        showPageOf(f, field);
        // The result is read from the document, not from the line edit, so the row also checks
        // that every accepted key reached it.
        f.type(field, keys);
        QCOMPARE(f.window->document().text(field), result);
    }

    // A field at its length limit takes a typed character in place of a
    // selected part.
    void typingOverASelection_data() { addTypingOverASelectionRows(); }
    void typingOverASelection()
    {
        QFETCH(QString, field);
        QFETCH(QString, result);
        WindowFixture f;
        showPageOf(f, field);
        // The rows, and what is selected and typed in each, come from the shared selection typing
        // support.
        typeOverTheRowsSelection(f.find<QLineEdit>(field));
        QCOMPARE(f.window->document().text(field), result);
    }

    void backspaceAndEditingKeysWork()
    {
        WindowFixture f;
        showPageOf(f, u"p_25"_s);
        f.type(u"p_25"_s, u"123"_s);
        QTest::keyClick(f.find(u"p_25"_s), Qt::Key_Backspace);
        QTest::keyClick(f.find(u"p_25"_s), Qt::Key_Home);
        QTest::keyClick(f.find(u"p_25"_s), Qt::Key_Delete);
        // "123" loses its 3 to Backspace, then Home and Delete remove the 1, leaving "2".
        QCOMPARE(f.window->document().text(u"p_25"_s), u"2"_s);
    }

    // A loaded text longer than the field's limit is kept whole.
    void limitDoesNotCutLoadedText()
    {
        WindowFixture f;
        // p_5 takes 4 typed digits, but text set through the document is stored with all 6.
        f.window->document().setText(u"p_5"_s, u"201122"_s);
        QCOMPARE(f.window->document().text(u"p_5"_s), u"201122"_s);
    }

    void leavingQuarter_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("calls");
        const QStringList complaint{u"message: Błąd w polu kwartał!"_s};
        // Out-of-range quarters, 0 and 5 here, are cleared and bring the complaint.
        QTest::newRow("0") << u"0"_s << QString() << complaint;
        QTest::newRow("5") << u"5"_s << QString() << complaint;
        // "04" is kept as it was written, so the check does not rewrite a valid quarter.
        QTest::newRow("04") << u"04"_s << u"04"_s << QStringList();
        QTest::newRow("1") << u"1"_s << u"1"_s << QStringList();
        QTest::newRow("empty") << QString() << QString() << QStringList();
        // Letters set through the document are not filtered: leaving gives the conversion error
        // and keeps the text.
        QTest::newRow("pasted letters")
            << u"x"_s << u"x"_s << QStringList{u"error: 'x' is not a valid integer value"_s};
    }
    void leavingQuarter()
    {
        QFETCH(QString, value);
        QFETCH(QString, after);
        QFETCH(QStringList, calls);
        WindowFixture f;
        f.window->document().setText(u"p_4"_s, value);
        f.leave(u"p_4"_s);
        QCOMPARE(f.window->document().text(u"p_4"_s), after);
        QCOMPARE(f.recorder.calls, calls);
        // In every row the focus moves on to p_5, even after a complaint or an error.
        QCOMPARE(QApplication::focusWidget(), f.find(u"p_5"_s)); // the focus goes on
    }

    // Going to the menu with the Alt key does not leave the field: the rule
    // runs only when the user moves on to another control.
    void altKeyDoesNotLeaveTheField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::newRow("quarter") << u"p_4"_s << u"5"_s;
        QTest::newRow("date") << u"p_76"_s << u"1"_s;
    }
    void altKeyDoesNotLeaveTheField()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        WindowFixture f;
        showPageOf(f, field);
        f.window->document().setText(field, value);
        f.find(field)->setFocus(Qt::OtherFocusReason);
        // Alt and then Escape open the menu bar and close it again; in the end the focus must be
        // back in the field and no rule may have run.
        QTest::keyClick(f.find(field), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(f.recorder.calls, QStringList());
        QCOMPARE(f.window->document().text(field), value);
        QCOMPARE(QApplication::focusWidget(), f.find(field));
    }

    void leavingTown()
    {
        WindowFixture f;
        f.window->document().setText(u"p_17"_s, u"Łódź"_s);
        f.leave(u"p_17"_s);
        // The town is copied to p_19 on the first leave.
        QCOMPARE(f.window->document().text(u"p_19"_s), u"Łódź"_s);
        f.window->document().setText(u"p_17"_s, u"Zgierz"_s);
        f.leave(u"p_17"_s);
        // Leaving again with another town leaves p_19 as it was.
        QCOMPARE(f.window->document().text(u"p_19"_s), u"Łódź"_s);
    }

    void leavingRateBase_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("calls");
        // The tax is preset to 7 in every row, so a 7 still there shows that the rule did not
        // write. The results match 5 %, 8 % and 23 % with a half rounded up: 10 gives 0.5, which
        // becomes 1; 9 gives 0.45, which becomes 0; 50 × 23 % = 11.5 gives 12.
        QTest::newRow("25=10") << u"p_25"_s << u"10"_s << u"p_26"_s << u"1"_s << QStringList();
        QTest::newRow("25=9") << u"p_25"_s << u"9"_s << u"p_26"_s << u"0"_s << QStringList();
        QTest::newRow("27=1000") << u"p_27"_s << u"1000"_s << u"p_28"_s << u"80"_s << QStringList();
        QTest::newRow("29=50") << u"p_29"_s << u"50"_s << u"p_30"_s << u"12"_s << QStringList();
        // An empty base writes no tax.
        QTest::newRow("empty base") << u"p_29"_s << QString() << u"p_30"_s << u"7"_s << QStringList();
        // A trailing minus passes the key filter of p_27 but not the conversion, so the error is
        // shown and the tax keeps its 7.
        QTest::newRow("minus after digit") << u"p_27"_s << u"1-"_s << u"p_28"_s << u"7"_s
                                           << QStringList{u"error: '1-' is not a valid integer value"_s};
    }
    void leavingRateBase()
    {
        QFETCH(QString, base);
        QFETCH(QString, value);
        QFETCH(QString, tax);
        QFETCH(QString, result);
        QFETCH(QStringList, calls);
        WindowFixture f;
        showPageOf(f, base);
        f.window->document().setText(tax, u"7"_s);
        f.type(base, value);
        QTest::keyClick(f.find(base), Qt::Key_Tab);
        QCOMPARE(f.window->document().text(tax), result);
        QCOMPARE(f.recorder.calls, calls);
    }

    void leavingDate_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("valid");
        QTest::newRow("31-12-2011") << u"31-12-2011"_s << true;
        // Only day, month and year ranges are checked, so 31 February passes.
        QTest::newRow("31-02-2011") << u"31-02-2011"_s << true;
        QTest::newRow("32-01-2011") << u"32-01-2011"_s << false;
        QTest::newRow("01-13-2011") << u"01-13-2011"_s << false;
        QTest::newRow("01-01-1899") << u"01-01-1899"_s << false;
        QTest::newRow("01-01-2101") << u"01-01-2101"_s << false;
        // Day and month need two digits each; a one-digit day or month is refused.
        QTest::newRow("1-1-2011") << u"1-1-2011"_s << false;
        QTest::newRow("empty") << QString() << false;
    }
    void leavingDate()
    {
        QFETCH(QString, value);
        QFETCH(bool, valid);
        WindowFixture f;
        showPageOf(f, u"p_76"_s);
        f.type(u"p_76"_s, value);
        // The focus goes backwards to p_75, which leaves p_76 and runs its date check.
        f.window->findChild<QWidget *>(u"p_75"_s)->setFocus(Qt::BacktabFocusReason);
        QCOMPARE(f.recorder.calls, valid ? QStringList() : QStringList{u"message: Niepawidłowa data."_s});
        // A wrong date sends the focus back to p_76. In both cases the text stays as typed.
        QCOMPARE(QApplication::focusWidget(), f.find(valid ? u"p_75"_s : u"p_76"_s));
        QCOMPARE(f.window->document().text(u"p_76"_s), value);
    }

    void pairs_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("tak");
        QTest::addColumn<bool>("nie");
        // In every row exactly one box of the pair ends up checked. The first row clicks only
        // "Nie", yet "Tak" ends up checked.
        QTest::newRow("Nie unchecked checks Tak") << QStringList{u"_2"_s} << true << false;
        QTest::newRow("Tak checked unchecks Nie") << QStringList{u"_1"_s} << true << false;
        QTest::newRow("Tak again checks Nie") << QStringList{u"_1"_s, u"_1"_s} << false << true;
        QTest::newRow("Nie twice") << QStringList{u"_2"_s, u"_2"_s} << false << true;
    }
    void pairs()
    {
        QFETCH(QStringList, clicks);
        QFETCH(bool, tak);
        QFETCH(bool, nie);
        // Each row runs on p_70 and on p_71, with a new window for each, so both pairs start from
        // the same state.
        for (const QString &position : {u"p_70"_s, u"p_71"_s}) {
            WindowFixture f;
            showPageOf(f, position + u"_1"_s);
            for (const QString &box : clicks)
                QTest::mouseClick(f.find(position + box), Qt::LeftButton);
            QCOMPARE(f.window->document().isChecked(position + u"_1"_s), tak);
            QCOMPARE(f.window->document().isChecked(position + u"_2"_s), nie);
        }
    }

    void pairRuleRunsWhenSetFromCode()
    {
        WindowFixture f;
        // Setting a box through the document runs the pair rule as a click does, in both
        // directions.
        f.window->document().setChecked(u"p_71_1"_s, true);
        QVERIFY(!f.window->document().isChecked(u"p_71_2"_s));
        f.window->document().setChecked(u"p_71_2"_s, true);
        QVERIFY(!f.window->document().isChecked(u"p_71_1"_s));
    }

    void copyButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("after"); // p_61 .. p_65
        const QString s = u"700"_s;
        // The list holds p_61 to p_65 in order. p_60 holds 700 and every row field starts at 5.
        // Each button writes 700 into its own fields and empties the others; BitBtn11 empties p_61
        // as well.
        QTest::newRow("BitBtn16") << u"BitBtn16"_s << QStringList{s, s, {}, {}, {}};
        QTest::newRow("BitBtn3") << u"BitBtn3"_s << QStringList{s, {}, s, {}, {}};
        QTest::newRow("BitBtn10") << u"BitBtn10"_s << QStringList{s, {}, {}, s, {}};
        QTest::newRow("BitBtn11") << u"BitBtn11"_s << QStringList{{}, {}, {}, {}, s};
    }
    void copyButtons()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, after);
        WindowFixture f;
        showPageOf(f, u"p_60"_s);
        f.window->document().setText(u"p_60"_s, u"700"_s);
        for (int n = 61; n <= 65; ++n)
            f.window->document().setText(positionName(n), u"5"_s);
        f.click(button);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(f.window->document().text(positionName(61 + i)), after[i]);
    }

    void copyButtonOfRow61IsHidden()
    {
        WindowFixture f;
        showPageOf(f, u"p_61"_s);
        // BitBtn9 exists but is hidden, while BitBtn16 on the same page is shown.
        QVERIFY(f.find(u"BitBtn9"_s));
        QVERIFY(!f.find(u"BitBtn9"_s)->isVisible());
        QVERIFY(f.find(u"BitBtn16"_s)->isVisible());
    }

    // Grosze typed become whole złoty when the field is left, and the status
    // line says so; the comma is never dropped.
    void groszeRoundedOnLeaving_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("whole");
        // Halves round up: ",67" and ".50" go up, and ",49" goes down. A point is read as the
        // comma is.
        QTest::newRow("12345,67") << u"12345,67"_s << u"12346"_s;
        QTest::newRow("7,49") << u"7,49"_s << u"7"_s;
        QTest::newRow("7.50") << u"7.50"_s << u"8"_s;
        QTest::newRow("whole złoty stay") << u"700"_s << u"700"_s;
    }
    void groszeRoundedOnLeaving()
    {
        QFETCH(QString, typed);
        QFETCH(QString, whole);
        WindowFixture f;
        showPageOf(f, u"p_47"_s);
        f.type(u"p_47"_s, typed);
        // Until the field is left, the typed grosze stay in the document.
        QCOMPARE(f.window->document().text(u"p_47"_s), typed);
        QTest::keyClick(f.find(u"p_47"_s), Qt::Key_Tab);
        QCOMPARE(f.window->document().text(u"p_47"_s), whole);
        const QString status = f.window->findChild<QLabel *>(u"StatusHint"_s)->text();
        // The status line mentions rounding only when the value changed, so "700" leaves it quiet.
        QCOMPARE(status.contains(u"zaokrąglono"_s), typed != whole);
    }

    // A rate base with grosze is rounded before its tax is worked out.
    void rateBaseWithGrosze()
    {
        WindowFixture f;
        showPageOf(f, u"p_29"_s);
        f.type(u"p_29"_s, u"49,50"_s);
        QTest::keyClick(f.find(u"p_29"_s), Qt::Key_Tab);
        // The base is rounded to 50 before the tax is worked out, so the tax is 23 % of 50, which
        // is 11.5 and rounds to 12, not 23 % of 49.50.
        QCOMPARE(f.window->document().text(u"p_29"_s), u"50"_s);
        QCOMPARE(f.window->document().text(u"p_30"_s), u"12"_s);
        QVERIFY(f.recorder.calls.isEmpty());
    }

    // A command run while the field still has the focus (a key, the menu)
    // reads whole złoty.
    void commandWhileTypingReadsWholeZloty()
    {
        WindowFixture f;
        showPageOf(f, u"p_25"_s);
        f.type(u"p_25"_s, u"12345,67"_s);
        // The command runs with the focus still in p_25, and the value is rounded before it is
        // read.
        f.trigger(u"Policz2"_s);
        QCOMPARE(f.window->document().text(u"p_25"_s), u"12346"_s);
        // 617 is 12346 × 5 % = 617.3, rounded down. p_45 equals the base because no other base is
        // filled.
        QCOMPARE(f.window->document().text(u"p_26"_s), u"617"_s);
        QCOMPARE(f.window->document().text(u"p_45"_s), u"12346"_s);
    }

    // A text from a file is not rounded by passing through its field: the
    // checks name it.
    void fileTextIsNotRounded()
    {
        WindowFixture f;
        showPageOf(f, u"p_47"_s);
        f.window->document().setText(u"p_47"_s, u"5000,50"_s);
        // Leaving a field that was set by the program, not typed, does not round it.
        f.leave(u"p_47"_s);
        QCOMPARE(f.window->document().text(u"p_47"_s), u"5000,50"_s);
    }
};

QTEST_MAIN(EntryRulesWindowTest)
#include "entry_rules_window_test.moc"
