#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class FieldAccess;
class QFocusEvent;
class QWidget;

// Whether losing the focus is the user leaving the field for another control
// of the window. A menu (opened by the mouse, or by Alt or F10 through the
// menu bar) or another window taking over is not leaving it.
bool leavesField(const QFocusEvent *event);

// The rules that run when the user leaves a field, for one window. Each rule
// runs once per visit: on leaving the field, or earlier when a button that
// acts on what the field holds calls leaveField() first (a button pressed by
// its key takes no focus, so the field would not be left before it acts).
class FieldExits : public QObject
{
public:
    explicit FieldExits(QObject *parent) : QObject(parent) {}

    void onExit(QWidget *field, std::function<void()> rule);

    // Runs the rule of the field the user is in, if it has not run yet.
    void leaveField();
    // The field the user is in is taken as left without its rule (a window
    // that starts afresh).
    void forgetField() { m_fieldBeingLeft = nullptr; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHash<QObject *, std::function<void()>> m_rules;
    QPointer<QObject> m_fieldBeingLeft; // a field with a rule that has the focus
};

// The rule of the quarter p_4, the same in both windows: a quarter that is
// filled and not 1 to 4 is said and emptied.
void leaveQuarter(QWidget *window, FieldAccess &fields);
