#pragma once

#include <functional>

class QObject;
class QWidget;

// Runs `changed` each time a position held by a control below `root` changes,
// whether typed or set by the program (a calculation, a file read, the
// wizard's hand-over): a text, a chosen entry or a check mark. The calls end
// when `context` is destroyed. Controls are found by their positions' names.
void watchPositions(QWidget *root, QObject *context, const std::function<void()> &changed);
