#pragma once

#include "files/print_settings.h"

#include <QPoint>

// Where printing onto a pre-printed form puts an element designed at
// (Left, Top): (Left + X, Top × scale truncated toward zero + Y), in whole
// layout points from the element's anchor. The scale is taken in single
// precision; sums beyond the range of int stop at its ends. The shift is
// `settings.shiftX`/`shiftY`: for page 2, take `settings.forPage(2)`.
QPoint placedOnForm(QPoint designed, const PrintSettings &settings);
