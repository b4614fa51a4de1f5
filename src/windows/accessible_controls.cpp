/*
 * Sets the names and descriptions a screen reader speaks for the windows' controls, passing the
 * visible texts through spokenText() first. For an editable list the same texts are also set on
 * its inner line edit, because that edit holds the focus while the user types. describePosition()
 * goes through describeControl(), which sets the description through setAccessibleDescriptionOf().
 * labelControl() copies a name that must already be set.
 */
#include "windows/accessible_controls.h"

#include "declaration/accessible_names.h"
#include "declaration/entry_rules.h"
#include "windows/help_topics.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

// The text part of an editable list, which has the focus while the user
// types; none for any other control.
QLineEdit *typedPart(QWidget *control)
{
    // qobject_cast gives nullptr for any control that is not a combo box, and Qt gives no
    // lineEdit() for a box that is not editable, so only an editable list yields a part.
    auto *box = qobject_cast<QComboBox *>(control);
    return box ? box->lineEdit() : nullptr;
}

} // namespace

void describeControl(QWidget *control, const QString &name, const QString &description)
{
    control->setAccessibleName(spokenText(name));
    // Copies the name just set, already in its spoken form, so both parts are spoken the same.
    if (QLineEdit *typed = typedPart(control))
        typed->setAccessibleName(control->accessibleName());
    setAccessibleDescriptionOf(control, spokenText(description));
}

void setAccessibleDescriptionOf(QWidget *control, const QString &description)
{
    control->setAccessibleDescription(description);
    if (QLineEdit *typed = typedPart(control))
        typed->setAccessibleDescription(description);
}

void describePosition(QWidget *control, const Position &position)
{
    describeControl(control, accessibleName(position), position.hint);
}

void labelControl(QLabel *label, QWidget *control)
{
    label->setBuddy(control);
    // The label takes the control's name, so the reader says the same text whichever of the two it
    // lands on.
    label->setAccessibleName(control->accessibleName());
}

QString helpButtonName(const HelpButton &button)
{
    QString hint = spokenText(button.hint);
    // The check keeps hint[0] from being read on an empty hint, which gives just "Pomoc: ".
    if (!hint.isEmpty())
        hint[0] = hint[0].toLower();
    if (hint.endsWith(u'.'))
        hint.chop(1);
    // "Zobacz artykuł 129 ustawy." becomes "Pomoc: zobacz artykuł 129 ustawy".
    return u"Pomoc: "_s + hint;
}

QString copyButtonName(const SurplusCopyButton &button)
{
    return u"Przepisz nadwyżkę podatku do pozycji "_s + QString::number(button.row);
}
