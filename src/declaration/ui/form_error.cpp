/*
 * Shows a fixed-size dialog whose read-only text area lists the errors found before printing, with
 * a choice to cancel or to print anyway. Either button, and a plain Escape, first sets Kontynuuj
 * and then closes the dialog. The caller therefore reads the choice from Kontynuuj once the dialog
 * returns; closing it any other way leaves the flag untouched.
 */
#include "declaration/ui/form_error.h"

#include "windows/accessible_controls.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

TFormError::TFormError(QWidget *parent)
    : QDialog(parent)
    , Memo1(new QPlainTextEdit(this))
    , ButtonAnuluj(new QPushButton(u"&Anuluj"_s, this))
    , ButtonOk(new QPushButton(u"&OK"_s, this))
{
    setObjectName(u"FormError"_s);
    setWindowTitle(u"Błędy wypełnienia formularza"_s);
    setFixedSize(418, 184);

    Memo1->setObjectName(u"Memo1"_s);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setGeometry(0, 0, 418, 145);
    // Tab goes on to the buttons, as in any dialog.
    Memo1->setTabChangesFocus(true);

    ButtonAnuluj->setObjectName(u"ButtonAnuluj"_s);
    ButtonAnuluj->setGeometry(126, 152, 75, 25);
    ButtonOk->setObjectName(u"ButtonOk"_s);
    ButtonOk->setGeometry(224, 152, 75, 25);
    // OK is the default button, so Enter prints despite the errors unless focus rests on Anuluj.
    ButtonOk->setDefault(true);
    setTabOrder(Memo1, ButtonAnuluj);
    setTabOrder(ButtonAnuluj, ButtonOk);
    describeControl(Memo1, u"Błędy wypełnienia formularza"_s,
                    u"Błędy znalezione przed wydrukiem, po jednym w wierszu"_s);
    describeControl(ButtonAnuluj, u"Anuluj drukowanie"_s);
    describeControl(ButtonOk, u"OK, drukuj mimo błędów"_s);

    connect(ButtonOk, &QPushButton::clicked, this, &TFormError::ButtonOkClick);
    connect(ButtonAnuluj, &QPushButton::clicked, this, &TFormError::ButtonAnulujClick);
}

void TFormError::ButtonOkClick()
{
    // Set before accept() so the flag is already in place when exec() returns.
    Kontynuuj = true;
    accept();
}

void TFormError::ButtonAnulujClick()
{
    Kontynuuj = false;
    reject();
}

void TFormError::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        ButtonAnulujClick();
        return;
    }
    QDialog::keyPressEvent(event);
}
