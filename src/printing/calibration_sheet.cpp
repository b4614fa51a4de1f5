#include "printing/calibration_sheet.h"

#include "printing/lorqa_pages.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Where no box of page 1 lies: right of the NIP, and at the foot of the
// left column, as far apart as the boxes allow.
constexpr QPoint TopMark(336, 48);
constexpr QPoint BottomMark(48, 1008);

std::vector<TextBox> outlines()
{
    std::vector<TextBox> boxes = page1Boxes();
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

CalibrationSheet::CalibrationSheet(const PrintSettings &printedWith)
    : PageComposition(1, Page1MarginsMm, Artwork{nullptr, {0, 0}, 0, 0, false}, outlines())
{
    const CalibrationMarks marks = calibrationMarks();
    addMark({{TopMark.x(), TopMark.y()}, markLabel(u"Górny"_s, intendedMillimetres(marks, TopMark))});
    addMark({{BottomMark.x(), BottomMark.y()},
             markLabel(u"Dolny"_s, intendedMillimetres(marks, BottomMark))});

    const PrintSettingsTexts shown = printSettingsTextsOf(printedWith);
    addBox(note(u"title"_s, 520, 18, u"Lorqa: wydruk próbny"_s));
    addBox(note(u"settings"_s, 545, 18,
                u"X = %1 pkt, Y = %2 pkt, skalowanie %3"_s.arg(shown.x, shown.y, shown.scale)));
    addBox(note(u"instructions"_s, 580, 140,
                u"Połóż arkusz na formularzu i obejrzyj go pod światło: ramki powinny leżeć "
                "w polach formularza. Zmierz linijką, ile milimetrów od lewej i od górnej "
                "krawędzi kartki leżą środki obu krzyżyków, i wpisz te odległości w oknie, "
                "które program pokaże po zamknięciu podglądu."_s));
}

CalibrationMarks CalibrationSheet::calibrationMarks() const
{
    return {bandOrigin(), TopMark, BottomMark};
}
