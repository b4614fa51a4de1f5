#pragma once

#include "files/print_settings.h"

#include <QHash>
#include <QMarginsF>
#include <QPointF>
#include <QString>

#include <memory>
#include <vector>

class FieldAccess;
struct FormDrawing;

// A printed page as data: the report page, its one band, the artwork beneath
// and the text boxes laid over the form's fields. Every Left and Top is in
// layout points (1/96 inch), relative to the element's anchor. A composition
// never changes once built: what a box prints comes from the declaration at
// each composition (PageTexts), where it lands from the print settings of
// the job (PagePlacement), both beside it.

enum class Anchor {
    Band,  // from the band's top-left corner, i.e. the page margins
    Page,  // from the paper's top-left corner
};

// The two faces of the printed values. Arial and Courier New resolve to
// Liberation Sans and Liberation Mono, which have the same advance widths.
enum class BoxFont {
    Sans11,  // Arial 11 pt
    Mono12,  // Courier New 12 pt, for the values printed one character per cell
};

enum class BoxAlign { Left, Right };

// Where an element stands by design.
struct Placement
{
    int left = 0;
    int top = 0;
    friend bool operator==(const Placement &, const Placement &) = default;
};

struct TextBox
{
    QString name;      // the position it shows ("p_25", "p_7_1")
    Anchor anchor;
    Placement at;
    int width;
    int height;
    BoxAlign align;
    BoxFont font;
    QString text;      // a fixed text (the test sheet's notes); the declaration's boxes have none
    bool outlined = false;  // a thin frame along its edges (the test sheet)
};

// A cross whose centre stands at `at` (band-anchored), with its label to the
// right; it moves with the settings like a box. Only the test sheet has them.
struct CrossMark
{
    Placement at;
    QString label;
};

// What one composition prints in the boxes of a page, by box name: the
// declaration's values as they were then, filled and spaced. A box not named
// here prints its own fixed text.
using PageTexts = QHash<QString, QString>;

struct Artwork
{
    std::shared_ptr<const FormDrawing> drawing;  // our drawing of the form page
    Placement at;      // band-anchored
    int width;         // the drawing's own size, in whole points
    int height;
    bool visible = true;  // the page has a drawing to print on blank paper
};

class PageComposition
{
public:
    virtual ~PageComposition() = default;

    // The texts of the boxes, filled from the declaration as it is now;
    // called at every composition. Throws ConversionError like the fields.
    virtual PageTexts beforePrint(const FieldAccess &fields) const = 0;

    int pageNumber() const { return m_pageNumber; }
    // Paper A4 portrait; the margins put the band's corner on the paper.
    QMarginsF marginsMm() const { return m_marginsMm; }
    // The band's corner from the paper's corner, in layout points.
    QPointF bandOrigin() const;
    int bandWidth() const { return 722; }
    int bandHeight() const { return 1065; }

    const Artwork &artwork() const { return QRImageFormularz; }
    const std::vector<TextBox> &boxes() const { return m_boxes; }
    const std::vector<CrossMark> &marks() const { return m_marks; }
    const TextBox *box(const QString &name) const;
    // What the box prints with these texts.
    static QString printedText(const TextBox &box, const PageTexts &texts);

    // The drawing printed under the boxes on blank paper: the page's own,
    // unless the page draws itself anew from the declaration.
    virtual std::shared_ptr<const FormDrawing> drawingFor(const FieldAccess &fields) const;
    // A page with no pre-printed form of its own is printed whole, artwork
    // and all, even when the job prints onto the form.
    virtual bool printedWhole() const { return false; }

protected:
    PageComposition(int pageNumber, QMarginsF marginsMm, Artwork artwork, std::vector<TextBox> boxes);
    // The drawing is built around the boxes, so it comes once they stand.
    void setDrawing(std::shared_ptr<const FormDrawing> drawing) { QRImageFormularz.drawing = std::move(drawing); }
    // Sets the text of a box of this page; a name with no box is passed over.
    void setText(PageTexts &texts, const QString &boxName, const QString &text) const;
    void addBox(TextBox box) { m_boxes.push_back(std::move(box)); }
    void addMark(CrossMark mark) { m_marks.push_back(std::move(mark)); }
    // Fills this page's boxes from the positions of the table: a text as it
    // stands, a choice as "x" in the box of its entry ("_1" for the first,
    // "_2" for any other), a check mark as "x". A position with no box on
    // this page is passed over.
    PageTexts fillFromPositions(const FieldAccess &fields) const;

private:
    int m_pageNumber;
    QMarginsF m_marginsMm;
    Artwork QRImageFormularz;
    std::vector<TextBox> m_boxes;
    std::vector<CrossMark> m_marks;
};
