#pragma once

#include "printing/page_composition.h"

// The page "Uzasadnienie przyczyn korekty", printed after the two form pages
// for a correction: the taxpayer, the period, the form and its purpose, the
// justification wrapped to the page, and a place for the date and signature.
//
// All of it is our own drawing, real text on A4 portrait; it has no boxes and
// is never shifted onto a pre-printed form, as there is no such form for it.
// Every composition draws it again from the declaration as it is then.
class JustificationPage : public PageComposition
{
public:
    JustificationPage();

    // No boxes: the page is its drawing, made anew from the declaration.
    PageTexts beforePrint(const FieldAccess &fields) const override;
    std::shared_ptr<const FormDrawing> drawingFor(const FieldAccess &fields) const override;
    bool printedWhole() const override { return true; }

    // The page number a print job gives it after the form's two pages.
    static constexpr int Number = 3;
};

// The drawing of the page for a declaration; the body's text is set at the
// largest size, from 11 pt down to 8 pt, at which it fits its frame. A text
// that does not fit even then (hundreds of short lines) loses its empty lines
// and then its line ends, "/" standing for each, so that every word is
// printed.
std::shared_ptr<const FormDrawing> drawJustificationPage(const PageComposition &page,
                                                         const FieldAccess &fields);

// The address of the taxpayer in one line, from positions 10 to 19.
QString addressLine(const FieldAccess &fields);
