/*
 * Rules for typing, pasting and checking the entries of form fields, plus a few small field
 * actions. keyRuleOf turns a position's filter and maximum length into a KeyRule. typingAccepted
 * checks each key against that rule, and amountTextAccepted checks the whole text, allowing one
 * decimal separator followed by at most two digits when the rule allows grosze. wholeZlotyOf
 * rounds such a text to whole złoty. Other helpers validate quarters and dates, copy the town to
 * p_19, find a rate row by the name of its base and copy p_60 into p_61–p_65 for a button.
 */
#include "declaration/entry_rules.h"

#include "declaration/amount.h"
#include "declaration/errors.h"
#include "declaration/field_access.h"

using namespace Qt::Literals::StringLiterals;

bool acceptsKey(KeyFilter filter, QChar typed)
{
    // Backspace passes every filter.
    if (typed == u'\b')
        return true;
    const bool digit = typed >= u'0' && typed <= u'9';
    switch (filter) {
    case KeyFilter::Any:
        return true;
    case KeyFilter::Digits:
        return digit;
    case KeyFilter::AmountChars:
    case KeyFilter::DateChars:
        // Amounts and dates also accept '-'.
        return digit || typed == u'-';
    }
    // Reached only by a filter value not listed above, which rejects every key.
    return false;
}

namespace {

bool isSeparator(QChar c)
{
    return c == u',' || c == u'.';
}

bool allDigits(QStringView text)
{
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

std::optional<KeyRule> keyRuleOf(const Position &position)
{
    // A position with no filter and no length limit gets no rule.
    if (position.filter == KeyFilter::Any && position.maxLength == 0)
        return std::nullopt;
    return KeyRule{position.filter, position.maxLength, position.isAmount()};
}

bool typingAccepted(const KeyRule &rule, qsizetype length, QChar typed)
{
    if (typed == u'\b')
        return true;
    // A maxLength of 0 means no limit; at the limit every key except backspace is refused.
    if (rule.maxLength > 0 && length >= rule.maxLength)
        return false;
    return acceptsKey(rule.filter, typed) || (rule.grosze && isSeparator(typed));
}

bool amountTextAccepted(const KeyRule &rule, const QString &text)
{
    if (!rule.grosze)
        return true;
    qsizetype separator = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isSeparator(text[i]))
            continue;
        // A second separator rejects the text. "12,5" passes, while "12,345" fails on its three
        // digits after the separator.
        if (separator >= 0)
            return false;
        separator = i;
    }
    if (separator < 0)
        return true;
    const QStringView grosze = QStringView(text).mid(separator + 1);
    return grosze.size() <= 2 && allDigits(grosze);
}

std::optional<QString> wholeZlotyOf(const QString &text)
{
    qsizetype separator = -1;
    for (qsizetype i = 0; i < text.size() && separator < 0; ++i)
        if (isSeparator(text[i]))
            separator = i;
    // Text without a separator gives nullopt, so the caller keeps it as typed.
    if (separator < 0)
        return std::nullopt;
    QStringView zloty = QStringView(text).left(separator);
    const QStringView grosze = QStringView(text).mid(separator + 1);
    const bool negative = zloty.startsWith(u'-');
    if (negative)
        zloty = zloty.mid(1);
    // Ten digits hold every amount a field can; more cannot be one.
    if (!allDigits(zloty) || zloty.size() > 10 || grosze.size() > 2 || !allDigits(grosze))
        return std::nullopt;
    const qint64 whole = zloty.isEmpty() ? 0 : zloty.toLongLong();
    // A single digit after the separator counts as tenths. Example: "-12,5" gives 1250 hundredths,
    // so 12.5; negated it is -12.5, which rounds towards plus infinity to "-12".
    const qint64 hundredths = grosze.isEmpty() ? 0 : grosze.toInt() * (grosze.size() == 1 ? 10 : 1);
    const double value = double(whole * 100 + hundredths) / 100.0;
    return ZaokraglijTekst(1, negative ? -value : value);
}

QString roundedToZlotyMessage(const QString &typed, const QString &rounded)
{
    return u"Kwoty podaje się w pełnych złotych: „%1” zaokrąglono do %2."_s.arg(typed, rounded);
}

std::optional<QString> pastedText(KeyFilter filter, const QString &pasted, qsizetype room, bool grosze)
{
    QString text = pasted;
    // Drops one trailing line break, such as the one a copied cell brings.
    if (text.endsWith(u"\r\n"_s))
        text.chop(2);
    else if (text.endsWith(u'\n'))
        text.chop(1);
    for (const QChar c : text)
        if (!c.isPrint() || !(acceptsKey(filter, c) || (grosze && isSeparator(c))))
            return std::nullopt;
    // A negative room means no limit; otherwise the text is cut, e.g. room 3 turns "12345" into
    // "123".
    return room < 0 ? text : text.left(room);
}

bool quarterOutOfRange(const QString &quarter)
{
    // An empty quarter is not out of range; checks reports it on its own. A quarter that is not a
    // number throws ConversionError from parseAmount.
    if (quarter.isEmpty())
        return false;
    const qint32 q = parseAmount(quarter);
    return q < 1 || q > 4;
}

void copyTownToPostOffice(FieldAccess &fields)
{
    // Fills p_19 only while it is empty, so a typed post office is kept.
    if (fields.text(u"p_19"_s).isEmpty())
        fields.setText(u"p_19"_s, fields.text(u"p_17"_s));
}

const RateRow *rateRowOfBase(const QString &name)
{
    // Returns a pointer into the static RateRows array, or nullptr when the name is no rate-row
    // base.
    for (const RateRow &row : RateRows)
        if (positionName(row.base) == name)
            return &row;
    return nullptr;
}

namespace {

bool partInRange(const QString &part, int low, int high)
{
    // A part that is not a number counts as out of range instead of throwing.
    try {
        const qint32 v = parseAmount(part);
        return v >= low && v <= high;
    } catch (const ConversionError &) {
        return false;
    }
}

} // namespace

bool isValidDate(const QString &date)
{
    // Reads day, month and year at offsets 0, 3 and 6; the characters between them are not
    // checked, and the day is judged against 1–31 whatever the month.
    return partInRange(date.mid(0, 2), 1, 31)
        && partInRange(date.mid(3, 2), 1, 12)
        && partInRange(date.mid(6, 4), 1900, 2100);
}

const std::array<SurplusCopyButton, 5> &surplusCopyButtons()
{
    // BitBtn9 stands beside p_61 hidden, so it cannot be clicked.
    static const std::array<SurplusCopyButton, 5> buttons{{
        {u"BitBtn9"_s, 61, {true, false, false, false, false}, false},
        {u"BitBtn16"_s, 62, {true, true, false, false, false}, true},
        {u"BitBtn3"_s, 63, {true, false, true, false, false}, true},
        {u"BitBtn10"_s, 64, {true, false, false, true, false}, true},
        {u"BitBtn11"_s, 65, {false, false, false, false, true}, true},
    }};
    return buttons;
}

void copySurplus(FieldAccess &fields, const SurplusCopyButton &button)
{
    const QString surplus = fields.text(u"p_60"_s);
    // All five fields are written: a marked field gets the surplus and the others are cleared.
    // BitBtn16, for example, fills p_61 and p_62 and empties p_63 to p_65.
    for (int i = 0; i < 5; ++i)
        fields.setText(positionName(61 + i), button.copy[i] ? surplus : QString());
}
