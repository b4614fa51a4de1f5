#include "declaration/declaration.h"

#include "declaration/positions.h"

#include <stdexcept>

namespace {

// A name that is not in the table, or a kind asked the wrong way, is a fault
// of the program, not of the user's input.
const Position &require(const QString &name, bool ok(const Position &))
{
    const Position *p = findPosition(name);
    if (!p || !ok(*p))
        throw std::logic_error("no such position of that kind: " + name.toStdString());
    return *p;
}

// Where a position's value is kept: its place in the table.
qsizetype slotOf(const Position &p) { return &p - positions().data(); }

bool isText(const Position &p) { return p.holdsText(); }
bool isChoice(const Position &p) { return p.kind == PositionKind::Choice; }
bool isBox(const Position &p)
{
    return p.kind == PositionKind::CheckMark || p.kind == PositionKind::YesNoBox;
}

} // namespace

void applyPairRule(FieldAccess &fields, const QString &name, bool checked)
{
    const QString partner = pairPartner(name);
    if (!partner.isEmpty())
        fields.setChecked(partner, !checked);
}

TDeklaracja::TDeklaracja()
    : m_texts(qsizetype(positions().size()))
    , m_indexes(qsizetype(positions().size()), 0)
    , m_checks(qsizetype(positions().size()), false)
{
    for (const Position &p : positions())
        if (p.kind == PositionKind::YesNoBox && p.name.endsWith(u'2'))
            m_checks[slotOf(p)] = true;
}

QString TDeklaracja::text(const QString &name) const
{
    return m_texts.at(slotOf(require(name, isText)));
}

void TDeklaracja::setText(const QString &name, const QString &value)
{
    m_texts[slotOf(require(name, isText))] = value;
}

int TDeklaracja::index(const QString &name) const
{
    return m_indexes.at(slotOf(require(name, isChoice)));
}

void TDeklaracja::setIndex(const QString &name, int index)
{
    const Position &p = require(name, isChoice);
    // Outside the list nothing is chosen, as in a drop-down list.
    m_indexes[slotOf(p)] = (index >= 0 && index < p.items.size()) ? index : -1;
}

bool TDeklaracja::isChecked(const QString &name) const
{
    return m_checks.at(slotOf(require(name, isBox)));
}

void TDeklaracja::setChecked(const QString &name, bool checked)
{
    bool &box = m_checks[slotOf(require(name, isBox))];
    if (box == checked)
        return;
    box = checked;
    markChanged(name, checked);
}

void TDeklaracja::markChanged(const QString &name, bool checked)
{
    applyPairRule(*this, name, checked);
}

void copyPositions(const FieldAccess &from, FieldAccess &to)
{
    for (const Position &p : positions()) {
        if (p.holdsText())
            to.setText(p.name, from.text(p.name));
        else if (p.kind == PositionKind::Choice)
            to.setIndex(p.name, from.index(p.name));
        else
            to.setChecked(p.name, from.isChecked(p.name));
    }
}
