#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

class QWidget;

// Keyboard mnemonics ("&Plik" is opened by Alt+P) and the wrapping rules of
// the windows' texts.

// The letter a text is reached by ("&Otwórz" gives 'o'), lower case; a null
// QChar when it has none. "&&" is a plain ampersand.
QChar mnemonicOf(const QString &text);

// The text with the mnemonic's marker removed, as it is shown.
QString withoutMnemonic(const QString &text);

// Gives every text a letter of its own, in order, that none of `taken` and
// none of the texts before it uses: the first letter of a word where one is
// free, else any other letter of the text. Only the letters a to z are used,
// which every keyboard types with Alt; a text with no free letter is left
// without one. A text that already has a mnemonic keeps it.
QStringList withMnemonics(const QStringList &texts, QString taken = {});

// Polish typesetting keeps a one-letter word ("i", "w", "z", ...) off the end
// of a line: the blank after it does not break.
QString keepShortWordsWithNext(QString text);

// Gives the labels with a buddy, the buttons, check boxes and radio buttons
// under `area` that show a text mnemonics of their own (withMnemonics, in the
// order of `controls`), beside the letters in `taken`.
void giveMnemonics(const QList<QWidget *> &controls, const QString &taken);
