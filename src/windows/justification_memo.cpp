/*
 * Provides a plain-text editor whose typed, pasted and composed input stops at
 * JustificationMaxLength characters, plus helpers that put it in a captioned frame shown only for
 * corrections. Each of the three input paths asks room() how much may still come in. The selection
 * counts as free space, because new text replaces it. Text set by the program bypasses these
 * overrides. showWhileCorrection re-evaluates the frame whenever the declaration reports a change
 * of p_7.
 */
#include "windows/justification_memo.h"

#include "declaration/declaration.h"
#include "declaration/justification.h"
#include "windows/accessible_controls.h"

#include <QFrame>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QTextCursor>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Caption = u"Uzasadnienie przyczyn korekty"_s;
const QString Hint = u"Wpisz uzasadnienie przyczyn korekty (najwyżej %1 znaków); "
                     "drukuje się ono jako trzecia strona deklaracji."_s.arg(JustificationMaxLength);

} // namespace

JustificationMemo::JustificationMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    setObjectName(JustificationName);
    // Tab moves the focus on instead of inserting a tab character.
    setTabChangesFocus(true);
    setToolTip(Hint);
    setStatusTip(Hint);
    describeControl(this, Caption, Hint);
}

qsizetype JustificationMemo::room() const
{
    const QTextCursor cursor = textCursor();
    const qsizetype selected = cursor.selectionEnd() - cursor.selectionStart();
    // With a limit of 10, 8 characters present and 3 selected, room is 10-8+3=5; qMax keeps it at
    // 0 when a longer loaded text exceeds the limit.
    return qMax<qsizetype>(0, JustificationMaxLength - toPlainText().size() + selected);
}

void JustificationMemo::keyPressEvent(QKeyEvent *event)
{
    // Backspace, arrows and shortcuts have empty or non-printable text, so they always pass
    // through.
    const bool addsText = !event->text().isEmpty() && (event->text().at(0).isPrint()
                                                      || event->key() == Qt::Key_Return
                                                      || event->key() == Qt::Key_Enter);
    // A key whose text does not fit is dropped whole; accepting it keeps it from reaching the
    // parent.
    if (addsText && room() < event->text().size()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void JustificationMemo::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    // With room 5, a 12-character paste is cut to its first 5; insertText replaces the selection,
    // and data without text is ignored.
    const QString text = source->text().left(room());
    if (!text.isEmpty())
        textCursor().insertText(text);
}

void JustificationMemo::inputMethodEvent(QInputMethodEvent *event)
{
    // Only the committed text is cut; the preedit string is kept, so the composition goes on.
    if (event->commitString().size() > room()) {
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(event->commitString().left(room()), event->replacementStart(),
                            event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&cut);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

QFrame *justificationBox(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(u"PanelUzasadnienie"_s);
    frame->setProperty("role", QByteArray("cell"));
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(4, 2, 4, 4);
    column->setSpacing(1);
    auto *caption = new QLabel(Caption);
    caption->setTextFormat(Qt::PlainText);
    auto *memo = new JustificationMemo;
    memo->setMinimumHeight(60);
    frame->setMaximumHeight(110); // a few lines, scrolled: the page stays short
    labelControl(caption, memo);
    column->addWidget(caption);
    column->addWidget(memo, 1);
    return frame;
}

void showWhileCorrection(QWidget *box, TDeklaracja &document)
{
    // `document` is captured by reference and must outlive the connection, which ends with `box`.
    const auto follow = [box, &document] {
        const bool correction = isCorrection(document);
        box->setVisible(correction);
        box->setEnabled(correction);
    };
    // Run once at once, so the box starts in the state that matches the declaration.
    follow();
    QObject::connect(&document, &TDeklaracja::positionChanged, box, [follow](const QString &name) {
        if (name == u"p_7"_s)
            follow();
    });
}
