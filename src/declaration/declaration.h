#pragma once

#include "declaration/field_access.h"

#include <QList>
#include <QObject>
#include <QString>

// The declaration: the one record of every position of the table, with the
// file it came from and whether it has changed since. Where is the
// declaration, and who changes it?
//
// - The main window shows one TDeklaracja and the wizard edits one of its
//   own (WizardDeclaration). Their controls are views: a binder of the
//   windows (DocumentBinder) writes each key typed into the document at once
//   and shows each change of the document in its control.
// - The calculation, the checks, the files, the printed pages and lorqa-cli
//   read and write it through FieldAccess, as they would any record.
// - Whoever follows the declaration (the recovery copy, the print preview,
//   the window's title) listens to positionChanged() and modifiedChanged(),
//   never to controls.
// - The files are read and written through openDocument() and saveDocument()
//   (files/document_files.h), which set fileName() and the modified state.
//
// Beside the positions it holds the justification of a correction, reached
// as the text JustificationName: copied, taken over, signalled and saved with
// them.
//
// A new declaration has every text empty, p_7 and p_8 at their first entry
// and the "Nie" box of both pairs checked. Setting a position to the value it
// has changes nothing and signals nothing. Setting a box runs the rule of its
// pair (markChanged()), whoever sets it.
class TDeklaracja : public QObject, public FieldAccess
{
    Q_OBJECT

public:
    TDeklaracja();
    // A copy of the positions, the file and the modified state; the copy has
    // no parent and no connections.
    TDeklaracja(const TDeklaracja &other);
    // Takes the other's positions, file and modified state; each position
    // that changes is signalled, and no rule of the boxes runs.
    TDeklaracja &operator=(const TDeklaracja &other);

    QString text(const QString &name) const override;
    void setText(const QString &name, const QString &value) override;
    int index(const QString &name) const override;
    void setIndex(const QString &name, int index) override;
    bool isChecked(const QString &name) const override;
    void setChecked(const QString &name, bool checked) override;

    // The file the declaration was last read from or saved to; empty for a
    // declaration that has none.
    const QString &fileName() const { return m_fileName; }
    void setFileName(const QString &path);

    // Changed since it was last read, saved or started anew. Every change of
    // a position sets it.
    bool isModified() const { return m_modified; }
    void setModified(bool modified);

    // Every position as in a new declaration (the rules of the boxes do not
    // run): what the window shows at its start.
    void resetPositions();
    // Every position and the justification as in `source`, in one step (the rules of the boxes do
    // not run): each position that changes is signalled.
    void takePositions(const TDeklaracja &source);

Q_SIGNALS:
    // A position's text, choice or mark changed, by whoever set it.
    void positionChanged(const QString &name);
    void modifiedChanged(bool modified);
    void fileNameChanged(const QString &path);

protected:
    // Runs when a box's mark has changed; the pair rule by default. A record
    // with other rules (the wizard's) brings its own.
    virtual void markChanged(const QString &name, bool checked);
    // Signals the change of `name` and marks the declaration modified. A
    // record with names of its own calls it for them too.
    void changed(const QString &name);

private:
    // One slot per position, in the table's order, so that a name is looked
    // up once.
    QList<QString> m_texts;
    QList<int> m_indexes;
    QList<bool> m_checks;
    // The justification of a correction (declaration/justification.h): a
    // text of the document with no place in the table.
    QString m_justification;
    QString m_fileName;
    bool m_modified = false;
};
