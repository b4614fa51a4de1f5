#pragma once

#include "printing/page_composition.h"

// Each page's boxes at their design places, and its margins; the test sheet
// of a page outlines the same boxes.
std::vector<TextBox> page1Boxes();
inline constexpr QMarginsF Page1MarginsMm(10, 8, 9, 7);
std::vector<TextBox> page2Boxes();
inline constexpr QMarginsF Page2MarginsMm(9, 8, 10, 7);

// Page 1 of the printed form: NIP, period, tax office, purpose, kind of
// taxpayer, name and address, and positions 20 to 44.
class Tlorqa_str1 : public PageComposition
{
public:
    Tlorqa_str1();

    PageTexts str1BeforePrint(const FieldAccess &fields) const;
    PageTexts beforePrint(const FieldAccess &fields) const override { return str1BeforePrint(fields); }
};

// Page 2: positions 45 to 76.
class Tlorqa_str2 : public PageComposition
{
public:
    Tlorqa_str2();

    PageTexts str2BeforePrint(const FieldAccess &fields) const;
    PageTexts beforePrint(const FieldAccess &fields) const override { return str2BeforePrint(fields); }
};
