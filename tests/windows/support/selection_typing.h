#pragma once

class QLineEdit;

// Typing over a selection in a field at its length limit, which both windows
// do alike: the limit counts the text as it would be after the key. The
// rows have the columns "field", "before", "start" and "length" (the
// selection; length 0: the cursor at start), "keys" and "result".
void addTypingOverASelectionRows();
// Puts the current row's text into the field, selects and types its keys.
void typeOverTheRowsSelection(QLineEdit *edit);
