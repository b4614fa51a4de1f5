#pragma once

#include <memory>

class QMainWindow;

// The floor of start-up: a main window of the same size with the same four
// pages of captions and fields, built directly with Qt's layouts from the
// table of positions, in the application's font as ours uses it. Page 1 is
// current. What start-up costs beyond it is what our own code adds.
std::unique_ptr<QMainWindow> floorWindow();
