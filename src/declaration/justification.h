#pragma once

#include <QString>

class FieldAccess;

// The written justification of a correction: a multi-line text of the
// declaration kept beside the positions of the form. It has no number and no
// box on the form pages; it is reached by this name through FieldAccess like
// a text position (the files, the checks, the printed page) and is the object
// name of its control in both windows.
inline const QString JustificationName = QStringLiteral("MemoUzasadnienie");

// What the control lets the user type.
inline constexpr int JustificationMaxLength = 2000;

// Position 7 says "2. korekta deklaracji".
bool isCorrection(const FieldAccess &fields);

// A correction whose justification is empty or blanks only.
bool correctionWithoutJustification(const FieldAccess &fields);
