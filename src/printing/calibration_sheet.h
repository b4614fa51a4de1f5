#pragma once

#include "printing/print_calibration.h"
#include "printing/page_composition.h"

// The test sheet for printing onto a pre-printed form: every box of page 1
// as a thin outline, two cross marks labelled with where they belong on the
// paper, and the settings it was printed with. It is printed with those
// settings like page 1, so it lands where page 1 would.
class CalibrationSheet : public PageComposition
{
public:
    explicit CalibrationSheet(const PrintSettings &printedWith);

    CalibrationMarks calibrationMarks() const;

    // Its texts are fixed: nothing comes from the declaration.
    PageTexts beforePrint(const FieldAccess &) const override { return {}; }
};
