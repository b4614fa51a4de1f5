#pragma once

#include "printing/form_drawing.h"
#include "printing/form_placement.h"
#include "printing/page_composition.h"

#include <QColor>
#include <QRectF>
#include <QStringList>

#include <vector>

class QPagedPaintDevice;
class QFontMetricsF;
class QPaintDevice;
class QPainter;

// A4 portrait with the page's margins; painting counts from the paper's
// corner, because some boxes are placed from it.
void setPageLayoutFor(QPagedPaintDevice &device, const PageComposition &page);

// Paints the page with the texts of one composition, each element where the
// placement puts it (the artwork when it shows, then the band's boxes, then
// the boxes placed from the paper's corner, then the marks), with a painter
// that is active on a device laid out by setPageLayoutFor. `drawing` is the
// artwork of this composition (PageComposition::drawingFor); none: the
// page's own.
void paintPage(QPainter &painter, const PageComposition &page, const PageTexts &texts,
               const PagePlacement &placement, const FormDrawing *drawing = nullptr);

// The lines of a box's text at the box's width: broken at spaces only (the
// spaces at a break are dropped), a single word wider than the box broken
// where it meets the edge; at most maxLines lines.
QStringList boxLines(const QString &text, const QFontMetricsF &metrics, double width, int maxLines);

// The colour a ground of the drawing is filled with; transparent for none.
QColor groundColour(Ground ground);

std::vector<CaptionLine> captionLines(const Caption &caption, QPaintDevice *device);
