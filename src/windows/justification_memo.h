#pragma once

#include <QPlainTextEdit>

class QFrame;
class TDeklaracja;

// The text "Uzasadnienie przyczyn korekty" of both windows (object name
// MemoUzasadnienie), bound to the declaration by its DocumentBinder. Typing
// and pasting stop at JustificationMaxLength characters (a paste is cut to
// the room left); a longer text that the program sets, from a file, is shown
// whole. Tab leaves it, as it leaves every field.
class JustificationMemo : public QPlainTextEdit
{
public:
    explicit JustificationMemo(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    // How many characters may still come in place of the selection.
    qsizetype room() const;
};

// The memo under its caption, in a box of its own.
QFrame *justificationBox(QWidget *parent = nullptr);

// Shows and enables `box` only while the declaration's purpose is a
// correction, now and at every change of position 7; the text stays while
// the box is hidden.
void showWhileCorrection(QWidget *box, TDeklaracja &document);
