#include "windows/entry_guard.h"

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

class EntryGuard : public QObject
{
public:
    EntryGuard(QLineEdit *edit, const KeyRule &rule) : QObject(edit), m_edit(edit), m_rule(rule)
    {
        edit->setAcceptDrops(false);
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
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
                   && !typingAccepted(m_rule, m_edit->text().size() - m_edit->selectedText().size(), typed);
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
        const std::optional<QString> text = pastedText(m_rule.filter, clip, room);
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

    QLineEdit *m_edit;
    KeyRule m_rule;
};

} // namespace

void guardEntry(QLineEdit *edit, const KeyRule &rule)
{
    new EntryGuard(edit, rule);
}
