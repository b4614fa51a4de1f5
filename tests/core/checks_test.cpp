/*
 * Checks SprawdzDeklaracje and checkFindings against validDeclaration, a fixture that passes with
 * no lines. Each data row edits that fixture through applyChanges, runs the checks, and compares
 * the returned error flag and the lines produced. findings looks at one check at a time and drops
 * the "naciśnij „Policz”" reminders. paperFindings compares every line, and also the errors and
 * warnings that checkFindings keeps apart. The remaining tests pin the order of lines, the absence
 * of reminders right after PoliczPola, the findings of an empty declaration, and a ConversionError
 * that escapes the checks.
 */
#include "declaration/calculation.h"
#include "declaration/checks.h"
#include "declaration/errors.h"
#include "declaration/positions.h"
#include "support/fixtures.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(QList<QStringList>)

namespace {

// The lines of the checks without the one that asks for "Policz": the rows
// that look at one check leave the calculation undone on purpose.
QStringList withoutPolicz(const QStringList &lines)
{
    // Keeps the other lines in their order. A reminder is recognised only by its ending, so a line
    // that names Policz anywhere else stays.
    QStringList kept;
    for (const QString &line : lines)
        if (!line.endsWith(u"naciśnij „Policz”"_s))
            kept.append(line);
    return kept;
}

// Applies the changes in list order, each as its own call on d. An entry ending in '!' checks the
// box named by the rest. Any other entry is split at its first '=': the part before it names the
// position, and everything after it becomes the text. So "p_1=" empties p_1 and "p_1= " leaves one
// blank. Boxes are only ever checked here, never unchecked.
void applyChanges(TDeklaracja &d, const QStringList &changes)
{
    for (const QString &change : changes) {
        // The '!' test comes first, so a text value that itself ended in '!' would be read as a
        // box.
        if (change.endsWith(u'!'))
            d.setChecked(change.chopped(1), true);
        else
            d.setText(change.section(u'=', 0, 0), change.section(u'=', 1));
    }
}

} // namespace

class ChecksTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The list starts with a stale line. This shows that SprawdzDeklaracje clears its output
    // before it writes, and that a passing declaration returns false with nothing in the list.
    void fixturePasses()
    {
        QStringList lines{u"a line of an earlier run"_s};
        QVERIFY(!SprawdzDeklaracje(validDeclaration(), lines));
        QVERIFY(lines.isEmpty());
    }

    // One change to the passing fixture, the one line it brings, and whether
    // that line is an error.
    void findings_data()
    {
        QTest::addColumn<QStringList>("changes"); // "name=text" or "name!" to check a box
        QTest::addColumn<QString>("line");        // empty: no line
        QTest::addColumn<bool>("error");

        // The lambda takes its arguments by value, so the braced lists in each row build
        // QStringLists. A row with {} as line expects no line at all.
        const auto row = [](const char *name, QStringList changes, QString line, bool error) {
            QTest::newRow(name) << changes << line << error;
        };
        row("no NIP", {u"p_1="_s}, u"Brak numeru NIP."_s, true);
        // A NIP of one blank counts as filled, because the emptiness check does not trim.
        row("NIP of blanks is filled", {u"p_1= "_s}, {}, false);
        row("quarter 0", {u"p_4=0"_s}, u"Błąd w polu kwartał."_s, true);
        row("quarter 5", {u"p_4=5"_s}, u"Błąd w polu kwartał."_s, true);
        // "04" passes like "1", so the quarter is judged as a number, not as text.
        row("quarter 04", {u"p_4=04"_s}, {}, false);
        row("quarter 1", {u"p_4=1"_s}, {}, false);
        row("no quarter", {u"p_4="_s}, u"Nie wypełnione pole kwartał."_s, true);
        // Together the year rows accept 2005 and 9999, and refuse 2004, 1999, short years, letters
        // and an empty field, all with the same line.
        row("year 2004", {u"p_5=2004"_s}, u"Błąd w polu rok"_s, true);
        row("year 1999", {u"p_5=1999"_s}, u"Błąd w polu rok"_s, true);
        row("no year", {u"p_5="_s}, u"Błąd w polu rok"_s, true);
        row("year 200", {u"p_5=200"_s}, u"Błąd w polu rok"_s, true);
        row("year 21", {u"p_5=21"_s}, u"Błąd w polu rok"_s, true);
        row("year 3", {u"p_5=3"_s}, u"Błąd w polu rok"_s, true);
        row("year 20a5", {u"p_5=20a5"_s}, u"Błąd w polu rok"_s, true);
        row("year 2005", {u"p_5=2005"_s}, {}, false);
        row("year 9999", {u"p_5=9999"_s}, {}, false);
        row("no tax office", {u"p_6="_s}, u"Brak urzędu skarbowego"_s, true);
        row("no name", {u"p_9="_s}, u"Brak nazwy podatnika"_s, true);
        // Two missing address parts still give a single line. The address check reports once,
        // however many parts are empty.
        row("no street and no postal code", {u"p_14="_s, u"p_18="_s},
            u"Niewypełnione dane adresowe"_s, true);
        // Every part of the address on its own.
        for (int n : {10, 11, 12, 13, 14, 15, 17, 18, 19}) {
            const QString name = positionName(n);
            QTest::addRow("no %s", qPrintable(name))
                << QStringList{name + u'='} << u"Niewypełnione dane adresowe"_s << true;
        }
        row("no flat number is fine", {u"p_16="_s}, {}, false);
        // First name, surname and phone share one line, so a row per position is needed to show
        // that each one is required.
        row("no first name", {u"p_72="_s}, u"Brak danych osoby wypełniającej"_s, true);
        row("no surname", {u"p_73="_s}, u"Brak danych osoby wypełniającej"_s, true);
        row("no phone", {u"p_75="_s}, u"Brak danych osoby wypełniającej"_s, true);
        row("no date", {u"p_76="_s}, u"Brak daty wypełnienia deklaracji"_s, true);
        // With p_60 as the surplus, these rows show the rule. The carried-forward p_65 may not
        // exceed the surplus, nothing may be carried or refunded without one, and refund plus
        // carry-forward must use it up, as in 40 + 60 = 100 below.
        row("surplus neither refunded nor carried", {u"p_60=100"_s},
            u"Niepoprawne informacje o zwrocie podatku"_s, true);
        row("carried forward", {u"p_60=100"_s, u"p_65=100"_s}, {}, false);
        row("more carried forward than the surplus", {u"p_60=100"_s, u"p_65=150"_s},
            u"Niepoprawne informacje o zwrocie podatku"_s, true);
        row("carried forward without a surplus", {u"p_65=100"_s},
            u"Niepoprawne informacje o zwrocie podatku"_s, true);
        row("refunded without a surplus", {u"p_61=100"_s, u"p_63=100"_s, u"p_70_1!"_s},
            u"Niepoprawne informacje o zwrocie podatku"_s, true);
        row("refund and carry-forward", {u"p_60=100"_s, u"p_61=40"_s, u"p_63=40"_s, u"p_65=60"_s, u"p_70_1!"_s}, {}, false);
        // The terms p_62 and p_63 add up to 10 + 20 = 30, which differs from the refund p_61 of
        // 40. So the line appears even though 40 + 60 still matches the surplus.
        row("terms do not make the refund",
            {u"p_60=100"_s, u"p_61=40"_s, u"p_62=10"_s, u"p_63=20"_s, u"p_65=60"_s, u"p_70_1!"_s},
            u"Niepoprawne informacje o zwrocie podatku"_s, true);
        row("terms without a refund are not compared", {u"p_62=10"_s}, {}, false);
        // Box 70 starts on its "Nie" half, so a refund without p_70_1 checked is an error of its
        // own. No surplus line appears, since the 100 refunded matches p_60.
        row("refund filled, 70 says no", {u"p_60=100"_s, u"p_61=100"_s, u"p_63=100"_s},
            u"Niezaznaczone pole 70 (wniosek o zwrot podatku)"_s, true);
        row("refund filled, 70 says yes", {u"p_60=100"_s, u"p_61=100"_s, u"p_63=100"_s, u"p_70_1!"_s},
            {}, false);
        // Among the terms, only p_64 asks for box 70. p_62 or p_63 alone, in the two rows after
        // the next, raise no line of any kind.
        row("180 days filled, 70 says no", {u"p_64=5"_s},
            u"Niezaznaczone pole 70 (wniosek o zwrot podatku)"_s, true);
        row("180 days filled, 70 says yes", {u"p_64=5"_s, u"p_70_1!"_s}, {}, false);
        row("25 days filled alone, 70 says no", {u"p_62=5"_s}, {}, false);
        row("60 days filled alone, 70 says no", {u"p_63=5"_s}, {}, false);
        // The pair rows expect the line with error false, so a half-filled base and tax pair is
        // only a warning. "0" in p_26 counts as filled, as any non-empty text does.
        row("p_25 without p_26", {u"p_25=100"_s}, u"Pola 25 i 26 powinny być wypełnione łącznie"_s, false);
        row("p_26 without p_25", {u"p_26=0"_s}, u"Pola 25 i 26 powinny być wypełnione łącznie"_s, false);
        row("p_25 with p_26", {u"p_25=100"_s, u"p_26=5"_s}, {}, false);
        row("p_28 alone", {u"p_28=8"_s}, u"Pola 27 i 28 powinny być wypełnione łącznie"_s, false);
        row("p_29 alone", {u"p_29=8"_s}, u"Pola 29 i 30 powinny być wypełnione łącznie"_s, false);
        row("p_33 alone", {u"p_33=8"_s}, u"Pola 33 i 34 powinny być wypełnione łącznie"_s, false);
        row("p_36 alone", {u"p_36=8"_s}, u"Pola 35 i 36 powinny być wypełnione łącznie"_s, false);
        row("p_37 alone", {u"p_37=8"_s}, u"Pola 37 i 38 powinny być wypełnione łącznie"_s, false);
        row("p_40 alone", {u"p_40=8"_s}, u"Pola 39 i 40 powinny być wypełnione łącznie"_s, false);
        row("p_41 alone", {u"p_41=8"_s}, u"Pola 41 i 42 powinny być wypełnione łącznie"_s, false);
        // 47 (surplus carried over) and 48 (stock-taking) are no base and tax.
        row("p_47 alone", {u"p_47=350"_s}, {}, false);
        row("p_48 alone", {u"p_48=8"_s}, {}, false);
        // p_47 does not excuse the pair beside it: p_25 alone still brings its line.
        row("p_47 and p_25 alone", {u"p_47=350"_s, u"p_25=100"_s},
            u"Pola 25 i 26 powinny być wypełnione łącznie"_s, false);
        row("p_49 alone", {u"p_49=8"_s}, u"Pola 49 i 50 powinny być wypełnione łącznie"_s, false);
        row("p_52 alone", {u"p_52=8"_s}, u"Pola 51 i 52 powinny być wypełnione łącznie"_s, false);
        row("p_51 alone", {u"p_51=8"_s}, u"Pola 51 i 52 powinny być wypełnione łącznie"_s, false);
    }
    // Compares the flag, and then compares the lines after the reminders are dropped against a
    // list of exactly the expected line or of none. Any extra finding therefore fails the row.
    // Reminders are dropped because the edited amounts leave the computed positions stale.
    void findings()
    {
        QFETCH(QStringList, changes);
        QFETCH(QString, line);
        QFETCH(bool, error);
        TDeklaracja d = validDeclaration();
        applyChanges(d, changes);
        QStringList lines;
        QCOMPARE(SprawdzDeklaracje(d, lines), error);
        QCOMPARE(withoutPolicz(lines), line.isEmpty() ? QStringList() : QStringList{line});
    }

    // What would go wrong on paper: each change to the passing fixture and
    // every line it brings, after the lines of the checks above.
    void paperFindings_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("error");
        const auto row = [](const char *name, QStringList changes, QStringList lines, bool error) {
            QTest::newRow(name) << changes << lines << error;
        };
        // Grosze that the entry rules let the user type are still an error here: every amount must
        // be in whole złoty. The line quotes the position number and its text.
        row("grosze in an amount", {u"p_20=5000,50"_s},
            {u"Pole 20: „5000,50” nie jest kwotą w pełnych złotych"_s}, true);
        row("a minus sign inside", {u"p_47=5-00"_s, u"p_48=1"_s},
            {u"Pole 47: „5-00” nie jest kwotą w pełnych złotych"_s}, true);
        // The surplus with grosze comes back as this one line rather than as a ConversionError,
        // unlike the quarter in conversionErrors.
        row("a surplus with grosze is named, not a conversion error", {u"p_60=12,5"_s, u"p_65=12"_s},
            {u"Pole 60: „12,5” nie jest kwotą w pełnych złotych"_s}, true);
        row("a term that is no number", {u"p_60=5"_s, u"p_61=5"_s, u"p_63=x"_s, u"p_70_1!"_s},
            {u"Pole 63: „x” nie jest kwotą w pełnych złotych"_s}, true);
        // A computed position that differs from what Policz would write is only a warning. The
        // line names just p_45, because the other computed positions still agree.
        row("a total typed by hand", {u"p_20=100"_s, u"p_45=50"_s},
            {u"Pole 45 różni się od wyliczonego: naciśnij „Policz”"_s}, false);
        // Several stale positions are joined into one line, with commas between them and "i"
        // before the last, in ascending number order.
        row("a base changed after Policz",
            {u"p_25=200"_s, u"p_26=5"_s, u"p_45=100"_s, u"p_46=5"_s, u"p_58=5"_s},
            {u"Pola 26, 45, 46 i 58 różnią się od wyliczonych: naciśnij „Policz”"_s}, false);
        // A bad check digit of the NIP is a warning. A NIP beginning with letters is not checked
        // at all, as the next row shows.
        row("a wrong check digit of the NIP", {u"p_1=1234563217"_s},
            {u"Sprawdź NIP: cyfra kontrolna się nie zgadza."_s}, false);
        row("a foreign NIP is not judged", {u"p_1=DE123456789"_s}, {}, false);
        // Expects the tax office error first, then the reminder, then the NIP warning. The
        // check-digit line comes after the reminder even though the NIP is the first position.
        row("all in their order",
            {u"p_1=1234563217"_s, u"p_6="_s, u"p_20=100"_s, u"p_45=50"_s, u"p_48=1"_s, u"p_47=1"_s},
            {u"Brak urzędu skarbowego"_s, u"Pola 45, 55, 60 i 65 różnią się od wyliczonych: naciśnij „Policz”"_s,
             u"Sprawdź NIP: cyfra kontrolna się nie zgadza."_s},
            true);
    }
    void paperFindings()
    {
        QFETCH(QStringList, changes);
        QFETCH(QStringList, lines);
        QFETCH(bool, error);
        TDeklaracja d = validDeclaration();
        applyChanges(d, changes);
        QStringList got;
        QCOMPARE(SprawdzDeklaracje(d, got), error);
        // Lines are compared whole and in order, with no reminder dropped.
        QCOMPARE(got, lines);
        // Errors and warnings apart, as lorqa-cli reports many files.
        const CheckFindings apart = checkFindings(d);
        QCOMPARE(apart.errorFound, error);
        QCOMPARE(apart.errors + apart.warnings, lines);
    }

    // Straight after "Policz" the computed positions are what it writes.
    void noPoliczWarningAfterPolicz_data()
    {
        QTest::addColumn<QString>("amounts");
        QTest::newRow("to pay") << u"20=1000 25=1000 27=1000 29=1000 47=10 48=2"_s;
        QTest::newRow("surplus carried forward") << u"29=100 47=500 48=100"_s;
        QTest::newRow("refund by terms") << u"29=100 47=500 48=100 61=300 62=100 64=50"_s;
        QTest::newRow("refund larger than the surplus") << u"29=100 47=500 48=100 61=900"_s;
        QTest::newRow("terms larger than the refund") << u"47=500 48=100 61=300 62=400 64=50"_s;
        QTest::newRow("cash registers over the tax") << u"29=1000 47=10 48=2 56=500 57=100"_s;
        QTest::newRow("negative amounts") << u"25=-30 29=-50 43=7 44=-3 47=-5 59=-2"_s;
        QTest::newRow("nothing") << QString();
    }
    // Runs PoliczPola over each row's amounts and then checks only for reminders. Other findings
    // and the returned flag are ignored.
    void noPoliczWarningAfterPolicz()
    {
        QFETCH(QString, amounts);
        TDeklaracja d = validDeclaration();
        // The leading :: reaches the fixture function amounts, which the local QString of the same
        // name would otherwise hide.
        setAmounts(d, ::amounts(amounts));
        d.setChecked(u"p_70_1"_s, true);
        PoliczPola(d);
        QStringList lines;
        SprawdzDeklaracje(d, lines);
        for (const QString &line : lines)
            QVERIFY2(!line.endsWith(u"naciśnij „Policz”"_s), qPrintable(line));
    }

    // The edits are made out of position order, yet the lines follow the fixed order of the
    // checks: missing NIP, tax office, date, the half-filled pairs, then the reminder listing 26,
    // 45, 46, 55 and 58.
    void linesInTheirOrder()
    {
        TDeklaracja d = validDeclaration();
        d.setText(u"p_25"_s, u"100"_s);
        d.setText(u"p_6"_s, QString());
        d.setText(u"p_76"_s, QString());
        d.setText(u"p_1"_s, QString());
        d.setText(u"p_52"_s, u"1"_s);
        QStringList lines;
        QVERIFY(SprawdzDeklaracje(d, lines));
        QCOMPARE(lines, (QStringList{u"Brak numeru NIP."_s, u"Brak urzędu skarbowego"_s,
                                     u"Brak daty wypełnienia deklaracji"_s,
                                     u"Pola 25 i 26 powinny być wypełnione łącznie"_s,
                                     u"Pola 51 i 52 powinny być wypełnione łącznie"_s,
                                     u"Pola 26, 45, 46, 55 i 58 różnią się od wyliczonych: naciśnij „Policz”"_s}));

        // Mended, the next run starts from an empty list.
        d = validDeclaration();
        // lines still holds the six lines of the run above, so an empty result shows that the list
        // is cleared before each run.
        QVERIFY(!SprawdzDeklaracje(d, lines));
        QVERIFY(lines.isEmpty());
    }

    void newDeclarationFindsEverything()
    {
        QStringList lines;
        // A default declaration yields one line per required group and nothing else. There are no
        // pair lines or reminders, since all amounts are empty, and no check-digit warning for the
        // empty NIP. The quarter gives the "not filled" line rather than the range error.
        QVERIFY(SprawdzDeklaracje(TDeklaracja(), lines));
        QCOMPARE(lines, (QStringList{u"Brak numeru NIP."_s, u"Nie wypełnione pole kwartał."_s,
                                     u"Błąd w polu rok"_s, u"Brak urzędu skarbowego"_s,
                                     u"Brak nazwy podatnika"_s, u"Niewypełnione dane adresowe"_s,
                                     u"Brak danych osoby wypełniającej"_s,
                                     u"Brak daty wypełnienia deklaracji"_s}));
    }

    void conversionErrors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // An amount that is no number is a finding (paperFindings).
        QTest::newRow("quarter") << u"p_4"_s << u"1a"_s;
    }
    // A quarter that is no number throws ConversionError out of SprawdzDeklaracje instead of
    // becoming a line, unlike an amount.
    void conversionErrors()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        TDeklaracja d = validDeclaration();
        d.setText(u"p_60"_s, u"5"_s);
        d.setText(u"p_61"_s, u"5"_s);
        d.setText(name, text);
        QStringList lines;
        QVERIFY_THROWS_EXCEPTION(ConversionError, SprawdzDeklaracje(d, lines));
    }
};

QTEST_APPLESS_MAIN(ChecksTest)
#include "checks_test.moc"
