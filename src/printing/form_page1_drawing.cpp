/*
 * Builds page 1's drawing from top to bottom with a FormDrawingBuilder, in paint order: the
 * instruction line, the paper frame, then headings, fields, character cells and tick squares,
 * which lie over the frame because later rectangles are painted on top. Vertical positions are
 * fixed layout points chosen so that each block begins where the one above ends. Horizontal
 * positions of cells and ticks come from the page's boxes, so they follow where the characters
 * print. The rows of section C come from a table, each row ending where the next one begins.
 */
#include "printing/form_drawing_builder.h"

using namespace Qt::Literals::StringLiterals;

// Page 1 of the form: the instruction above it, identification, period, title
// and legal basis, sections A and B, and section C up to position 44.
std::shared_ptr<const FormDrawing> drawFormPage1(const PageComposition &page)
{
    using B = FormDrawingBuilder;
    using enum Ground;
    // Short names for the builder's edges and the amount columns, used throughout the page.
    constexpr double L = B::Left, R = B::Right, C1 = B::Column1, C2 = B::Column2;
    B d(page);

    // Above the frame, as on every published form: who fills which fields, and how.
    d.text(QRectF(B::Frame, 4, R - B::Frame, 12),
           u"POLA JASNE WYPEŁNIA PODATNIK, POLA CIEMNE – URZĄD SKARBOWY. WYPEŁNIAĆ NA MASZYNIE, "
           u"KOMPUTEROWO LUB RĘCZNIE, DUŻYMI, DRUKOWANYMI LITERAMI, CZARNYM LUB NIEBIESKIM KOLOREM."_s,
           B::CaptionSize, false, CaptionAlign::Left, true, true);
    // Painted before every field so that the fields' own grounds cover it.
    d.rect(B::Frame, 16, R, 1040, Paper, 1.0);

    // NIP and the tax office's own fields; the cells stand on the field's
    // bottom edge, so that no second line runs just above it.
    d.field(u"p_1"_s, L, 16, 318, 60, u"1. Numer Identyfikacji Podatkowej podatnika"_s);
    // Ten digit cells starting at the box's left edge, running from 31 to the field's bottom at 60
    // and leaving the top 15 points for the caption.
    d.cells(u"p_1"_s, d.spacedFromLeft(u"p_1"_s, 10), 31, 60);
    d.field({}, 318, 16, 520, 60, u"2. Nr dokumentu"_s, Shade);
    d.field({}, 520, 16, R, 60, u"3. Status"_s, Shade);

    // designation, title and period
    d.text(QRectF(L + 4, 84, 160, 30), u"LorqaK(6)"_s, 24, true);
    d.text(QRectF(202, 64, R - 202, 20), u"DEKLARACJA DLA PODATKU OD TOWARÓW I USŁUG"_s, 15, true);
    d.text(QRectF(200, 100, 20, 16), u"za"_s, 12, true);
    // Each field begins with the edge of its first cell.
    const std::vector<double> quarter = d.spacedFromLeft(u"p_4"_s, 2), year = d.spacedFromLeft(u"p_5"_s, 4);
    // The quarter's field begins at the left edge of its first cell and ends where the year's
    // first cell begins, so the two fields share an edge; the year's field then runs to 430.
    d.field(u"p_4"_s, quarter.front() - MonoPitch / 2, 86, year.front() - MonoPitch / 2, 124, u"4. Kwartał"_s);
    d.cells(u"p_4"_s, quarter, 97, 124);
    d.field(u"p_5"_s, year.front() - MonoPitch / 2, 86, 430, 124, u"5. Rok"_s);
    d.cells(u"p_5"_s, year, 97, 124);

    // The legal basis across the page, then who files, when and where.
    constexpr double legal = B::CaptionSize, step = legal * 1.15, top = 128, label = 80;
    // CaptionSize is 8 layout points, so step is 9.2 and the three lines sit at 128, 137.2 and
    // 146.4; the second line is split into two columns at 368 and 376, and the third uses only the
    // right column.
    d.labelled(L + 3, top, R - 3, label, u"Podstawa prawna:"_s,
               u"art. 99 ust. 2 ustawy z dnia 11 marca 2004 r. o podatku od towarów i usług "
               u"(Dz. U. Nr 54, poz. 535, z późn. zm.), zwanej dalej „ustawą”."_s, 1, legal);
    d.labelled(L + 3, top + step, 368, label, u"Składający:"_s,
               u"podatnik rozliczający podatek za okresy kwartalne."_s, 1, legal);
    d.labelled(376, top + step, R - 3, label, u"Termin składania:"_s,
               u"do 25. dnia miesiąca następującego po każdym kolejnym kwartale."_s, 1, legal);
    d.labelled(376, top + 2 * step, R - 3, label, u"Miejsce składania:"_s,
               u"urząd skarbowy, którego właściwość ustala się zgodnie z art. 3 ustawy."_s, 1, legal);

    // A
    d.heading(158, 174, u"A. MIEJSCE I CEL SKŁADANIA DEKLARACJI"_s);
    d.field(u"p_6"_s, L, 174, 440, 222, u"6. Urząd skarbowy, do którego adresowana jest deklaracja"_s);
    // Field 7 has no box of its own; the two ticks below place their squares inside it from their
    // boxes' positions.
    d.field({}, 440, 174, R, 222, u"7. Cel złożenia formularza (zaznaczyć właściwy kwadrat):"_s);
    d.tick(u"p_7_1"_s, u"1. złożenie deklaracji"_s, 120);
    d.tick(u"p_7_2"_s, u"2. korekta deklaracji"_s, 98);

    // B; each block begins on the rule that ends the one above.
    d.heading(222, 238, u"B. DANE PODATNIKA"_s);
    d.heading(238, 252, u"B.1. DANE IDENTYFIKACYJNE"_s, true);
    d.field({}, L, 252, R, 310, u"8. Rodzaj podatnika (zaznaczyć właściwy kwadrat):"_s);
    d.tick(u"p_8_1"_s, u"1. podatnik niebędący osobą fizyczną"_s, 250);
    d.tick(u"p_8_2"_s, u"2. osoba fizyczna"_s, 200);
    d.field(u"p_9"_s, L, 310, R, 346, u"9. Nazwa pełna * / Nazwisko, pierwsze imię, data urodzenia **"_s);
    d.heading(346, 362, u"B.2. ADRES SIEDZIBY */ ADRES ZAMIESZKANIA **"_s, true);
    // An empty entry ({}) has n equal to 0 and fills out a row that has only three fields; the
    // loop skips it.
    struct Cell { int n; double x0, x1; const char16_t *caption; };
    const Cell address[][4] = {
        {{10, L, 176, u"10. Kraj"}, {11, 176, 484, u"11. Województwo"}, {12, 484, R, u"12. Powiat"}, {}},
        {{13, L, 212, u"13. Gmina"}, {14, 212, 566, u"14. Ulica"}, {15, 566, 639, u"15. Nr domu"},
         {16, 639, R, u"16. Nr lokalu"}},
        {{17, L, 326, u"17. Miejscowość"}, {18, 326, 438, u"18. Kod pocztowy"}, {19, 438, R, u"19. Poczta"}, {}},
    };
    // A caption ends above the value of its field.
    const double rowTops[] = {362, 405, 437, 470};
    // Row r spans rowTops[r] to rowTops[r + 1], e.g. the second row runs from 405 to 437.
    for (int row = 0; row < 3; ++row)
        for (const Cell &c : address[row])
            if (c.n)
                d.field(u"p_%1"_s.arg(c.n), c.x0, rowTops[row], c.x1, rowTops[row + 1],
                        QString::fromUtf16(c.caption));

    // C
    d.heading(470, 486, u"C. ROZLICZENIE TRANSAKCJI PODLEGAJĄCYCH OPODATKOWANIU ORAZ PODATKU NALEŻNEGO"_s);
    // Column heads of C.1, 17 points high from 486 to 503, one over the captions and one over each
    // column of amounts.
    d.rect(L, 486, C1, 503, Tint);
    d.text(QRectF(L + 3, 486, C1 - L - 6, 17), u"C.1. DOSTAWA TOWARÓW ORAZ ŚWIADCZENIE USŁUG"_s, 8.5, true,
           CaptionAlign::Left, true);
    d.rect(C1, 486, C2, 503, Tint);
    d.text(QRectF(C1, 486, C2 - C1, 17), u"Podstawa opodatkowania w zł"_s, 8.5, true, CaptionAlign::Centre, true);
    d.rect(C2, 486, R, 503, Tint);
    d.text(QRectF(C2, 486, R - C2, 17), u"Podatek należny w zł"_s, 8.5, true, CaptionAlign::Centre, true);

    // base and tax are passed to amountRow: 0 shades that column, any other number is the position
    // whose box the field holds.
    struct Row { double top; int base, tax; const char16_t *caption; };
    // The form's own words for each row.
    const Row rows[] = {
        {503, 20, 0, u"1. Dostawa towarów oraz świadczenie usług, na terytorium kraju, zwolnione od podatku"},
        {535, 21, 0, u"2. Dostawa towarów oraz świadczenie usług, poza terytorium kraju"},
        {567, 22, 0, u"2a. w tym świadczenie usług, o których mowa w art.100 ust.1 pkt 4 ustawy"},
        {599, 23, 0, u"3. Dostawa towarów oraz świadczenie usług, na terytorium kraju, opodatkowana stawką 0%"},
        {629, 24, 0, u"3a. w tym dostawa towarów, o której mowa w art.129 ustawy"},
        {661, 25, 26, u"4. Dostawa towarów oraz świadczenie usług, na terytorium kraju, opodatkowana stawką 3% lub 5%"},
        {693, 27, 28, u"5. Dostawa towarów oraz świadczenie usług, na terytorium kraju, opodatkowana stawką 7% lub 8%"},
        {725, 29, 30, u"6. Dostawa towarów oraz świadczenie usług, na terytorium kraju, opodatkowana stawką 22% lub 23%"},
        {757, 31, 0, u"7. Wewnątrzwspólnotowa dostawa towarów"},
        {789, 32, 0, u"8. Eksport towarów"},
        {821, 33, 34, u"9. Wewnątrzwspólnotowe nabycie towarów"},
        {853, 35, 36, u"10. Import towarów, podlegający rozliczeniu zgodnie z art.33a ustawy"},
        {883, 37, 38, u"11. Import usług"},
        {913, 39, 40, u"11a. w tym nabycie od podatników podatku od wartości dodanej usług, do których stosuje się "
                      u"art.28b ustawy"},
        {943, 41, 42, u"12. Dostawa towarów, dla której podatnikiem jest nabywca (wypełnia nabywca towarów)"},
        {975, 0, 43, u"13. Kwota podatku należnego od towarów i usług objętych spisem z natury, o którym mowa "
                     u"w art.14 ust.5 ustawy"},
        {1007, 0, 44, u"14. Kwota podatku należnego od wewnątrzwspólnotowego nabycia środków transportu, "
                      u"wykazanego w poz.33, podlegająca wpłacie w terminie, o którym mowa w art.103 ust.3, "
                      u"w związku z ust.4 ustawy"},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        // The last row ends on the frame's bottom at 1040, so row 14 spans 1007 to 1040.
        const double bottom = i + 1 < std::size(rows) ? rows[i + 1].top : 1040;
        d.amountRow(rows[i].top, bottom, rows[i].base, rows[i].tax, QString::fromUtf16(rows[i].caption));
    }

    // The two footnotes sit just below the frame, 9.5 points apart, above the footer at 1056.
    d.text(QRectF(L, 1041, 400, 9.5), u"* - dotyczy podmiotów niebędących osobami fizycznymi"_s);
    d.text(QRectF(L, 1050.5, 400, 9.5), u"**- dotyczy podmiotów będących osobami fizycznymi"_s);
    d.footer(1, 1056);
    return d.finish();
}
