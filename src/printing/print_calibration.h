#pragma once

#include "files/print_settings.h"
#include "printing/form_placement.h"

#include <QPoint>
#include <QPointF>
#include <QString>

#include <optional>

// Finding the settings for a pre-printed form from a test sheet: the sheet
// carries two cross marks, the user measures where they came out on the
// paper, and the settings are worked out that put them where they belong.

// The two marks of the test sheet.
struct CalibrationMarks
{
    QPointF bandOrigin;  // the band's corner from the paper's corner, layout points
    QPoint top;          // the upper mark's centre from the band's corner, layout points
    QPoint bottom;       // the lower one
    int page = 1;        // the page whose sheet carries them, and whose shift it measures
};

// Where a mark belongs on the paper, in millimetres from its left and top
// edges: its design place, as printed with no shift and no scaling.
QPointF intendedMillimetres(const CalibrationMarks &marks, QPoint mark);

// Millimetres as the user types them, with a decimal comma or point; no value
// for anything else. Written back with a decimal comma and one decimal.
std::optional<double> parseMillimetres(const QString &text);
QString millimetresText(double millimetres);

// A sheet printed with settings beyond the limits of "Opcje", or whose marks
// would not both fall on an A4 sheet, the upper one above the lower, cannot
// be measured: the reason in Polish, or the empty text when the sheet can be
// printed with these settings.
QString testSheetProblem(const CalibrationMarks &marks, const PrintSettings &printedWith);

// The four measurements as typed, in millimetres from the paper's edges.
struct MeasuredMarks
{
    QString topLeft;
    QString topTop;
    QString bottomLeft;
    QString bottomTop;
};

struct CalibrationResult
{
    QString error;             // why nothing could be computed; empty when computed
    // The settings for the dialog's fields (with onForm set). For page 2's
    // sheet only x2 and y2 are computed; the rest are as printed.
    PrintSettingsTexts texts;
};

// The settings that undo what the printer did to a sheet printed with
// `printedWith`: its horizontal shift, and its vertical shift and stretch
// taken as one straight-line map from the two marks. The arithmetic inverts
// placedOnForm, truncation included: of the scales written with four decimals
// near the exact one, the one is taken whose truncated tops, with the best
// whole shift, bring both marks nearest to where they belong. Page 2 has no
// scale of its own: its sheet keeps the scale it was printed with and gives
// page 2's shift. Settings beyond the limits of "Opcje" are refused.
CalibrationResult calibrate(const CalibrationMarks &marks, const PrintSettings &printedWith,
                            const MeasuredMarks &measured);
