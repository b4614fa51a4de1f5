#include "printing/calibration_sheet.h"

#include "printing/lorqa_pages.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Where no box of either page lies: on page 1 right of the NIP, on page 2
// below its first totals, clear of their line; and at the foot of the left column, as far apart
// as the boxes allow.
constexpr QPoint TopMark1(336, 48);
constexpr QPoint TopMark2(48, 100);
constexpr QPoint BottomMark(48, 1008);

// The notes stand in the left column where the page has no box: below the
// amounts of page 1's first column, above those of page 2.
constexpr int NotesTop1 = 520;
constexpr int NotesTop2 = 140;

std::vector<TextBox> outlines(int page)
{
    std::vector<TextBox> boxes = page == 2 ? page2Boxes() : page1Boxes();
    for (TextBox &box : boxes)
        box.outlined = true;
    return boxes;
}

QString markLabel(const QString &which, QPointF millimetres)
{
    return u"%1 krzyżyk: %2 mm od lewej, %3 mm od góry"_s.arg(which, millimetresText(millimetres.x()),
                                                             millimetresText(millimetres.y()));
}

TextBox note(const QString &name, int top, int height, const QString &text)
{
    return {name, Anchor::Band, {24, top}, 320, height, BoxAlign::Left, BoxFont::Sans11, text};
}

} // namespace

CalibrationSheet::CalibrationSheet(const PrintSettings &printedWith, int page)
    : PageComposition(page == 2 ? 2 : 1, page == 2 ? Page2MarginsMm : Page1MarginsMm,
                      Artwork{nullptr, {0, 0}, 0, 0, false}, outlines(page))
{
    const CalibrationMarks marks = calibrationMarks();
    addMark({{marks.top.x(), marks.top.y()}, markLabel(u"Górny"_s, intendedMillimetres(marks, marks.top))});
    addMark({{BottomMark.x(), BottomMark.y()},
             markLabel(u"Dolny"_s, intendedMillimetres(marks, BottomMark))});

    const PrintSettings own = printedWith.forPage(pageNumber());
    const PrintSettingsTexts shown = printSettingsTextsOf(own);
    const int top = pageNumber() == 2 ? NotesTop2 : NotesTop1;
    addBox(note(u"title"_s, top, 18,
                pageNumber() == 2 ? u"Lorqa: wydruk próbny strony 2"_s : u"Lorqa: wydruk próbny"_s));
    addBox(note(u"settings"_s, top + 25, 18,
                u"X = %1 pkt, Y = %2 pkt, skalowanie %3"_s.arg(shown.x, shown.y, shown.scale)));
    addBox(note(u"instructions"_s, top + 60, 140,
                u"Połóż arkusz na formularzu i obejrzyj go pod światło: ramki powinny leżeć "
                "w polach formularza. Zmierz linijką, ile milimetrów od lewej i od górnej "
                "krawędzi kartki leżą środki obu krzyżyków, i wpisz te odległości w oknie, "
                "które program pokaże po zamknięciu podglądu."_s));
}

CalibrationMarks CalibrationSheet::calibrationMarks() const
{
    return {bandOrigin(), pageNumber() == 2 ? TopMark2 : TopMark1, BottomMark, pageNumber()};
}
