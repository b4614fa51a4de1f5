/*
 * Extends the main-window fixture with a wizard owned by the fixture. It hands the window a
 * factory returning that member, calls the window's wizard(), then shows and activates it. Helpers
 * click its buttons and controls.
 */
#include "support/wizard_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

WizardFixture::WizardFixture() : wizard(window->document(), window.get())
{
    window->setWizard([this]() -> QDialog * { return &wizard; });
    window->wizard();
    open();
}

void WizardFixture::open()
{
    wizard.show();
    // The offscreen platform leaves the main window active otherwise.
    QApplication::setActiveWindow(&wizard);
    if (!QTest::qWaitForWindowActive(&wizard))
        qWarning("the wizard did not become active");
}

void WizardFixture::next() { QTest::mouseClick(wizard.ButtonNext, Qt::LeftButton); }
void WizardFixture::back() { QTest::mouseClick(wizard.ButtonLast, Qt::LeftButton); }

void WizardFixture::typeInto(const QString &name, const QString &keys)
{
    QWidget *w = control(name);
    w->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(w, keys);
}

void WizardFixture::mark(const QString &name, bool checked)
{
    auto *box = control<QCheckBox>(name);
    if (box->isChecked() != checked)
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}
