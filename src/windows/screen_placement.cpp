/*
 * Computes a centred, screen-fitting size and frame position, then applies them to a window on its
 * screen.
 */
#include "windows/screen_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QRect placedOnScreen(QSize design, QSize minimum, const QRect &free)
{
    // Example: design 800x700 on a free area 1280x680 at 0,0. The height is cut to 640, the frame
    // becomes 808x680, and its top-left lands at 236,0.
    const QSize size = design.boundedTo(free.size() - WindowFrameAllowance).expandedTo(minimum);
    QRect outer(QPoint(), size + WindowFrameAllowance);
    outer.moveCenter(free.center());
    // Clamping keeps the frame's top-left inside the free area when the minimum size makes the
    // window larger than it.
    return {QPoint(std::max(outer.left(), free.left()), std::max(outer.top(), free.top())), size};
}

void placeOnScreen(QWidget &window)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect placed = placedOnScreen(window.size(), window.minimumSize(), screen->availableGeometry());
    window.resize(placed.size());
    window.move(placed.topLeft()); // a window's position is its frame's
}
