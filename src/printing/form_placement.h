#pragma once

#include "files/print_settings.h"

#include <QPoint>

// Where printing onto a pre-printed form puts an element designed at
// (Left, Top): (Left + X, Top × scale truncated toward zero + Y), in whole
// layout points from the element's anchor. The scale is taken in single
// precision; sums beyond the range of int stop at its ends. The shift is
// `settings.shiftX`/`shiftY`: for page 2, take `settings.forPage(2)`.
QPoint placedOnForm(QPoint designed, const PrintSettings &settings);

// How one page of a job lands on the paper: on blank paper the whole form,
// its artwork and every element at the design places; on a pre-printed form
// the text alone, each box and mark placed by placedOnForm as it is painted.
// The band stays at the margins either way.
class PagePlacement
{
public:
    PagePlacement() = default;

    bool onForm() const { return m_settings.onForm; }
    bool showsArtwork() const { return !m_settings.onForm; }
    // Where an element designed at `designed` from its anchor is painted.
    QPoint placed(QPoint designed) const
    {
        return m_settings.onForm ? placedOnForm(designed, m_settings) : designed;
    }

private:
    friend PagePlacement ZastosujOpcjeWydruku(int page, const PrintSettings &settings);
    explicit PagePlacement(const PrintSettings &settings) : m_settings(settings) {}

    PrintSettings m_settings;
};

// The placement of page `page` of a job printed with `settings`. The one
// place that picks a page's shift and scale from the settings: page 2 takes
// its own shift when it has one, every page the same scale.
PagePlacement ZastosujOpcjeWydruku(int page, const PrintSettings &settings);
