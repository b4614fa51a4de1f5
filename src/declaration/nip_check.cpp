/*
 * Judges a NIP's check digit and returns false for anything but ten ASCII digits after blanks and
 * dashes; "123-456-32-18" sums to 118, 118 % 11 is 8, so it passes.
 */
#include "declaration/nip_check.h"

#include <array>

bool nipCheckDigitFails(const QString &nip)
{
    QString digits;
    for (QChar c : nip) {
        if (c.isSpace() || c == u'-')
            continue;
        // Only the ASCII digits: other scripts' digits are no NIP.
        if (c < u'0' || c > u'9')
            return false;
        digits.append(c);
    }
    if (digits.size() != 10)
        return false;
    static constexpr std::array<int, 9> weights{6, 5, 7, 2, 3, 4, 5, 6, 7};
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += weights[i] * (digits[i].unicode() - u'0');
    return sum % 11 != digits[9].unicode() - u'0';
}
