#pragma once

#include <QString>

class QWidget;
struct Position;
struct HelpButton;
struct SurplusCopyButton;

// Names and descriptions that a screen reader says for the controls of the
// windows, so that it says "25. Podstawa opodatkowania, ..." and not "edit".

// The control of a position: its number and caption, its hint.
void describePosition(QWidget *control, const Position &position);

// Any control: the name saying what it is for, the description what it does
// (both spoken as spokenText() writes them).
void describeControl(QWidget *control, const QString &name, const QString &description = {});

// "Pomoc: zobacz artykuł 129 ustawy"
QString helpButtonName(const HelpButton &button);
// "Przepisz nadwyżkę podatku do pozycji 62"
QString copyButtonName(const SurplusCopyButton &button);
