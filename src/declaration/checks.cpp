#include "declaration/checks.h"

#include "declaration/calculation.h"
#include "declaration/entry_rules.h"
#include "declaration/errors.h"
#include "declaration/field_access.h"
#include "declaration/nip_check.h"
#include "declaration/justification.h"
#include "declaration/positions.h"
#include "declaration/whole_number.h"

#include <QHash>

#include <array>
#include <initializer_list>

using namespace Qt::Literals::StringLiterals;

namespace {

// The amounts of a declaration, to see what the calculation would make of
// them without touching the declaration itself.
class AmountSnapshot : public FieldAccess
{
public:
    explicit AmountSnapshot(const FieldAccess &from)
    {
        for (int n = FirstAmount; n <= LastAmount; ++n)
            m_texts[n] = textOf(from, n);
        m_taken = m_texts;
    }
    // Whether the amount is no longer what the declaration holds.
    bool differs(int number) const { return m_texts[number] != m_taken[number]; }
    QString text(const QString &name) const override
    {
        const qsizetype n = slot(name);
        return n ? m_texts[n] : QString();
    }
    void setText(const QString &name, const QString &value) override
    {
        if (const qsizetype n = slot(name))
            m_texts[n] = value;
    }
    int index(const QString &) const override { return -1; }
    void setIndex(const QString &, int) override {}
    bool isChecked(const QString &) const override { return false; }
    void setChecked(const QString &, bool) override {}

private:
    // By the position's number, as the calculation reaches the amounts; a
    // name that is no amount reads as empty and keeps nothing.
    static qsizetype slot(const QString &name)
    {
        const Position *p = findPosition(name);
        return p && p->number >= FirstAmount && p->number <= LastAmount ? p->number : 0;
    }

    std::array<QString, LastAmount + 1> m_texts;
    std::array<QString, LastAmount + 1> m_taken;
};

bool isWholeNumber(const QString &text)
{
    return parseWholeNumber(text, 32).has_value();
}

// "45", "45 i 46", "45, 46 i 58".
QString listOf(const QStringList &numbers)
{
    if (numbers.size() < 2)
        return numbers.join(QString());
    return numbers.mid(0, numbers.size() - 1).join(u", "_s) + u" i "_s + numbers.last();
}

class Checks
{
public:
    Checks(const FieldAccess &f, QStringList &lines, QStringList *warnings = nullptr)
        : m_f(f), m_lines(lines), m_warnings(warnings ? *warnings : lines) {}

    QString text(int n) const { return textOf(m_f, n); }
    bool empty(int n) const { return text(n).isEmpty(); }
    double V(int n) const { return amountOf(m_f, n); }

    bool anyEmpty(std::initializer_list<int> numbers) const
    {
        for (int n : numbers)
            if (empty(n))
                return true;
        return false;
    }

    void error(bool found, const QString &line)
    {
        if (found) {
            m_lines.append(line);
            m_error = true;
        }
    }
    void warning(const QString &line) { m_warnings.append(line); }

    bool run();

private:
    // A year is four digits, not before the form existed. Checked before
    // printing, not on leaving the field, and as text rather than as a
    // number the way the quarter is read: the printed form has exactly four
    // boxes for it, so "+2024" or " 2024" must not pass.
    bool yearWrong() const
    {
        const QString y = text(5);
        if (y.size() != 4)
            return true;
        for (QChar c : y)
            if (c < u'0' || c > u'9')
                return true;
        return y < u"2005"_s;
    }

    // The surplus is refunded or carried forward, and a refund is split into
    // its terms. A text that is not a number cannot be judged; it is
    // reported by the check of the amounts.
    bool refundDisagrees() const
    {
        for (int n = 60; n <= 65; ++n)
            if (!empty(n) && !isWholeNumber(text(n)))
                return false;
        const double refund = V(61);
        const double carried = V(65);
        if (refund + carried != V(60))
            return true;
        return !empty(61) && V(62) + V(63) + V(64) != V(61);
    }

    // Every amount is printed as it stands, so one that is not a whole
    // number of złoty ("5000,50", "5-00") would go onto the paper. True when
    // all are numbers.
    bool amountsAreNumbers()
    {
        bool all = true;
        for (int n = FirstAmount; n <= LastAmount; ++n) {
            if (empty(n) || isWholeNumber(text(n)))
                continue;
            error(true, u"Pole %1: „%2” nie jest kwotą w pełnych złotych"_s.arg(n).arg(text(n)));
            all = false;
        }
        return all;
    }

    // Totals typed by hand, or amounts changed after "Policz", leave the
    // computed positions other than the calculation would write them.
    void computedPositionsDiffer()
    {
        AmountSnapshot computed(m_f);
        try {
            PoliczPola(computed);
        } catch (const ConversionError &) {
            return; // a total too large to read back: the calculation says so itself
        }
        QStringList differ;
        for (int n = FirstAmount; n <= LastAmount; ++n)
            if (computed.differs(n))
                differ.append(QString::number(n));
        if (differ.size() == 1)
            warning(u"Pole %1 różni się od wyliczonego: naciśnij „Policz”"_s.arg(differ.first()));
        else if (!differ.isEmpty())
            warning(u"Pola %1 różnią się od wyliczonych: naciśnij „Policz”"_s.arg(listOf(differ)));
    }

    const FieldAccess &m_f;
    QStringList &m_lines;
    QStringList &m_warnings;
    bool m_error = false;
};

bool Checks::run()
{
    error(empty(1), u"Brak numeru NIP."_s);
    if (empty(4))
        error(true, u"Nie wypełnione pole kwartał."_s);
    else
        error(::quarterOutOfRange(text(4)), u"Błąd w polu kwartał."_s);
    error(yearWrong(), u"Błąd w polu rok"_s);
    error(empty(6), u"Brak urzędu skarbowego"_s);
    error(empty(9), u"Brak nazwy podatnika"_s);
    error(anyEmpty({10, 11, 12, 13, 14, 15, 17, 18, 19}), u"Niewypełnione dane adresowe"_s);
    error(anyEmpty({72, 73, 75}), u"Brak danych osoby wypełniającej"_s);
    error(empty(76), u"Brak daty wypełnienia deklaracji"_s);
    error(refundDisagrees(), u"Niepoprawne informacje o zwrocie podatku"_s);
    error((!empty(61) || !empty(64)) && m_f.isChecked(u"p_70_2"_s),
          u"Niezaznaczone pole 70 (wniosek o zwrot podatku)"_s);

    // A base and its tax belong together. 47 (the surplus carried over) and
    // 48 (the tax of the stock-taking) are two unrelated amounts, so they are
    // no pair: a surplus carried forward alone is the commonest declaration.
    for (auto [a, b] : {std::pair{25, 26}, {27, 28}, {29, 30}, {33, 34}, {35, 36}, {37, 38},
                        {39, 40}, {41, 42}, {49, 50}, {51, 52}}) {
        // Formatted only when found.
        if (empty(a) != empty(b))
            warning(u"Pola %1 i %2 powinny być wypełnione łącznie"_s.arg(a).arg(b));
    }

    // What would go wrong on paper, after the checks above.
    if (amountsAreNumbers())
        computedPositionsDiffer();
    if (nipCheckDigitFails(text(1)))
        warning(NipCheckDigitWarning);
    if (correctionWithoutJustification(m_f))
        warning(CorrectionWithoutJustification);
    return m_error;
}

} // namespace

bool SprawdzDeklaracje(const FieldAccess &fields, QStringList &ListaBledow)
{
    ListaBledow.clear();
    return Checks(fields, ListaBledow).run();
}

CheckFindings checkFindings(const FieldAccess &fields)
{
    CheckFindings findings;
    findings.errorFound = Checks(fields, findings.errors, &findings.warnings).run();
    return findings;
}
