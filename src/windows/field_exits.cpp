/*
 * Runs each field's exit rule when the user leaves the field. FieldExits filters the focus events
 * of every registered field and remembers the field that gained focus. When that field loses focus
 * to another control, or when leaveField() is called first, its rule runs once.
 */
#include "windows/field_exits.h"

#include "declaration/entry_rules.h"
#include "declaration/field_access.h"
#include "windows/command.h"
#include "windows/platform.h"

#include <QFocusEvent>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

bool leavesField(const QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    // A menu opening or another window becoming active does not count as leaving; a Tab or a click
    // on another control does.
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
           && reason != Qt::MenuBarFocusReason;
}

void FieldExits::onExit(QWidget *field, std::function<void()> rule)
{
    m_rules.insert(field, std::move(rule));
    field->installEventFilter(this);
}

void FieldExits::leaveField()
{
    QObject *field = m_fieldBeingLeft;
    // Cleared before the rule runs, so a rule that moves the focus or calls leaveField() again
    // cannot run twice.
    m_fieldBeingLeft = nullptr;
    if (field)
        m_rules.value(field)();
}

bool FieldExits::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        m_fieldBeingLeft = watched;
    else if (event->type() == QEvent::FocusOut && m_fieldBeingLeft == watched
             && leavesField(static_cast<QFocusEvent *>(event)))
        leaveField();
    // Returning false lets the field still handle every event itself.
    return false;
}

void leaveQuarter(QWidget *window, FieldAccess &fields)
{
    runCommand(window, [&] {
        if (quarterOutOfRange(fields.text(u"p_4"_s))) {
            platform().showMessage(window, u"Błąd w polu kwartał!"_s);
            fields.setText(u"p_4"_s, QString());
        }
    });
}
