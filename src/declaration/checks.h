#pragma once

#include <QString>
#include <QStringList>

class FieldAccess;

// The warning after every other finding: a correction is filed with the
// written reasons for it.
inline const QString CorrectionWithoutJustification = QStringLiteral(
    "Korekta deklaracji bez uzasadnienia przyczyn korekty (art. 81 § 2 Ordynacji podatkowej)");

// The checks made before a page is printed. Empties `ListaBledow`, then adds
// one line per finding in a fixed order. Returns true when an error was
// found; warnings (pairs that belong together) add their line only. After
// those come the findings of what would go wrong on paper: an amount that is
// not a whole number (an error), computed positions that differ from what
// "Policz" would write, and a NIP whose check digit does not match (warnings).
// A quarter that is not a number throws ConversionError.
bool SprawdzDeklaracje(const FieldAccess &fields, QStringList &ListaBledow);

// The same checks with the errors and the warnings apart, for lorqa-cli's
// reports of many files.
struct CheckFindings
{
    bool errorFound = false;
    QStringList errors;
    QStringList warnings;
};
CheckFindings checkFindings(const FieldAccess &fields);
