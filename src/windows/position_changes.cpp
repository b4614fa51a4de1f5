/*
 * Connects the change signal of every control that holds a position to one callback, choosing the
 * signal by the control's kind.
 */
#include "windows/position_changes.h"

#include "declaration/positions.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

void watchPositions(QWidget *root, QObject *context, const std::function<void()> &changed)
{
    if (!root)
        return;
    for (const Position &p : positions()) {
        // A position with no control below root, or a control of another kind, is skipped without
        // notice.
        QWidget *control = root->findChild<QWidget *>(p.name);
        if (auto *edit = qobject_cast<QLineEdit *>(control)) {
            QObject::connect(edit, &QLineEdit::textChanged, context, changed);
        } else if (auto *box = qobject_cast<QComboBox *>(control)) {
            // An index change or an edit-text change can each fire, so one change may run the
            // callback twice.
            QObject::connect(box, &QComboBox::currentIndexChanged, context, changed);
            QObject::connect(box, &QComboBox::editTextChanged, context, changed);
        } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            QObject::connect(button, &QAbstractButton::toggled, context, changed);
        }
    }
}
