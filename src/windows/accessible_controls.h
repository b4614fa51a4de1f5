#pragma once

#include <QString>

class QLabel;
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

// Sets the description of a control, and of the text part of an editable
// list, which has the focus while the user types; taken as it is written.
void setAccessibleDescriptionOf(QWidget *control, const QString &description);

// Makes the label the control's label for a screen reader, with the
// control's name: on Linux a list is named by its label (its own name is the
// entry chosen). Call after the control was described.
void labelControl(QLabel *label, QWidget *control);

// "Pomoc: zobacz artykuł 129 ustawy"
QString helpButtonName(const HelpButton &button);
// "Przepisz nadwyżkę podatku do pozycji 62"
QString copyButtonName(const SurplusCopyButton &button);
