#include "printing/form_placement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Positions are whole points in an int; settings far out of range must not
// wrap around, so the sums are taken wide and kept within int.
int clampToInt(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, lo, hi));
}

int shifted(int position, qint64 shift)
{
    return clampToInt(static_cast<double>(position) + static_cast<double>(shift));
}

} // namespace

QPoint placedOnForm(QPoint designed, const PrintSettings &settings)
{
    // The scale is held in single precision, as the form's settings always were.
    // A factor beyond the range of single precision would not convert.
    constexpr double floatMax = std::numeric_limits<float>::max();
    const double factor = static_cast<float>(std::clamp(settings.scaleY, -floatMax, floatMax));
    const int scaled = clampToInt(std::trunc(designed.y() * factor));
    return {shifted(designed.x(), settings.shiftX), shifted(scaled, settings.shiftY)};
}

PagePlacement ZastosujOpcjeWydruku(int page, const PrintSettings &settings)
{
    // Page 2 may be fed differently, so it may have a shift of its own.
    return PagePlacement(settings.forPage(page));
}
