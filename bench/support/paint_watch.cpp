/*
 * Lets the benches learn when a chosen widget has just painted.
 */
#include "support/paint_watch.h"

#include <QWidget>

bool PaintWatchingApplication::notify(QObject *receiver, QEvent *event)
{
    // The widget is tested before dispatch, but painted runs only after QApplication::notify has
    // handled the paint.
    const bool paint = event->type() == QEvent::Paint && receiver->isWidgetType() && watched
                       && watched(static_cast<QWidget *>(receiver));
    const bool result = QApplication::notify(receiver, event);
    if (paint && painted)
        painted();
    return result;
}
