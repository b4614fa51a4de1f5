#pragma once

#include <functional>

class QWidget;

// Runs one command of a window. An error that ends the command (a conversion
// or a write error) is shown in the error box titled "Lorqa" with its
// message; whatever the command did before stays, and the window goes on.
// No exception leaves a handler, so none crosses the event loop.
// An amount the user is still typing grosze into is first made whole złoty
// (settleAmountBeingTyped), so no command reads the grosze.
// A rule that runs as the user types (the binder's) leaves that amount as it
// is being typed.
// Returns false when the command ended with an error.
enum class AmountBeingTyped { Settle, Leave };
bool runCommand(QWidget *parent, const std::function<void()> &command,
                AmountBeingTyped typed = AmountBeingTyped::Settle);
