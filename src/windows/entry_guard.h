#pragma once

#include "declaration/entry_rules.h"

class QLineEdit;

// One rule for what goes into a field that has a key filter or a length,
// typed or pasted. A typed character the rule refuses is dropped; moving,
// deleting and the clipboard keys work as in any field. Every way of pasting
// (Ctrl+V, Shift+Insert, the context menu's paste and a middle click, the
// selection where the system has one) goes through the same rule: a text
// holding a character the filter refuses is refused whole, with a beep and
// the field unchanged; an allowed text is cut to the room the field has
// left. Dropping text onto the field is not offered.
void guardEntry(QLineEdit *edit, const KeyRule &rule);
