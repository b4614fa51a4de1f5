#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class QAbstractButton;
class QWidget;
class TDeklaracja;

// Keeps a window's controls and its declaration in step, both ways. Each
// position's control is found below `root` by its object name, once:
// - what the user does (a key typed, a paste, an entry chosen, a box
//   clicked) reaches the declaration at once, where the declaration's own
//   rules run (the Tak/Nie pairs);
// - a change of the declaration made by the program (a calculation, a file
//   read, the wizard's hand-over) is shown in the control. It runs none of
//   the user's exit rules, which follow the focus, not the text.
// A control shows the declaration's value already is left alone, so the
// cursor and the undo history of a field being typed in stay.
class DocumentBinder : public QObject
{
public:
    // Names beyond the table of positions are bound when listed in
    // `extraNames` (the wizard's questions and hidden fields); the
    // justification of a correction is bound wherever its control is.
    // Controls: QLineEdit, QComboBox, QCheckBox and QPlainTextEdit. An error of a
    // rule run by the user's change is shown over `root`'s window.
    DocumentBinder(QWidget *root, TDeklaracja &document, const QStringList &extraNames = {});

    // The control of that name; throws std::logic_error when there is none.
    QWidget *control(const QString &name) const;

    // Runs `rule` after the control of `name` was given a value by the
    // program (typing does not run it).
    void onProgramChange(const QString &name, std::function<void()> rule);

    // The choice `name` is shown by radio buttons, one per entry.
    void bindChoiceToButtons(const QString &name, const QList<QAbstractButton *> &buttons);

private:
    void bind(const QString &name, QWidget *control);
    void fromUser(const std::function<void()> &write);
    // The document's value shown in the control; true when that changed it.
    void show(const QString &name);
    bool showIn(const QString &name, QWidget *control) const;
    bool showInButtons(const QString &name, const QList<QAbstractButton *> &buttons) const;

    QPointer<QWidget> m_root;
    TDeklaracja &m_document;
    QHash<QString, QWidget *> m_controls;
    QHash<QString, QList<QAbstractButton *>> m_choiceButtons;
    QHash<QString, std::function<void()>> m_programChangeRules;
};
