#include "windows/entry_guard.h"

#include "windows/field_exits.h"
#include "windows/platform.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolTip>

namespace {

class EntryGuard;
// The amount field the user is in (or was in when a menu or another window
// took the focus), whose grosze a command rounds before it runs.
QPointer<EntryGuard> amountBeingTyped;

class EntryGuard : public QObject
{
public:
    EntryGuard(QLineEdit *edit, const KeyRule &rule) : QObject(edit), m_edit(edit), m_rule(rule)
    {
        edit->setAcceptDrops(false);
        edit->installEventFilter(this);
        if (rule.grosze)
            QObject::connect(edit, &QLineEdit::textEdited, this, [this] { edited(); });
    }

    QLineEdit *edit() const { return m_edit; }

    // What the user typed with grosze becomes whole złoty. A text the
    // program set (a file's) is left for the checks to name.
    void settle()
    {
        if (!m_edited)
            return;
        m_edited = false;
        const QString typed = m_edit->text();
        const std::optional<QString> rounded = wholeZlotyOf(typed);
        if (!rounded)
            return;
        m_edit->setText(*rounded);
        tell(roundedToZlotyMessage(typed, *rounded));
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (m_rule.grosze && m_edited)
                amountBeingTyped = this;
            break;
        case QEvent::FocusOut:
            if (m_rule.grosze && leavesField(static_cast<QFocusEvent *>(event))) {
                settle();
                if (amountBeingTyped == this)
                    amountBeingTyped = nullptr;
            }
            break;
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->matches(QKeySequence::Paste)) {
                paste(QClipboard::Clipboard);
                return true;
            }
            // Only characters that would be typed into the field are
            // filtered; moving, deleting and the other clipboard keys work as
            // in any field.
            if (key->text().isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
                break;
            const QChar typed = key->text().at(0);
            return typed.isPrint()
                   && !(typingAccepted(m_rule, m_edit->text().size() - m_edit->selectedText().size(), typed)
                        && amountTextAccepted(m_rule, textWith(typed)));
        }
        case QEvent::ContextMenu:
            showContextMenu(static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        case QEvent::MouseButtonRelease: {
            // The field moved its cursor to the click on the press; the
            // release would insert the selection without the rule.
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::MiddleButton) {
                if (QGuiApplication::clipboard()->supportsSelection())
                    paste(QClipboard::Selection);
                return true;
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    void paste(QClipboard::Mode mode)
    {
        if (m_edit->isReadOnly())
            return;
        const QString clip = QGuiApplication::clipboard()->text(mode);
        if (clip.isEmpty())
            return;
        const qsizetype room = m_rule.maxLength > 0
                                   ? qMax<qsizetype>(0, m_rule.maxLength - m_edit->text().size()
                                                            + m_edit->selectedText().size())
                                   : -1;
        const std::optional<QString> text = pastedText(m_rule.filter, clip, room, m_rule.grosze);
        if (!text || text->isEmpty() || !amountTextAccepted(m_rule, textWith(*text))) {
            platform().beep();
            return;
        }
        m_edit->insert(*text); // replaces the selection, undoable, as a paste
        if (m_rule.grosze)
            edited();
    }

    void edited()
    {
        m_edited = true;
        amountBeingTyped = this;
    }

    // Qt's own menu, its paste entry going through the rule. The entry is
    // known by its text, which Qt translates the same way.
    void showContextMenu(const QPoint &at)
    {
        QMenu *menu = m_edit->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const QString pasteText = QLineEdit::tr("&Paste");
        for (QAction *action : menu->actions()) {
            if (action->text().section(u'\t', 0, 0) != pasteText)
                continue;
            action->disconnect(m_edit);
            QObject::connect(action, &QAction::triggered, this, [this] { paste(QClipboard::Clipboard); });
        }
        menu->popup(at);
    }

    // The field's text with the selection, or the text at the cursor,
    // replaced by `inserted`.
    QString textWith(const QString &inserted) const
    {
        QString text = m_edit->text();
        if (m_edit->hasSelectedText())
            return text.replace(m_edit->selectionStart(), m_edit->selectedText().size(), inserted);
        return text.insert(m_edit->cursorPosition(), inserted);
    }

    // The status line of a main window; a window without one shows a tip
    // at the field.
    void tell(const QString &message)
    {
        QWidget *window = m_edit->window();
        if (auto *main = qobject_cast<QMainWindow *>(window); main && main->findChild<QStatusBar *>()) {
            QStatusTipEvent tip(message);
            QCoreApplication::sendEvent(main, &tip);
        } else {
            QToolTip::showText(m_edit->mapToGlobal(QPoint(0, m_edit->height())), message, m_edit);
        }
    }

    QLineEdit *m_edit;
    KeyRule m_rule;
    bool m_edited = false; // typed or pasted into since the grosze were last settled
};

} // namespace

void settleAmountBeingTyped(const QWidget *window)
{
    EntryGuard *guard = amountBeingTyped;
    if (guard && (!window || guard->edit()->window() == window->window()))
        guard->settle();
}

void guardEntry(QLineEdit *edit, const KeyRule &rule)
{
    new EntryGuard(edit, rule);
}
