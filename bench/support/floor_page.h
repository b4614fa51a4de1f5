#pragma once

#include "printing/page_composition.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

// The floor of a printed page: the same frames, lines, captions and values as
// a composed page, every text already placed, painted with a bare QPainter.
struct FloorPage
{
    struct Frame
    {
        QRectF rect;  // layout points from the paper's corner
        QColor fill;  // transparent for none
        double pen;   // 0 for none
    };
    struct Line
    {
        QLineF line;  // layout points from the paper's corner
        double pen;
    };
    struct Text
    {
        int font;         // into fonts
        QPointF baseline; // device pixels
        QString text;
    };
    QMarginsF marginsMm;
    double scale = 1;     // device pixels per layout point
    std::vector<QFont> fonts;
    std::vector<Frame> frames;
    std::vector<Line> lines;
    std::vector<Text> texts;
};

// The floor of a page with the texts of one composition, placed for the
// device's resolution.
FloorPage floorPageOf(const PageComposition &composed, const PageTexts &texts, QPaintDevice *device);

void setFloorLayout(QPagedPaintDevice &device, const FloorPage &page);
void paintFloorPage(QPainter &painter, const FloorPage &page);
