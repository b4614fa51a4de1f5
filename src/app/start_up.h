#pragma once

#include "app/main_window.h"

#include <memory>

// Start-up as the program makes it: Qt's own texts in Polish, the splash
// painted, every window created, the splash held for `splashPause`
// milliseconds and closed, the main window shown. Returns nullptr when a
// window could not be made; the error box has said why by then. Needs a
// QApplication.
std::unique_ptr<TForm1> startWindows(int splashPause);
