/*
 * Turns a composed page and its texts into a FloorPage of frames, lines and already placed texts
 * for one device, then paints it with a plain QPainter. floorPageOf must be given a device like
 * the one the page is later painted on, because the scale and every baseline come from that
 * device's resolution and font metrics. setFloorLayout sets A4 with the page's margins before
 * painting, and paintFloorPage draws the shapes in layout points and the texts in device pixels.
 */
#include "support/floor_page.h"

#include "printing/form_drawing.h"
#include "printing/page_composition.h"
#include "printing/page_renderer.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace {

QFont faceOf(const QString &family, double points, bool bold = false)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Returns the index of an equal font already kept in the page and appends the font only when none
// matches, so texts in the same face share one entry.
int fontIndex(FloorPage &page, const QFont &font)
{
    for (size_t i = 0; i < page.fonts.size(); ++i)
        if (page.fonts[i] == font)
            return int(i);
    page.fonts.push_back(font);
    return int(page.fonts.size() - 1);
}

} // namespace

FloorPage floorPageOf(const PageComposition &composed, const PageTexts &texts, QPaintDevice *device)
{
    FloorPage page;
    page.marginsMm = composed.marginsMm();
    // Device pixels per layout point, taken from the device's horizontal logical resolution.
    page.scale = device->logicalDpiX() / PointsPerInch;
    const QPointF band = composed.bandOrigin();

    const Artwork &art = composed.artwork();
    if (art.visible && art.drawing) {
        // Artwork shapes are offset by the band origin plus the artwork's own top-left corner, all
        // in layout points.
        const QPointF corner = band + QPointF(art.at.left, art.at.top);
        for (const DrawnRect &r : art.drawing->rects)
            page.frames.push_back({r.rect.translated(corner), groundColour(r.fill), r.pen});
        for (const DrawnLine &l : art.drawing->lines)
            page.lines.push_back({QLineF(l.from + corner, l.to + corner), l.pen});
        for (const Caption &caption : art.drawing->captions) {
            // The caption size is turned from layout points into the font's point size. The ascent
            // moves each line from its top-left corner down to its baseline, in device pixels.
            const QFont font = faceOf(u"Liberation Sans"_s, caption.size * 72.0 / PointsPerInch, caption.bold);
            const double ascent = QFontMetricsF(font, device).ascent();
            const int index = fontIndex(page, font);
            for (const CaptionLine &line : captionLines(caption, device))
                page.texts.push_back({index, (corner + line.rect.topLeft()) * page.scale + QPointF(0, ascent),
                                      line.text});
        }
    }

    for (const TextBox &box : composed.boxes()) {
        const QString printed = PageComposition::printedText(box, texts);
        // A box with nothing printed adds no text and no font.
        if (printed.isEmpty())
            continue;
        const QFont font = box.font == BoxFont::Mono12 ? faceOf(u"Liberation Mono"_s, 12)
                                                       : faceOf(u"Liberation Sans"_s, 11);
        const QFontMetricsF metrics(font, device);
        const int index = fontIndex(page, font);
        // Band-anchored boxes are placed from the band origin, all others from the paper's corner.
        const QPointF corner = (box.anchor == Anchor::Band ? band : QPointF(0, 0))
                               + QPointF(box.at.left, box.at.top);
        const double width = box.width * page.scale;
        const double lineHeight = metrics.ascent() + metrics.descent();
        // The number of lines that fit the box's height, passed to boxLines as the limit. It is at
        // least one, so a box shorter than a line still gets a line.
        const int fit = qMax(1, int(box.height * page.scale / lineHeight));
        double y = metrics.ascent();
        for (const QString &text : boxLines(printed, metrics, width, fit)) {
            // Right-aligned lines end at the box's right edge; all others start at its left edge.
            const double x = box.align == BoxAlign::Right ? width - metrics.horizontalAdvance(text) : 0;
            page.texts.push_back({index, corner * page.scale + QPointF(x, y), text});
            y += lineHeight;
        }
    }
    return page;
}

void setFloorLayout(QPagedPaintDevice &device, const FloorPage &page)
{
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, page.marginsMm,
                       QPageLayout::Millimeter);
    layout.setMode(QPageLayout::FullPageMode);
    device.setPageLayout(layout);
}

void paintFloorPage(QPainter &painter, const FloorPage &page)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Frames and lines are stored in layout points, so they are drawn under the scale. The restore
    // removes the scale before the texts are drawn, because their baselines are already in device
    // pixels.
    painter.scale(page.scale, page.scale);
    for (const FloorPage::Frame &frame : page.frames) {
        // A pen of 0 draws no outline, and a fully transparent colour gives no fill.
        painter.setPen(frame.pen > 0 ? QPen(Qt::black, frame.pen) : QPen(Qt::NoPen));
        painter.setBrush(frame.fill.alpha() > 0 ? QBrush(frame.fill) : QBrush(Qt::NoBrush));
        painter.drawRect(frame.rect);
    }
    for (const FloorPage::Line &line : page.lines) {
        painter.setPen(QPen(Qt::black, line.pen));
        painter.drawLine(line.line);
    }
    painter.restore();
    painter.setPen(Qt::black);
    for (const FloorPage::Text &text : page.texts) {
        painter.setFont(page.fonts[text.font]);
        painter.drawText(text.baseline, text.text);
    }
}
