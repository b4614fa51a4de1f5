#include "printing/ui/preview_window_size.h"

#include <QAction>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

void sizePreviewForReading(QPrintPreviewDialog &preview)
{
    const QWidget *near = preview.parentWidget() ? preview.parentWidget() : &preview;
    const QScreen *screen = near->screen() ? near->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect available = screen->availableGeometry();
        const int height = available.height() * 9 / 10;
        // A sheet fitted to this width is a little taller than the window,
        // so a value reads at about the size it prints; on a low screen the
        // window is wider than that, so that the sheet never shows smaller
        // than four fifths of A4's width, the window's frame and the view's
        // margins and scroll bar added.
        const int readable = qRound(0.8 * 210.0 / 25.4 * screen->logicalDotsPerInchX()) + 130;
        const int width = qMin(available.width() * 9 / 10, qMax(height * 3 / 4, readable));
        preview.resize(width, height);
        preview.move(available.center() - QPoint(width / 2, height / 2));
    }
    // Through the dialog's own action, so that its tool bar shows the mode.
    if (QAction *fitWidth = preview.findChild<QAction *>(u"fitWidthAction"_s))
        fitWidth->trigger();
    else if (QPrintPreviewWidget *view = preview.findChild<QPrintPreviewWidget *>())
        view->fitToWidth();
}
