/*
 * Enforces one paste rule on a line edit through an event filter that the edit owns. Paste key
 * presses, the context menu and middle-button releases are caught and sent to one paste routine.
 * That routine asks pastedText for what the filter and the remaining room allow, then inserts it
 * or beeps. Drops are switched off at construction, so no other path adds text. The guard is the
 * edit's child and dies with it, so guardPasting keeps no pointer.
 */
#include "windows/paste_rule.h"

#include "declaration/entry_rules.h"
#include "windows/platform.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

namespace {

class PasteGuard : public QObject
{
public:
    // The edit becomes the guard's parent and so owns it.
    PasteGuard(QLineEdit *edit, KeyFilter filter, int maxLength)
        : QObject(edit), m_edit(edit), m_filter(filter), m_maxLength(maxLength)
    {
        edit->setAcceptDrops(false);
        edit->installEventFilter(this);
    }

protected:
    // Returning true swallows the event so the edit never sees it; false leaves ordinary typing
    // and clicks to the edit.
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            // matches(Paste) covers every binding the platform gives to paste, such as Ctrl+V and
            // Shift+Insert.
            if (static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
                paste(QClipboard::Clipboard);
                return true;
            }
            break;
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
                // Swallowed even without a system selection, so a middle click never inserts
                // anything by the edit's own handling.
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
        // A read-only field takes no paste and gives no beep.
        if (m_edit->isReadOnly())
            return;
        const QString clip = QGuiApplication::clipboard()->text(mode);
        if (clip.isEmpty())
            return;
        // Room left once the selection is replaced: limit 10, text 8, selection 3 gives 10 - 8 + 3
        // = 5. It is clamped at 0 when the text already exceeds the limit, and it is -1 when there
        // is no length.
        const qsizetype room = m_maxLength > 0
                                   ? qMax<qsizetype>(0, m_maxLength - m_edit->text().size()
                                                            + m_edit->selectedText().size())
                                   : -1;
        const std::optional<QString> text = pastedText(m_filter, clip, room);
        // A refused text and one cut to nothing, as when no room is left, both beep and leave the
        // field as it was.
        if (!text || text->isEmpty()) {
            platform().beep();
            return;
        }
        m_edit->insert(*text); // replaces the selection, undoable, as a paste
    }

    // Qt's own menu, its paste entry going through the rule. The entry is
    // known by its text, which Qt translates the same way.
    void showContextMenu(const QPoint &at)
    {
        // A new menu for each right click, deleted when it closes.
        QMenu *menu = m_edit->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const QString pasteText = QLineEdit::tr("&Paste");
        for (QAction *action : menu->actions()) {
            // The text before a tab is compared, dropping any shortcut shown after it.
            if (action->text().section(u'\t', 0, 0) != pasteText)
                continue;
            // Drops the action's connections to the edit's own paste, so only the rule's paste
            // runs.
            action->disconnect(m_edit);
            QObject::connect(action, &QAction::triggered, this, [this] { paste(QClipboard::Clipboard); });
        }
        menu->popup(at);
    }

    QLineEdit *m_edit;
    KeyFilter m_filter;
    int m_maxLength;
};

} // namespace

void guardPasting(QLineEdit *edit, KeyFilter filter, int maxLength)
{
    new PasteGuard(edit, filter, maxLength);
}
