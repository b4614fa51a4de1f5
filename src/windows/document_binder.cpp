/*
 * Keeps a window's controls and its declaration in step, matching them by name. bind() records
 * each control and connects its change signal, so a user's edit is written into the declaration
 * through fromUser(). The declaration's positionChanged signal calls show(), which copies the
 * value back into the control. A control that already shows the value is left alone, so a write
 * that came from that control does not reset it. The rule registered with onProgramChange() runs
 * only when show() actually changed the control, which is why typing never triggers it.
 */
#include "windows/document_binder.h"

#include "declaration/declaration.h"
#include "declaration/justification.h"
#include "declaration/positions.h"
#include "windows/command.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>
#include <stdexcept>

DocumentBinder::DocumentBinder(QWidget *root, TDeklaracja &document, const QStringList &extraNames)
    : QObject(root), m_root(root), m_document(document)
{
    // A window holds only some positions; a position with no control of that name below root is
    // skipped.
    for (const Position &p : positions())
        if (QWidget *w = root->findChild<QWidget *>(p.name))
            bind(p.name, w);
    for (const QString &name : extraNames + QStringList{JustificationName})
        if (QWidget *w = root->findChild<QWidget *>(name))
            bind(name, w);
    // Connected after every control is bound, so show() finds the control of any name it is given.
    connect(&document, &TDeklaracja::positionChanged, this, &DocumentBinder::show);
}

QWidget *DocumentBinder::control(const QString &name) const
{
    QWidget *w = m_controls.value(name);
    if (!w)
        // A name without a control is a fault of the program, not of input.
        throw std::logic_error("no control for: " + name.toStdString());
    return w;
}

// Leave keeps the amount being typed as it is, since this runs at each key. When root is already
// gone, the error box has no parent.
void DocumentBinder::fromUser(const std::function<void()> &write)
{
    // A rule of the declaration may meet a text that is no number; its
    // error box is shown and the window goes on.
    runCommand(m_root ? m_root->window() : nullptr, write, AmountBeingTyped::Leave);
}

void DocumentBinder::bind(const QString &name, QWidget *w)
{
    m_controls.insert(name, w);
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        connect(edit, &QLineEdit::textChanged, this,
                [this, name](const QString &text) { fromUser([&] { m_document.setText(name, text); }); });
    } else if (auto *box = qobject_cast<QComboBox *>(w)) {
        // An editable list reports the typed text through editTextChanged; a fixed list reports
        // the chosen entry's index instead.
        if (box->isEditable())
            connect(box, &QComboBox::editTextChanged, this,
                    [this, name](const QString &text) { fromUser([&] { m_document.setText(name, text); }); });
        else
            connect(box, &QComboBox::currentIndexChanged, this,
                    [this, name](int index) { fromUser([&] { m_document.setIndex(name, index); }); });
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(w)) {
        // This signal carries no text, so the edit is captured and its text is read when the
        // signal arrives.
        connect(memo, &QPlainTextEdit::textChanged, this,
                [this, name, memo] { fromUser([&] { m_document.setText(name, memo->toPlainText()); }); });
    } else if (auto *check = qobject_cast<QCheckBox *>(w)) {
        connect(check, &QCheckBox::toggled, this,
                [this, name](bool on) { fromUser([&] { m_document.setChecked(name, on); }); });
    }
}

void DocumentBinder::bindChoiceToButtons(const QString &name, const QList<QAbstractButton *> &buttons)
{
    m_choiceButtons.insert(name, buttons);
    for (qsizetype i = 0; i < buttons.size(); ++i)
        connect(buttons[i], &QAbstractButton::toggled, this, [this, name, i](bool on) {
            // A button turning off writes nothing, so only the button turned on sets the choice,
            // with its position in the list as the index.
            if (on)
                fromUser([&] { m_document.setIndex(name, int(i)); });
        });
    // Shown at once, so the buttons start from the declaration's current value.
    show(name);
}

void DocumentBinder::onProgramChange(const QString &name, std::function<void()> rule)
{
    control(name); // a name without a control is a fault of the program
    // A later rule for the same name replaces the earlier one.
    m_programChangeRules.insert(name, std::move(rule));
}

bool DocumentBinder::showIn(const QString &name, QWidget *w) const
{
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        const QString text = m_document.text(name);
        if (edit->text() == text)
            return false;
        edit->setText(text);
    } else if (auto *box = qobject_cast<QComboBox *>(w); box && box->isEditable()) {
        const QString text = m_document.text(name);
        if (box->currentText() == text)
            return false;
        box->setEditText(text);
    } else if (box) {
        const int index = m_document.index(name);
        if (box->currentIndex() == index)
            return false;
        // An index of -1 makes Qt clear the list's current entry.
        box->setCurrentIndex(index);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(w)) {
        const QString text = m_document.text(name);
        if (memo->toPlainText() == text)
            return false;
        memo->setPlainText(text);
    } else if (auto *check = qobject_cast<QCheckBox *>(w)) {
        const bool on = m_document.isChecked(name);
        if (check->isChecked() == on)
            return false;
        check->setChecked(on);
    } else {
        // A widget of another type, or the nullptr that an unbound name gives, is never changed.
        return false;
    }
    return true;
}

bool DocumentBinder::showInButtons(const QString &name, const QList<QAbstractButton *> &buttons) const
{
    const int chosen = m_document.index(name);
    // An index outside the buttons, such as -1 or 3 with three buttons, leaves every button as it
    // is.
    if (chosen < 0 || chosen >= buttons.size() || buttons.at(chosen)->isChecked())
        return false;
    buttons.at(chosen)->setChecked(true);
    return true;
}

void DocumentBinder::show(const QString &name)
{
    const auto buttons = m_choiceButtons.constFind(name);
    // Radio buttons bound to a name take precedence over a control of the same name.
    const bool changed = buttons != m_choiceButtons.cend() ? showInButtons(name, *buttons)
                                                           : showIn(name, m_controls.value(name));
    if (changed)
        if (const auto rule = m_programChangeRules.constFind(name); rule != m_programChangeRules.cend())
            (*rule)();
}
