#pragma once

#include "support/window_fixture.h"
#include "wizard/ui/form_kreator.h"

// The wizard as the user meets it: opened from the main window, walked with
// the mouse and the keyboard, the platform answering its dialogs.
struct WizardFixture : WindowFixture
{
    WizardFixture();

    void open();

    template<typename T = QWidget>
    T *control(const QString &name) const
    {
        T *w = wizard.findChild<T *>(name);
        if (!w)
            qFatal("no control %s in the wizard", qPrintable(name));
        return w;
    }

    void next();
    void back();
    void typeInto(const QString &name, const QString &keys);
    // Ticks or unticks a box as a click would.
    void mark(const QString &name, bool checked);
    QString text(const QString &name) { return wizard.document().text(name); }

    TFormKreator wizard;
};
