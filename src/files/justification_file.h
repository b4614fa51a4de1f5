#pragma once

#include <QString>

class IniDocument;

// The justification of a correction in a declaration file: a section of its
// own, unknown to older programs, which keep it as they keep any section.
//
//   [uzasadnienie]
//   wierszy=2
//   wiersz1="Pomyłka w kwocie podatku należnego"
//   wiersz2="  z faktury nr 12/2024."
//
// One key per line of the text, as an INI value holds no line end; each
// value is quoted, so that blanks at a line's ends and quotes of its own
// survive a reader that drops blanks and one pair of quotes. An empty text
// writes no section.
inline const QString JustificationSection = QStringLiteral("uzasadnienie");

// Puts the text into the document in place of any earlier section. A line
// that Windows-1250 cannot hold throws LorqaError before the document is
// changed.
void putJustification(const QString &text, IniDocument &doc);

// The text of the section, its lines joined by "\n"; empty when there is none.
QString readJustification(const IniDocument &doc);
