#pragma once

#include "declaration/entry_rules.h"

class QLineEdit;
class QWidget;

// One rule for what goes into a field that has a key filter or a length,
// typed or pasted. A typed character the rule refuses is dropped; moving,
// deleting and the clipboard keys work as in any field. Every way of pasting
// (Ctrl+V, Shift+Insert, the context menu's paste and a middle click, the
// selection where the system has one) goes through the same rule: a text
// holding a character the filter refuses is refused whole, with a beep and
// the field unchanged; an allowed text is cut to the room the field has
// left. Dropping text onto the field is not offered.
//
// An amount (KeyRule::grosze) also takes one decimal separator with at most
// two digits after it. What the user typed with grosze becomes whole złoty
// when the field is left, or earlier when a command reads the declaration
// (settleAmountBeingTyped); the status line (in a window without one, a tip
// at the field) says so. A text set by the program is never rounded.
void guardEntry(QLineEdit *edit, const KeyRule &rule);

// Rounds to whole złoty the amount field of `window` that the user is typing
// grosze into, if there is one. Every command runs it first (runCommand), so
// that Policz, the checks, saving and printing never read the grosze.
void settleAmountBeingTyped(const QWidget *window);
