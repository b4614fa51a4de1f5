#pragma once

#include "printing/print_calibration.h"
#include "printing/page_composition.h"

// The test sheet for printing onto a pre-printed form: every box of a page
// (1 or 2) as a thin outline, two cross marks labelled with where they belong
// on the paper, and the settings it was printed with. It is printed with
// those settings like that page, its shift included, so it lands where the
// page would.
class CalibrationSheet : public PageComposition
{
public:
    explicit CalibrationSheet(const PrintSettings &printedWith, int page = 1);

    CalibrationMarks calibrationMarks() const;

    // Its texts are fixed: nothing comes from the declaration.
    PageTexts beforePrint(const FieldAccess &) const override { return {}; }
};
