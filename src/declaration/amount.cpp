#include "declaration/amount.h"

#include "declaration/errors.h"
#include "declaration/whole_number.h"

#include <cmath>

qint32 parseAmount(const QString &text)
{
    const std::optional<qint64> value = parseWholeNumber(text, 32);
    if (!value)
        throw ConversionError(text);
    return qint32(*value);
}

double amountOrZero(const QString &text)
{
    return text.isEmpty() ? 0.0 : double(parseAmount(text));
}

double Zaokraglij(double step, double value)
{
    const double q = value / step;
    const double n = std::floor(q);
    const double f = q - n;
    const double result = (f >= 0.4999999 ? n + 1 : n) * step;
    return result + 0.0; // no "-0"
}

QString ZaokraglijTekst(double step, double value)
{
    const double r = Zaokraglij(step, value);
    // Whole złoty, the usual case, written as the general form would write
    // them but without its cost.
    if (r == std::trunc(r) && std::abs(r) < 1e15 && !(r == 0 && std::signbit(r)))
        return QString::number(qint64(r));
    QString s = QString::number(r, 'g', 15);
    if (s.contains(u'e')) // beyond 15 digits: write it out in full
        s = QString::number(r, 'f', 0);
    s.replace(u'.', u',');
    const qsizetype comma = s.indexOf(u',');
    if (comma >= 0 && s.size() - comma - 1 == 1)
        s += u'0';
    return s;
}

double taxOf(qint32 base, double rate)
{
    return Zaokraglij(1, double(base) * rate);
}
