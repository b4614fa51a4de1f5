/*
 * Computes the derived amount positions through FieldAccess, addressing each field by position
 * number. PoliczPola runs the steps in a fixed order because each one reads what the earlier ones
 * wrote: first the rate-row taxes, then the totals 45, 46 and 55, then the limits on 56 and 57
 * that depend on them, then 58 and 60, and last the split of 60 into 61–65. An empty field counts
 * as 0. Text that is not a whole number throws ConversionError from parseAmount.
 */
#include "declaration/calculation.h"

#include "declaration/amount.h"
#include "declaration/field_access.h"
#include "declaration/positions.h"

namespace {

bool filled(const FieldAccess &f, int n) { return !textOf(f, n).isEmpty(); }

// A typed amount may take no more than what is available and is emptied when
// nothing is.
template<typename Available>
void limitTyped(FieldAccess &f, int n, Available available)
{
    // An empty typed amount stays empty; it is neither limited nor filled.
    if (!filled(f, n))
        return;
    // Evaluated only when the field holds text. For example, with 46=1000, 55=400 and 56 typed as
    // 800, a is 600 and 56 becomes "600"; when 55 is at least 46, 56 is emptied.
    const double a = available();
    if (a <= 0)
        setTextOf(f, n, QString());
    else if (amountOf(f, n) > a)
        writeLimit(f, n, a);
}

} // namespace

double amountOf(const FieldAccess &fields, int n)
{
    return amountOrZero(textOf(fields, n));
}

double sumOf(const FieldAccess &fields, std::initializer_list<int> plus, std::initializer_list<int> minus)
{
    double a = 0;
    for (int n : plus)
        a += amountOf(fields, n);
    for (int n : minus)
        a -= amountOf(fields, n);
    return a;
}

void writeTotal(FieldAccess &fields, int n, double value)
{
    // A zero total leaves the field blank. writeLimit writes "0" instead.
    setTextOf(fields, n, value == 0 ? QString() : ZaokraglijTekst(1, value));
}

void writeLimit(FieldAccess &fields, int n, double value)
{
    setTextOf(fields, n, ZaokraglijTekst(1, value));
}

void fillRateRowTax(FieldAccess &fields, const RateRow &row)
{
    const QString base = textOf(fields, row.base);
    if (base.isEmpty())
        return;
    // Example: a base of 1010 at 0.05 gives 50.5, and the half rounds up to 51. An empty base
    // leaves the tax field as it is rather than clearing it.
    setTextOf(fields, row.tax, ZaokraglijTekst(1, taxOf(parseAmount(base), row.rate)));
}

void fillRateRowTaxes(FieldAccess &fields)
{
    for (const RateRow &row : RateRows)
        fillRateRowTax(fields, row);
}

double outputTaxTotal(const FieldAccess &fields)
{
    return sumOf(fields, {26, 28, 30, 34, 36, 38, 42, 43}, {44});
}

double inputTaxTotal(const FieldAccess &fields)
{
    return sumOf(fields, {47, 48, 50, 52, 53, 54});
}

void writeTotals(FieldAccess &fields)
{
    writeTotal(fields, 45, sumOf(fields, {20, 21, 23, 25, 27, 29, 31, 32, 33, 35, 37, 41}));
    writeTotal(fields, 46, outputTaxTotal(fields));
    writeTotal(fields, 55, inputTaxTotal(fields));
}

void limitCashRegisters(FieldAccess &fields)
{
    limitTyped(fields, 56, [&] { return sumOf(fields, {46}, {55}); });
}

void limitAbandonedTax(FieldAccess &fields)
{
    limitTyped(fields, 57, [&] { return sumOf(fields, {46}, {55, 56}); });
}

void writeTaxToPay(FieldAccess &fields)
{
    // With 46=1000, 55=400, 56=100 and 57 empty, 58 becomes 500. When 55 is at least 46, 58 is
    // cleared.
    const double a = sumOf(fields, {46}, {55});
    if (a <= 0)
        setTextOf(fields, 58, QString());
    else
        writeTotal(fields, 58, a - sumOf(fields, {56, 57}));
}

void writeSurplus(FieldAccess &fields)
{
    // The surplus is 55 minus 46, plus what 59 carries. It is still written when 55 equals 46, so
    // 60 then shows 59 alone, or stays blank when 59 is empty.
    const double a = sumOf(fields, {55}, {46});
    if (a < 0)
        setTextOf(fields, 60, QString());
    else
        writeTotal(fields, 60, a + amountOf(fields, 59));
}

void splitRefund(FieldAccess &f)
{
    double a = amountOf(f, 60);
    if (a == 0) {
        for (int n : {61, 62, 63, 64, 65})
            setTextOf(f, n, QString());
        return;
    }
    // The refund in 61 cannot exceed 60; what remains of 60 goes to 65. When 61 is empty, 65
    // receives all of 60.
    if (filled(f, 61)) {
        if (amountOf(f, 61) > a)
            writeLimit(f, 61, a);
        double r = amountOf(f, 61);
        a -= r;
        if (!filled(f, 62) && !filled(f, 63) && !filled(f, 64))
            writeLimit(f, 63, r); // a refund with no term chosen goes to 60 days
        // The terms are taken in the order 63, 62, 64, and each is cut to what the refund still
        // leaves. Example: with 60=1000, 61=700, 63=200 and 64=300, 65 gets 300, 63 takes 200 and
        // 64 takes 300; the remaining 200 is added to 63, which becomes 400.
        for (int term : {63, 62, 64}) {
            if (!filled(f, term))
                continue;
            if (amountOf(f, term) > r)
                writeLimit(f, term, r);
            r -= amountOf(f, term);
        }
        // What no term took is added to the 60-day term; "0" before the text
        // makes an empty term read as 0.
        if (r > 0)
            setTextOf(f, 63, ZaokraglijTekst(1, parseAmount(u'0' + textOf(f, 63)) + r));
    }
    writeTotal(f, 65, a);
}

void PoliczPola(FieldAccess &fields)
{
    fillRateRowTaxes(fields);
    writeTotals(fields);
    limitCashRegisters(fields);
    limitAbandonedTax(fields);
    writeTaxToPay(fields);
    writeSurplus(fields);
    splitRefund(fields);
}
