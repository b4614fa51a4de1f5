#pragma once

#include <QString>

// The warning beside a NIP whose check digit does not match.
inline const QString NipCheckDigitWarning = QStringLiteral("Sprawdź NIP: cyfra kontrolna się nie zgadza.");

// True when the text is a Polish NIP, ten digits once blanks and dashes are
// left out, whose tenth digit is not the check digit of the first nine
// (weights 6, 5, 7, 2, 3, 4, 5, 6, 7, sum modulo 11; a sum giving 10 matches
// no digit). Any other text, empty or a foreign number, is not judged.
bool nipCheckDigitFails(const QString &nip);
