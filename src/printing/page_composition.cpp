#include "printing/page_composition.h"

#include "declaration/field_access.h"
#include "declaration/positions.h"
#include "files/print_settings.h"
#include "printing/form_placement.h"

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

TextBox *PageComposition::box(const QString &name)
{
    auto it = std::find_if(m_boxes.begin(), m_boxes.end(),
                           [&](const TextBox &b) { return b.name == name; });
    return it == m_boxes.end() ? nullptr : &*it;
}

const TextBox *PageComposition::box(const QString &name) const
{
    return const_cast<PageComposition *>(this)->box(name);
}

void PageComposition::setText(const QString &boxName, const QString &text)
{
    if (TextBox *b = box(boxName))
        b->text = text;
}

void PageComposition::fillFromPositions(const FieldAccess &fields)
{
    for (const Position &p : positions()) {
        switch (p.kind) {
        case PositionKind::Choice: {
            const bool first = fields.index(p.name) == 0;
            setText(p.name + u"_1"_s, first ? u"x"_s : QString());
            setText(p.name + u"_2"_s, first ? QString() : u"x"_s);
            break;
        }
        case PositionKind::CheckMark:
        case PositionKind::YesNoBox:
            setText(p.name, fields.isChecked(p.name) ? u"x"_s : QString());
            break;
        default:
            setText(p.name, fields.text(p.name));
            break;
        }
    }
}

std::vector<Placement *> PageComposition::elements()
{
    std::vector<Placement *> all{&m_reportPage, &m_band, &QRImageFormularz.at};
    for (TextBox &b : m_boxes)
        all.push_back(&b.at);
    for (CrossMark &m : m_marks)
        all.push_back(&m.at);
    return all;
}

void PageComposition::ZastosujOpcjeWydruku(const PrintSettings &settings)
{
    if (!settings.onForm || m_printedWhole)
        return;
    // A second shift on top of the first would leave the queue with two sets
    // and the restore with the wrong one; start again from the design layout.
    PrzywrocPolozenia();

    QRImageFormularz.visible = false;
    for (Placement *p : elements()) {
        KolejkaPolozen.enqueue(p->left);
        KolejkaPolozen.enqueue(p->top);
        const QPoint placed = placedOnForm({p->left, p->top}, settings);
        p->left = placed.x();
        p->top = placed.y();
    }
}

void PageComposition::PrzywrocPolozenia()
{
    if (KolejkaPolozen.isEmpty())
        return;
    for (Placement *p : elements()) {
        if (KolejkaPolozen.size() < 2)
            break;
        p->left = KolejkaPolozen.dequeue();
        p->top = KolejkaPolozen.dequeue();
    }
    KolejkaPolozen.clear();
    QRImageFormularz.visible = true;
}
