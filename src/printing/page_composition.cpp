/*
 * Stores a page's number, margins, artwork and boxes, finds boxes by name, and turns the
 * declaration's positions into PageTexts for them. fillFromPositions walks the positions table and
 * writes each value through setText, which keeps only names that have a box on this page.
 */
#include "printing/page_composition.h"

#include "declaration/field_access.h"
#include "declaration/positions.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

PageComposition::PageComposition(int pageNumber, QMarginsF marginsMm, Artwork artwork,
                                 std::vector<TextBox> boxes)
    : m_pageNumber(pageNumber)
    , m_marginsMm(marginsMm)
    , QRImageFormularz(std::move(artwork))
    , m_boxes(std::move(boxes))
{
}

QPointF PageComposition::bandOrigin() const
{
    return {m_marginsMm.left() / MmPerPoint, m_marginsMm.top() / MmPerPoint};
}

const TextBox *PageComposition::box(const QString &name) const
{
    auto it = std::find_if(m_boxes.begin(), m_boxes.end(),
                           [&](const TextBox &b) { return b.name == name; });
    // This is a linear search: the first box with the name wins, and null means this page has no
    // such box.
    return it == m_boxes.end() ? nullptr : &*it;
}

QString PageComposition::printedText(const TextBox &box, const PageTexts &texts)
{
    // A name present in texts wins even when its text is empty, so a filled but blank box does not
    // show its fixed text.
    return texts.value(box.name, box.text);
}

void PageComposition::setText(PageTexts &texts, const QString &boxName, const QString &text) const
{
    if (box(boxName))
        texts.insert(boxName, text);
}

PageTexts PageComposition::fillFromPositions(const FieldAccess &fields) const
{
    PageTexts texts;
    for (const Position &p : positions()) {
        switch (p.kind) {
        case PositionKind::Choice: {
            // Both boxes are always written, one with "x" and one empty: index 0 marks _1, and any
            // other index marks _2.
            const bool first = fields.index(p.name) == 0;
            setText(texts, p.name + u"_1"_s, first ? u"x"_s : QString());
            setText(texts, p.name + u"_2"_s, first ? QString() : u"x"_s);
            break;
        }
        case PositionKind::CheckMark:
        case PositionKind::YesNoBox:
            setText(texts, p.name, fields.isChecked(p.name) ? u"x"_s : QString());
            break;
        default:
            setText(texts, p.name, fields.text(p.name));
            break;
        }
    }
    return texts;
}

std::shared_ptr<const FormDrawing> PageComposition::drawingFor(const FieldAccess &) const
{
    return QRImageFormularz.drawing;
}
