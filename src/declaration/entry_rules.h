#pragma once

#include "declaration/amount.h"
#include "declaration/positions.h"

#include <QChar>
#include <QString>
#include <array>
#include <optional>

class FieldAccess;

// The rules that act on single fields while the user types: which typed
// characters a field keeps, and what happens when a field is left or a
// surplus-copy button is pressed. The windows deliver the events; the rules
// themselves need no window.

// Whether a typed character passes the field's filter. Backspace passes every
// filter; any other control character passes only KeyFilter::Any.
bool acceptsKey(KeyFilter filter, QChar typed);

// What a field lets the user type or paste: the characters its filter passes,
// and no more than `maxLength` characters (0: no limit). A text the program
// sets (from a file) is kept whole.
struct KeyRule
{
    KeyFilter filter = KeyFilter::Any;
    int maxLength = 0;
    // An amount: besides its filter's characters it takes one decimal
    // separator ("," or ".") followed by at most two digits, the grosze that
    // leave the field rounded to whole złoty (wholeZlotyOf).
    bool grosze = false;
};

// The rule of a position in the main window, from the position table;
// nullopt for a field that takes any key at any length.
std::optional<KeyRule> keyRuleOf(const Position &position);

// Whether a typed printable character goes into a field that holds `length`
// characters besides the selection it replaces. Backspace always passes. A
// decimal separator passes an amount's rule here; where it may stand is
// amountTextAccepted's to say.
bool typingAccepted(const KeyRule &rule, qsizetype length, QChar typed);

// Whether the field may hold the text that typing or pasting would leave in
// it: always, but for an amount (KeyRule::grosze), which holds at most one
// decimal separator with no more than two digits after it. "12345,67" and
// "7." pass; "1,2,3", "1,234" and "1,-5" do not.
bool amountTextAccepted(const KeyRule &rule, const QString &text);

// An amount typed with grosze, in whole złoty by the program's rounding (half
// a złoty or more goes up): "12345,67" gives "12346", "7,49" gives "7",
// "-7,50" gives "-7". nullopt when the text has no decimal separator, or its
// złoty are not plain digits ("5-00,5"), which is left for the conversion
// error to name.
std::optional<QString> wholeZlotyOf(const QString &text);

// What the status line says after the rounding.
QString roundedToZlotyMessage(const QString &typed, const QString &rounded);

// What a paste puts into a field with that filter and room for `room` more
// characters (negative: no limit): the pasted text cut to the room, or
// nullopt when it holds a character the filter refuses. A refused text is
// refused whole, never filtered down: dropping the blanks and the comma of
// "12 345,67" would make 1234567. One line end at its end, which a copied
// spreadsheet cell or line carries, is not part of the text.
// An amount's rule (grosze) also lets its decimal separators through; the
// text the paste leaves must then pass amountTextAccepted.
std::optional<QString> pastedText(KeyFilter filter, const QString &pasted, qsizetype room,
                                  bool grosze = false);

// Leaving p_4: true when the quarter is filled and not 1 to 4 (the window then
// says "Błąd w polu kwartał!" and empties it). An empty quarter is fine. A
// text that is not a whole number throws ConversionError.
// The quarter is read as typed, as every amount is read (a sign or blanks
// before it pass), so that the rule on leaving it and the checks before
// printing agree with the calculation. It differs on purpose from the year's
// check (exactly four digits, for the four boxes of the printed form) and
// from the next quarter's period (only digits, as the windows write them).
bool quarterOutOfRange(const QString &quarter);

// Leaving p_17: an empty post office p_19 gets the town.
void copyTownToPostOffice(FieldAccess &fields);

// The rate row whose base is that position, or nullptr.
const RateRow *rateRowOfBase(const QString &name);

// Leaving a base of a rate row: fillRateRowTax (declaration/calculation.h).

// Leaving p_76: day (characters 1-2) 1 to 31, month (4-5) 1 to 12, year (7-10)
// 1900 to 2100. Characters 3 and 6 are not examined, nor is the day against
// the month. Never throws: a part that is not a number is simply invalid.
bool isValidDate(const QString &date);

// The buttons beside p_61 to p_65 that copy the surplus p_60.
struct SurplusCopyButton
{
    QString name;            // "BitBtn16"
    int row;                 // the position it stands beside
    std::array<bool, 5> copy; // p_61 .. p_65: copy p_60, or empty
    bool visible;
};
const std::array<SurplusCopyButton, 5> &surplusCopyButtons();

// Writes p_61 .. p_65 in that order: the text of p_60 unchanged where the
// button copies, the empty text elsewhere. Nothing is recalculated.
void copySurplus(FieldAccess &fields, const SurplusCopyButton &button);
