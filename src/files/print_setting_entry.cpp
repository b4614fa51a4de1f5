/*
 * Turns the texts typed into the shift and scale fields of "Opcje" into numbers, checks them
 * against MaxShiftPoints and the scale range, and words the refusals in Polish. One parser,
 * decimal, serves both kinds of field: it takes "," or "." and converts in the C locale, so the
 * system's number settings play no part. typedShift rounds its result to whole points and
 * typedScale keeps it as it is. checkTypedSettings runs the fields in the order X, Y, scale, X2,
 * Y2 and keeps only the first refusal, with that field's object name.
 */
#include "files/print_setting_entry.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// The caption of each field in "Opcje", as the refusal names it.
QString captionOf(const QString &field)
{
    if (field == u"EditX")
        return u"W poziomie (X)"_s;
    if (field == u"EditY")
        return u"W pionie (Y)"_s;
    if (field == u"EditX2")
        return u"Strona 2, w poziomie (X)"_s;
    if (field == u"EditY2")
        return u"Strona 2, w pionie (Y)"_s;
    // Any other name, in practice the "EditWsp" that scaleProblem passes, gets the scale's
    // caption.
    return u"Skalowanie (Y)"_s;
}

// A decimal number with "," or "." as its separator, in any locale.
std::optional<double> decimal(const QString &text)
{
    QString plain = text.trimmed();
    // The typographic minus becomes "-", so the sign check below accepts it.
    if (plain.startsWith(u'\u2212'))
        plain[0] = u'-';
    // Every comma becomes a point, so "1,2.3" turns into "1.2.3", which the loop then refuses at
    // its second point.
    plain.replace(u',', u'.');
    // Only digits, one sign in front and one separator: no exponent, no
    // group separators, no "nan" or "inf".
    qsizetype i = plain.startsWith(u'-') || plain.startsWith(u'+') ? 1 : 0;
    int digits = 0;
    int points = 0;
    // A second point fails the "== 1" test and falls through to the refusal. "-" or "." alone has
    // no digit and is refused after the loop.
    for (; i < plain.size(); ++i) {
        if (plain[i] >= u'0' && plain[i] <= u'9')
            ++digits;
        else if (plain[i] == u'.' && ++points == 1)
            continue;
        else
            return std::nullopt;
    }
    if (digits == 0)
        return std::nullopt;
    bool ok = false;
    // The C locale reads "." as the only separator, which the replacement above guarantees.
    const double value = QLocale::c().toDouble(plain, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString commaDecimal(double value, int decimals)
{
    return QString::number(value, 'f', decimals).replace(u'.', u',');
}

} // namespace

std::optional<qint64> typedShift(const QString &text)
{
    const std::optional<double> value = decimal(text);
    if (!value)
        return std::nullopt;
    // Far beyond any shift, but still a number: the limit refuses it.
    return static_cast<qint64>(std::round(std::clamp(*value, -1e15, 1e15)));
}

std::optional<double> typedScale(const QString &text)
{
    return decimal(text);
}

QString shiftText(qint64 points)
{
    return QString::number(points);
}

QString scaleText(double scale)
{
    // The shortest form gives 1.0 as "1" and 1.01 as "1,01".
    return QString::number(scale, 'g', QLocale::FloatingPointShortest).replace(u'.', u',');
}

QString shiftMillimetresText(const QString &typed)
{
    const std::optional<qint64> points = typedShift(typed);
    if (!points)
        return {};
    // The sign is taken off before formatting and put back as "−". For example, -11 points ×
    // 25.4/96 = -2.91 mm gives "≈ −2,9 mm".
    QString mm = commaDecimal(std::abs(double(*points)) * MmPerPoint, 1);
    if (*points < 0 && mm != u"0,0")
        mm.prepend(u'\u2212');
    return u"≈ %1 mm"_s.arg(mm);
}

QString shiftProblem(const QString &field, const QString &typed)
{
    const QString caption = captionOf(field);
    const std::optional<qint64> points = typedShift(typed);
    if (!points)
        return u"Pole „%1”: wpisz przesunięcie w punktach, np. -11 albo 3,5."_s.arg(caption);
    // 200 points × 25.4/96 ≈ 52.9 mm, which is the "about 53 mm" in the text.
    if (std::abs(*points) > MaxShiftPoints)
        return u"Pole „%1”: przesunięcie może wynosić od -%2 do %2 pkt (około 53 mm)."_s.arg(caption)
            .arg(MaxShiftPoints);
    return {};
}

QString scaleProblem(const QString &typed)
{
    const QString caption = captionOf(u"EditWsp"_s);
    const std::optional<double> scale = typedScale(typed);
    if (!scale)
        return u"Pole „%1”: wpisz liczbę, np. 1 albo 1,01."_s.arg(caption);
    if (*scale < MinScale || *scale > MaxScale)
        return u"Pole „%1”: skalowanie może wynosić od 0,5 do 1,5."_s.arg(caption);
    return {};
}

SettingsEntry checkTypedSettings(const PrintSettingsTexts &typed)
{
    SettingsEntry entry;
    entry.stored.onForm = typed.onForm;
    // Page 2's fields pass mayBeEmpty, so a blank one stores the empty text, and page 2 then takes
    // page 1's shift. A value that converts and is within limits is stored rounded: "3,5" becomes
    // "4".
    const auto shift = [&](const QString &field, const QString &text, bool mayBeEmpty) -> QString {
        if (mayBeEmpty && text.trimmed().isEmpty())
            return {};
        if (const auto points = typedShift(text))
            if (!typed.onForm || std::abs(*points) <= MaxShiftPoints)
                return shiftText(*points);
        // Only the first refused field is reported. Its text is stored as typed, so the dialog can
        // show it again unchanged.
        if (typed.onForm && entry.error.isEmpty()) {
            entry.error = shiftProblem(field, text);
            entry.field = field;
        }
        return text;
    };
    entry.stored.x = shift(u"EditX"_s, typed.x, false);
    entry.stored.y = shift(u"EditY"_s, typed.y, false);
    // With printing onto the form off, any scale that converts is stored even outside 0.5–1.5.
    if (const auto scale = typedScale(typed.scale);
        scale && (!typed.onForm || (*scale >= MinScale && *scale <= MaxScale))) {
        entry.stored.scale = scaleText(*scale);
    } else {
        entry.stored.scale = typed.scale;
        if (typed.onForm && entry.error.isEmpty()) {
            entry.error = scaleProblem(typed.scale);
            entry.field = u"EditWsp"_s;
        }
    }
    entry.stored.x2 = shift(u"EditX2"_s, typed.x2, true);
    entry.stored.y2 = shift(u"EditY2"_s, typed.y2, true);
    return entry;
}
