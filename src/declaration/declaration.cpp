/*
 * Stores TDeklaracja's positions in three lists indexed by each position's place in the
 * positions() table, with the justification text kept apart from them. Each accessor resolves a
 * name through require(), which throws std::logic_error for an unknown name or the wrong kind, and
 * then reads or writes the slot. A setter that changes a value calls changed(), which sets
 * modified before emitting positionChanged. takePositions and operator= copy slot by slot without
 * running markChanged, while setChecked runs it after signalling.
 */
#include "declaration/declaration.h"

#include "declaration/justification.h"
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
    // Sets the partner box to the opposite mark. The partner's own setChecked then runs this rule
    // back, but it finds the first box already holding that value and stops.
    const QString partner = pairPartner(name);
    if (!partner.isEmpty())
        fields.setChecked(partner, !checked);
}

TDeklaracja::TDeklaracja()
    : m_texts(qsizetype(positions().size()))
    , m_indexes(qsizetype(positions().size()), 0)
    , m_checks(qsizetype(positions().size()), false)
{
    // Each Tak/Nie box whose name ends in '2' starts checked; every other box starts unchecked,
    // every index starts at 0 and every text starts empty.
    for (const Position &p : positions())
        if (p.kind == PositionKind::YesNoBox && p.name.endsWith(u'2'))
            m_checks[slotOf(p)] = true;
}

TDeklaracja::TDeklaracja(const TDeklaracja &other)
    : QObject()
    , FieldAccess(other)
    , m_texts(other.m_texts)
    , m_indexes(other.m_indexes)
    , m_checks(other.m_checks)
    , m_justification(other.m_justification)
    , m_fileName(other.m_fileName)
    , m_modified(other.m_modified)
{
}

void TDeklaracja::setFileName(const QString &path)
{
    if (path == m_fileName)
        return;
    m_fileName = path;
    Q_EMIT fileNameChanged(path);
}

void TDeklaracja::setModified(bool modified)
{
    if (modified == m_modified)
        return;
    m_modified = modified;
    Q_EMIT modifiedChanged(modified);
}

void TDeklaracja::changed(const QString &name)
{
    // Modified first, so that whoever hears of the change finds it so.
    setModified(true);
    Q_EMIT positionChanged(name);
}

void TDeklaracja::takePositions(const TDeklaracja &source)
{
    for (const Position &p : positions()) {
        const qsizetype slot = slotOf(p);
        // Only a slot that differs in any of its three lists is copied, and it is signalled once
        // for that position.
        if (m_texts[slot] != source.m_texts[slot] || m_indexes[slot] != source.m_indexes[slot]
            || m_checks[slot] != source.m_checks[slot]) {
            m_texts[slot] = source.m_texts[slot];
            m_indexes[slot] = source.m_indexes[slot];
            m_checks[slot] = source.m_checks[slot];
            changed(p.name);
        }
    }
    if (m_justification != source.m_justification) {
        m_justification = source.m_justification;
        changed(JustificationName);
    }
}

TDeklaracja &TDeklaracja::operator=(const TDeklaracja &other)
{
    if (this != &other) {
        // Positions go first, because changed() sets modified; setModified afterwards restores the
        // source's state.
        takePositions(other);
        setFileName(other.m_fileName);
        setModified(other.m_modified);
    }
    return *this;
}

void TDeklaracja::resetPositions()
{
    // Compares against a default-constructed declaration, so each position that differs from a new
    // one is signalled and marks this declaration modified.
    takePositions(TDeklaracja());
}

QString TDeklaracja::text(const QString &name) const
{
    if (name == JustificationName)
        return m_justification;
    return m_texts.at(slotOf(require(name, isText)));
}

void TDeklaracja::setText(const QString &name, const QString &value)
{
    QString &text = name == JustificationName ? m_justification : m_texts[slotOf(require(name, isText))];
    if (text == value)
        return;
    text = value;
    changed(name);
}

int TDeklaracja::index(const QString &name) const
{
    return m_indexes.at(slotOf(require(name, isChoice)));
}

void TDeklaracja::setIndex(const QString &name, int index)
{
    const Position &p = require(name, isChoice);
    // Outside the list nothing is chosen, as in a drop-down list.
    int &chosen = m_indexes[slotOf(p)];
    // A list with 3 items stores 3 or -2 as -1.
    const int value = (index >= 0 && index < p.items.size()) ? index : -1;
    if (chosen == value)
        return;
    chosen = value;
    changed(name);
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
    // The box is signalled before markChanged runs the pair rule, so listeners hear of this box
    // before its partner.
    changed(name);
    markChanged(name, checked);
}

void TDeklaracja::markChanged(const QString &name, bool checked)
{
    applyPairRule(*this, name, checked);
}

void copyPositions(const FieldAccess &from, FieldAccess &to)
{
    for (const Position &p : positions()) {
        // Writes go through the target's setters: on a TDeklaracja only differing values are
        // signalled, and each box that changes runs its pair rule. The justification is copied
        // last.
        if (p.holdsText())
            to.setText(p.name, from.text(p.name));
        else if (p.kind == PositionKind::Choice)
            to.setIndex(p.name, from.index(p.name));
        else
            to.setChecked(p.name, from.isChecked(p.name));
    }
    to.setText(JustificationName, from.text(JustificationName));
}
