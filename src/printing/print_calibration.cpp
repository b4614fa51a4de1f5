/*
 * Works out print settings for a pre-printed form from a measured test sheet. calibrate checks the
 * sheet with testSheetProblem and limitsProblem and parses the four typed distances with
 * parseMillimetres. It then fits a straight-line map from where onPaper says each mark was printed
 * to where it was measured, and inverts that map into a whole-point horizontal shift, a vertical
 * shift and, except for page 2, a scale with four decimals. Positions are kept in layout points
 * and turned into millimetres with MmPerPoint only at the sheet's edges. On every failure the
 * result keeps the settings as printed and gives a reason in Polish.
 */
#include "printing/print_calibration.h"

#include "files/print_setting_entry.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr double SheetWidthMm = 210.0;
constexpr double SheetHeightMm = 297.0;

// A printer that stretches the sheet by more than this is not what the
// scale is for: the measurements are wrong.
constexpr double MostStretch = 1.25;

// The scale is written with four decimals: over the height of the sheet a
// step moves a box by a tenth of a point.
constexpr double ScaleStep = 1e-4;
constexpr int ScaleCandidates = 10;  // steps tried either side of the exact scale

// Where a sheet printed with these settings puts a mark, in points from the paper's corner: the
// band's corner plus the mark as placedOnForm shifts and scales it.
QPointF onPaper(const CalibrationMarks &marks, QPoint mark, const PrintSettings &settings)
{
    return marks.bandOrigin + QPointF(placedOnForm(mark, settings));
}

bool onSheet(QPointF points)
{
    // The edges count as on the sheet, so a mark at exactly 0 or 210 mm passes.
    const QPointF mm = points * MmPerPoint;
    return mm.x() >= 0 && mm.x() <= SheetWidthMm && mm.y() >= 0 && mm.y() <= SheetHeightMm;
}

// With four decimals at most, a decimal comma, no trailing zeros.
QString fourDecimals(double scale)
{
    // For example, 1.0200 becomes 1,02, and 1.0000 becomes 1 because the point is dropped once its
    // zeros are gone.
    QString text = QString::number(scale, 'f', 4);
    while (text.contains(u'.') && text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text.replace(u'.', u',');
}

QString limitsProblem(const PrintSettings &s)
{
    // The negated comparisons also refuse a NaN scale, because NaN fails every comparison.
    if (std::abs(s.shiftX) > MaxShiftPoints || std::abs(s.shiftY) > MaxShiftPoints || !(s.scaleY >= MinScale)
        || !(s.scaleY <= MaxScale))
        return u"Ustawienia wydruku próbnego wykraczają poza granice okna Opcje: przesunięcia od -%1 do %1 pkt, "
               "skalowanie od 0,5 do 1,5."_s.arg(MaxShiftPoints);
    return {};
}

struct Measurement
{
    // Refers to the caller's MeasuredMarks text. The array of these lives only inside calibrate.
    const QString &text;
    const char *what;  // whose distance from which edge
    double sheetSize;
};

} // namespace

QPointF intendedMillimetres(const CalibrationMarks &marks, QPoint mark)
{
    return (marks.bandOrigin + QPointF(mark)) * MmPerPoint;
}

std::optional<double> parseMillimetres(const QString &text)
{
    QString plain = text.trimmed();
    plain.replace(u',', u'.');
    bool ok = false;
    // The C locale reads the point whatever the system's locale, so "25,4" and "25.4" both give
    // 25.4. Infinity and NaN are refused.
    const double value = QLocale::c().toDouble(plain, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString millimetresText(double millimetres)
{
    // Rounded to one decimal, so 25.46 gives "25,5".
    return QString::number(millimetres, 'f', 1).replace(u'.', u',');
}

QString testSheetProblem(const CalibrationMarks &marks, const PrintSettings &printedWith)
{
    // The settings as they apply to the marks' page.
    const PrintSettings printed = printedWith.forPage(marks.page);
    if (QString problem = limitsProblem(printed); !problem.isEmpty())
        return problem;
    const QPointF top = onPaper(marks, marks.top, printed);
    const QPointF bottom = onPaper(marks, marks.bottom, printed);
    // calibrate divides by the printed distance between the marks, so the lower mark must be
    // printed strictly below the upper one.
    if (!onSheet(top) || !onSheet(bottom) || !(bottom.y() > top.y()))
        return u"Przy wpisanych ustawieniach krzyżyki wydruku próbnego nie zmieszczą się na "
               "kartce jeden nad drugim. Wpisz przesunięcia 0 i skalowanie 1, a potem wydrukuj "
               "arkusz ponownie."_s;
    return {};
}

CalibrationResult calibrate(const CalibrationMarks &marks, const PrintSettings &printedWith,
                            const MeasuredMarks &measured)
{
    CalibrationResult result;
    // Set first, so that every error return hands back the settings as printed.
    result.texts = printSettingsTextsOf(printedWith);
    result.error = testSheetProblem(marks, printedWith);
    const PrintSettings printed = printedWith.forPage(marks.page);
    // Page 2's sheet measures only page 2's shifts.
    const bool ownScale = marks.page != 2;
    if (!result.error.isEmpty())
        return result;

    const Measurement fields[] = {
        {measured.topLeft, "górnego krzyżyka od lewej krawędzi kartki", SheetWidthMm},
        {measured.topTop, "górnego krzyżyka od górnej krawędzi kartki", SheetHeightMm},
        {measured.bottomLeft, "dolnego krzyżyka od lewej krawędzi kartki", SheetWidthMm},
        {measured.bottomTop, "dolnego krzyżyka od górnej krawędzi kartki", SheetHeightMm},
    };
    double mm[4];
    for (int i = 0; i < 4; ++i) {
        const QString what = QString::fromUtf8(fields[i].what);
        // An empty field and an unreadable field get different messages. Only the first bad field
        // is reported, in the order top-left, top-top, bottom-left, bottom-top.
        if (fields[i].text.trimmed().isEmpty()) {
            result.error = u"Wpisz odległość %1 w milimetrach."_s.arg(what);
            return result;
        }
        const std::optional<double> value = parseMillimetres(fields[i].text);
        if (!value) {
            result.error = u"Odległość %1 musi być liczbą milimetrów, np. 25,4."_s.arg(what);
            return result;
        }
        // Distances from the left edge are checked against 210 mm, distances from the top edge
        // against 297 mm.
        if (*value < 0 || *value > fields[i].sheetSize) {
            result.error = u"Odległość %1 wykracza poza kartkę A4 (210 × 297 mm): sprawdź "
                           "pomiar."_s.arg(what);
            return result;
        }
        mm[i] = *value;
    }
    // Millimetres back to layout points, the unit onPaper works in.
    const QPointF measuredTop = QPointF(mm[0], mm[1]) / MmPerPoint;
    const QPointF measuredBottom = QPointF(mm[2], mm[3]) / MmPerPoint;
    // This also keeps the stretch below positive and non-zero.
    if (!(measuredBottom.y() > measuredTop.y())) {
        result.error = u"Dolny krzyżyk musi leżeć niżej niż górny: sprawdź, czy pomiary nie "
                       "zostały zamienione."_s;
        return result;
    }

    // Where the sheet put the marks, and what the printer made of that: a
    // shift across, and a stretch and shift down the sheet.
    const QPointF printedTop = onPaper(marks, marks.top, printed);
    const QPointF printedBottom = onPaper(marks, marks.bottom, printed);
    // The measured spacing over the printed spacing: marks printed 500 pt apart and measured 505
    // pt apart give 1.01.
    const double stretch = (measuredBottom.y() - measuredTop.y()) / (printedBottom.y() - printedTop.y());
    // Accepts stretches from 0.8 up to 1.25.
    if (stretch < 1 / MostStretch || stretch > MostStretch) {
        result.error = u"Odległość między krzyżykami zmierzona na kartce różni się od wydrukowanej "
                       "o więcej niż 20%: sprawdź pomiary."_s;
        return result;
    }
    // The map is measured = stretch × printed + offsetDown, fitted at the upper mark. The stretch
    // already makes the lower mark fit as well.
    const double offsetDown = measuredTop.y() - stretch * printedTop.y();
    // The mean horizontal error of the two marks. The printed shift is already inside printedTop
    // and printedBottom, so this is the printer's own offset; for example, an average of 3.4 pt to
    // the right gives a shift of -3.
    const double offsetAcross = (measuredTop.x() - printedTop.x() + measuredBottom.x() - printedBottom.x()) / 2;

    // Across: the shift that takes the printer's own shift back.
    const double shiftX = std::round(-offsetAcross);

    // Down: the top from the band's corner at which each mark must be
    // printed so that the printer puts it where it belongs.
    const QPointF intendedTop = marks.bandOrigin + QPointF(marks.top);
    const QPointF intendedBottom = marks.bandOrigin + QPointF(marks.bottom);
    // The map inverted: the printed height that the printer carries to the intended one, less the
    // band's corner.
    const double wantedTop = (intendedTop.y() - offsetDown) / stretch - marks.bandOrigin.y();
    const double wantedBottom = (intendedBottom.y() - offsetDown) / stretch - marks.bandOrigin.y();
    // The scale that spreads the design spacing of the marks over the wanted spacing, before any
    // truncation.
    const double exactScale = (wantedBottom - wantedTop) / (marks.bottom.y() - marks.top.y());

    double bestMiss = std::numeric_limits<double>::infinity();
    QString bestScale;
    double bestShiftY = 0;
    // Page 2's sheet keeps the scale of both pages: one candidate.
    for (int step = 0; step <= (ownScale ? 2 * ScaleCandidates : 0); ++step) {
        // 0, -1, +1, -2, +2 ...: on a tie the scale nearest the exact one wins.
        const int k = (step + 1) / 2 * (step % 2 ? -1 : 1);
        // Candidates are whole steps of 0.0001 around the exact scale. For example, 0.98763 gives
        // 0,9876 for k = 0 and 0,9875 for k = -1. Page 2 keeps the text of its printed scale.
        const QString text = ownScale ? fourDecimals(std::round(exactScale / ScaleStep + k) * ScaleStep)
                                      : scaleText(printed.scaleY);
        PrintSettings trial;
        trial.onForm = true;
        // Read back from the text, so that the scale tried is the one the dialog's field will
        // give.
        trial.scaleY = ownScale ? printSettingsOf({true, u"0"_s, u"0"_s, text}).scaleY : printed.scaleY;
        // The tops as placedOnForm gives them, in whole points, with only the trial scale set.
        const int scaledTop = placedOnForm(marks.top, trial).y();
        const int scaledBottom = placedOnForm(marks.bottom, trial).y();
        // Only the two integers around the mean residual are tried as shifts. For example,
        // residuals 4.3 and 4.9 give 4.6: a shift of 4 misses by 0.9 and 5 misses by 0.7, so 5 is
        // taken.
        const double middle = ((wantedTop - scaledTop) + (wantedBottom - scaledBottom)) / 2;
        for (const double shiftY : {std::floor(middle), std::ceil(middle)}) {
            const double miss = std::max(std::abs(wantedTop - scaledTop - shiftY),
                                         std::abs(wantedBottom - scaledBottom - shiftY));
            // Only a strictly smaller miss replaces the best one, so on a tie the earlier, nearer
            // scale and the floor are kept.
            if (miss < bestMiss - 1e-9) {
                bestMiss = miss;
                bestScale = text;
                bestShiftY = shiftY;
            }
        }
    }

    PrintSettings computed = printedWith;
    // A page with its own scale gets shiftX, shiftY and the scale. Page 2 gets only shiftX2 and
    // shiftY2.
    if (ownScale) {
        computed.shiftX = static_cast<qint64>(shiftX);
        computed.shiftY = static_cast<qint64>(bestShiftY);
        computed.scaleY = printSettingsOf({true, u"0"_s, u"0"_s, bestScale}).scaleY;
    } else {
        computed.shiftX2 = static_cast<qint64>(shiftX);
        computed.shiftY2 = static_cast<qint64>(bestShiftY);
    }
    // The limits are checked again on the computed settings, for the marks' page.
    if (!limitsProblem(computed.forPage(marks.page)).isEmpty()) {
        result.error = u"Z pomiarów wychodzą ustawienia poza granicami okna Opcje (przesunięcia od -%1 do "
                       "%1 pkt, skalowanie od 0,5 do 1,5): sprawdź pomiary."_s.arg(MaxShiftPoints);
        return result;
    }
    result.texts = printSettingsTextsOf(computed);
    // The chosen text itself, with four decimals at most.
    if (ownScale)
        result.texts.scale = bestScale;
    // The computed settings are for printing onto the form.
    result.texts.onForm = true;
    return result;
}
