#pragma once

#include "printing/page_composition.h"

#include <vector>

// Where every element that the renderer places stands, in the page's order:
// the artwork, every box, then every mark. Shifting a page for a
// pre-printed form and putting it back must leave this as it was.
inline std::vector<Placement> placementsOf(const PageComposition &page)
{
    std::vector<Placement> all{page.artwork().at};
    for (const TextBox &b : page.boxes())
        all.push_back(b.at);
    for (const CrossMark &m : page.marks())
        all.push_back(m.at);
    return all;
}
