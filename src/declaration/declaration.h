#pragma once

#include "declaration/field_access.h"

#include <QList>

// The in-memory declaration: every position of the table with the defaults of
// a new main window (texts empty, p_7 and p_8 at their first entry, the "Nie"
// box of both pairs checked). Used by lorqa-cli and the tests. Setting a box
// to the mark it has runs no rule.
class TDeklaracja : public FieldAccess
{
public:
    TDeklaracja();

    QString text(const QString &name) const override;
    void setText(const QString &name, const QString &value) override;
    int index(const QString &name) const override;
    void setIndex(const QString &name, int index) override;
    bool isChecked(const QString &name) const override;
    void setChecked(const QString &name, bool checked) override;

protected:
    // Runs when a box's mark has changed; the pair rule by default. A record
    // with other rules (the wizard's) brings its own.
    virtual void markChanged(const QString &name, bool checked);

private:
    // One slot per position, in the table's order, so that a name is looked
    // up once.
    QList<QString> m_texts;
    QList<int> m_indexes;
    QList<bool> m_checks;
};
