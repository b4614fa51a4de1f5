#pragma once

#include "declaration/positions.h"

class QLineEdit;

// One rule for every way of pasting into a field that has a key filter or a
// length: Ctrl+V, Shift+Insert, the context menu's paste and a middle click
// (the selection, where the system has one). A text holding a character the
// filter refuses is refused whole, with a beep and the field unchanged; an
// allowed text is cut to the room the field has left (`maxLength` 0: no
// limit). Dropping text onto the field is not offered.
void guardPasting(QLineEdit *edit, KeyFilter filter, int maxLength);
