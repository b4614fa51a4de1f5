#pragma once

#include "declaration/positions.h"

#include <QString>

// What a screen reader says for a control: the texts of the form, with the
// signs a speech synthesizer reads badly or not at all spelled out.

// "5%" becomes "5 procent", "art.119" "artykuł 119", "ust." "ustęp", "pkt"
// "punkt", "poz." "pozycja", a slash between alternatives "lub"; footnote
// stars, double quotes and trailing dots of a menu entry ("...") go; line
// breaks and runs of blanks become one blank.
QString spokenText(const QString &text);

// The position's number and caption, as the form has them: "25. Podstawa
// opodatkowania, dostawa towarów ..., opodatkowana stawką 3 procent lub 5
// procent". An amount names its column first; a box of a Tak/Nie pair or a
// part of a row ("w terminie 60 dni") the caption of its group. The number
// is the position's own, also where the caption on the page shows another.
QString accessibleName(const Position &position);

// The position's hint, spoken; empty when it has none.
QString accessibleDescription(const Position &position);
