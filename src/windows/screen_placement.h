#pragma once

#include <QRect>

class QWidget;

// Where a top-level window of a fixed design size goes: in the middle of the
// free part of its screen (without the desktop's panels), made lower or
// narrower where it would not fit, never below its minimum size. With a large
// desktop font, or on a low screen, the design size can exceed the screen;
// centred as it was, the menu and title bar would lie above the screen's top
// edge and the page buttons below its bottom. Its pages scroll, so a lower
// window loses nothing.

// The room kept for the title bar and frame that the desktop adds around a
// window, unknown before it is shown.
inline constexpr QSize WindowFrameAllowance(8, 40);

// The window's size and the position of its frame's top-left corner.
QRect placedOnScreen(QSize design, QSize minimum, const QRect &free);

// Resizes and moves the window so, on its screen.
void placeOnScreen(QWidget &window);
