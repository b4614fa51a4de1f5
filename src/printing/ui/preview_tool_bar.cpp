/*
 * Trims the print preview's tool bar. Actions are found by object name, by their zoom combo box or
 * by Qt's translated texts. The print action is moved to the front, with its text shown.
 */
#include "printing/ui/preview_tool_bar.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QPrintPreviewDialog>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// The tool bar's actions are told apart by Qt's own texts, translated as
// Qt translates them, since most of them have no object name.
QString qtText(const char *text)
{
    // The context is the dialog's class, so the text matches what Qt put on the buttons in the
    // current language.
    return QCoreApplication::translate("QPrintPreviewDialog", text);
}

} // namespace

QAction *keepFormTools(QPrintPreviewDialog &preview)
{
    auto *bar = preview.findChild<QToolBar *>();
    if (!bar)
        return nullptr;
    QAction *print = nullptr;
    QAction *zoom = nullptr;
    for (QAction *action : bar->actions()) {
        const QString name = action->objectName();
        const bool fit = name == u"fitWidthAction"_s || name == u"fitPageAction"_s;
        const bool zoomBox = qobject_cast<QComboBox *>(bar->widgetForAction(action)) != nullptr;
        const bool zoomStep = action->text() == qtText("Zoom in") || action->text() == qtText("Zoom out");
        // print is set before the visibility test below, so the print action stays visible.
        if (action->text() == qtText("Print"))
            print = action;
        if (zoomBox)
            zoom = action;
        action->setVisible(fit || zoomBox || zoomStep || action == print);
    }
    if (zoom)
        bar->insertSeparator(zoom);
    if (!print)
        return nullptr;
    // Taken before the insertion, so actions.first() is the former first action and the separator
    // falls just after print.
    const QList<QAction *> actions = bar->actions();
    bar->insertAction(actions.first(), print);
    bar->insertSeparator(actions.first());
    if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(print)))
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return print;
}
