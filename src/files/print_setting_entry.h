#pragma once

#include "files/print_settings.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// The print settings as the user types them into "Opcje": a shift is a
// decimal number of points with "," or ".", kept as a whole number; the scale
// takes "," or "." whatever the system's number settings. Values the printer
// could not mean are refused, not stored.

// A shift farther than this (about 53 mm) is no printer's error: the text
// would leave the form.
inline constexpr qint64 MaxShiftPoints = 200;
// Beyond these the text is squeezed into a band or stretched off the sheet.
inline constexpr double MinScale = 0.5;
inline constexpr double MaxScale = 1.5;

// A shift as typed, rounded to whole points (half away from zero: -11,4 is
// -11, 2,5 is 3); no value for anything that is not a decimal number. Blanks
// around it, "+", "-" and the minus sign "−" are taken.
std::optional<qint64> typedShift(const QString &text);
// The scale as typed or as read from opcje.ini, with "," or "."; no value for
// anything that is not a decimal number.
std::optional<double> typedScale(const QString &text);

// Numbers as the program shows and stores them: a shift in plain decimal, the
// scale in its shortest form with a decimal comma.
QString shiftText(qint64 points);
QString scaleText(double scale);

// The shift as typed, in millimetres, as "≈ −2,9 mm"; the empty text when it
// is not a number.
QString shiftMillimetresText(const QString &typed);

// What "OK" of "Opcje" makes of the fields as typed: the texts to store, or
// the first field that cannot be stored, with the reason in Polish. Page 2's
// fields may stay empty: page 2 then takes page 1's shift. With printing onto
// the form off, the fields are disabled and nothing is refused: each value is
// stored rounded when it converts, as it stands otherwise.
struct SettingsEntry
{
    PrintSettingsTexts stored;
    QString error;       // empty when everything can be stored
    QString field;       // the refused field's object name ("EditX", "EditWsp", "EditX2")
};
SettingsEntry checkTypedSettings(const PrintSettingsTexts &typed);

// The refusal for a shift or scale field named by its object name, or the
// empty text when the value can be stored. For the test sheet and the
// calibration, whose own checks follow the same limits.
QString shiftProblem(const QString &field, const QString &typed);
QString scaleProblem(const QString &typed);
