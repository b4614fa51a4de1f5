#include "printing/form_drawing.h"
#include "printing/lorqa_pages.h"
#include "printing/page_renderer.h"
#include "support/printing_fixtures.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>

#include <algorithm>
#include <memory>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

std::unique_ptr<PageComposition> makePage(int page)
{
    if (page == 1)
        return std::make_unique<Tlorqa_str1>();
    return std::make_unique<Tlorqa_str2>();
}

// A box in the drawing's own coordinates.
QRectF onDrawing(const PageComposition &page, const QString &box)
{
    const Artwork &art = page.artwork();
    return paperRect(page, box).translated(-page.bandOrigin() - QPointF(art.at.left, art.at.top));
}

// A straight run of the drawing's lines, across (horizontal) or down the page.
struct Rule
{
    bool across;
    double at;        // its y when across, its x when down
    double from, to;  // its extent along itself
};

// Every frame edge and line of the drawing, with the pieces that continue
// each other on the same line joined into one rule.
std::vector<Rule> rulesOf(const FormDrawing &drawing)
{
    std::vector<Rule> pieces;
    for (const DrawnRect &r : drawing.rects) {
        if (r.pen <= 0)
            continue;
        const QRectF &e = r.rect;
        pieces.push_back({true, e.top(), e.left(), e.right()});
        pieces.push_back({true, e.bottom(), e.left(), e.right()});
        pieces.push_back({false, e.left(), e.top(), e.bottom()});
        pieces.push_back({false, e.right(), e.top(), e.bottom()});
    }
    for (const DrawnLine &l : drawing.lines) {
        if (l.from.y() == l.to.y())
            pieces.push_back({true, l.from.y(), qMin(l.from.x(), l.to.x()), qMax(l.from.x(), l.to.x())});
        else if (l.from.x() == l.to.x())
            pieces.push_back({false, l.from.x(), qMin(l.from.y(), l.to.y()), qMax(l.from.y(), l.to.y())});
    }
    std::sort(pieces.begin(), pieces.end(), [](const Rule &a, const Rule &b) {
        return std::tie(a.across, a.at, a.from) < std::tie(b.across, b.at, b.from);
    });
    std::vector<Rule> rules;
    for (const Rule &piece : pieces) {
        Rule *last = rules.empty() ? nullptr : &rules.back();
        if (last && last->across == piece.across && qAbs(last->at - piece.at) < 0.01
            && piece.from <= last->to + 0.01)
            last->to = qMax(last->to, piece.to);
        else
            rules.push_back(piece);
    }
    return rules;
}

QString describe(const QRectF &r)
{
    return u"(%1, %2, %3 x %4)"_s.arg(r.x(), 0, 'f', 1).arg(r.y(), 0, 'f', 1).arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}

} // namespace

class FormDrawingTest : public QObject
{
    Q_OBJECT

    // Captions are laid out for the device they are painted on; a PDF at
    // its own resolution is what lorqa-cli and the print dialog use.
    QBuffer m_out;
    std::unique_ptr<QPdfWriter> m_writer;

private Q_SLOTS:
    void initTestCase()
    {
        m_out.open(QIODevice::WriteOnly);
        m_writer = std::make_unique<QPdfWriter>(&m_out);
    }

    void pages_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("page 1") << 1;
        QTest::newRow("page 2") << 2;
    }

    // Every caption, as the renderer wraps and places it, stays within its
    // area and on the artwork, and clears every box, so that no caption is
    // cut off and none runs into a printed value.
    void captionsFitAndClearTheBoxes_data() { pages_data(); }
    void captionsFitAndClearTheBoxes()
    {
        QFETCH(int, page);
        const auto p = makePage(page);
        const Artwork &art = p->artwork();
        QVERIFY(art.drawing);
        const QRectF sheet(0, 0, art.width, art.height);
        QStringList faults;
        for (const Caption &caption : art.drawing->captions) {
            const std::vector<CaptionLine> lines = captionLines(caption, m_writer.get());
            if (lines.empty())
                faults.append(u"\"%1\" prints nothing"_s.arg(caption.text));
            for (const CaptionLine &line : lines) {
                const QString where = u"\"%1\" %2"_s.arg(line.text, describe(line.rect));
                if (!caption.area.adjusted(-0.05, -0.05, 0.05, 0.05).contains(line.rect))
                    faults.append(where + u" leaves its area "_s + describe(caption.area));
                if (!sheet.contains(line.rect))
                    faults.append(where + u" leaves the artwork"_s);
                for (const TextBox &b : p->boxes())
                    if (line.rect.intersects(onDrawing(*p, b.name)))
                        faults.append(where + u" overlaps box "_s + b.name);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
    }

    // Blocks meet on one rule: no two lines run side by side with a thin
    // strip of ground between them, across or down the page. A tick square
    // or a single character cell is too short to count.
    void rulesNeverDoubled_data() { pages_data(); }
    void rulesNeverDoubled()
    {
        QFETCH(int, page);
        const auto p = makePage(page);
        const std::vector<Rule> rules = rulesOf(*p->artwork().drawing);
        QStringList faults;
        for (size_t i = 0; i < rules.size(); ++i)
            for (size_t j = i + 1; j < rules.size(); ++j) {
                const Rule &a = rules[i], &b = rules[j];
                const double apart = qAbs(a.at - b.at);
                const double alongside = qMin(a.to, b.to) - qMax(a.from, b.from);
                if (a.across == b.across && apart > 0.5 && apart < 8 && alongside > 24)
                    faults.append(u"%1 at %2 and %3, side by side over %4 points"_s
                                      .arg(a.across ? u"across"_s : u"down"_s)
                                      .arg(a.at).arg(b.at).arg(alongside));
            }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
    }

    // Nothing of the form's own text is printed smaller than 6 pt.
    void captionsLegible_data() { pages_data(); }
    void captionsLegible()
    {
        QFETCH(int, page);
        const auto p = makePage(page);
        for (const Caption &caption : p->artwork().drawing->captions)
            QVERIFY2(caption.size * 72.0 / 96.0 >= 6.0 - 1e-9,
                     qPrintable(u"\"%1\" at %2 pt"_s.arg(caption.text).arg(caption.size * 72.0 / 96.0)));
    }

    // An amount sits in the middle of its field, whatever the field's
    // height: of the whole field when the field's number stands beside the
    // value, of the room under the caption when the caption runs above it.
    void amountsInTheMiddleOfTheirFields_data() { amountFieldsEndWithTheirBoxes_data(); }
    void amountsInTheMiddleOfTheirFields()
    {
        QFETCH(int, page);
        QFETCH(QString, box);
        const auto p = makePage(page);
        const FormDrawing &drawing = *p->artwork().drawing;
        const QRectF field = drawing.rect(u"field_"_s + box);
        const QRectF value = onDrawing(*p, box);
        double roomTop = field.top();
        for (const Caption &caption : drawing.captions)
            for (const CaptionLine &line : captionLines(caption, m_writer.get()))
                if (field.contains(line.rect) && line.rect.right() > value.left() && line.rect.left() < value.right())
                    roomTop = qMax(roomTop, line.rect.bottom());
        const double off = value.center().y() - (roomTop + field.bottom()) / 2;
        QVERIFY2(qAbs(off) <= 1.5, qPrintable(u"%1 points off the middle of %2 to %3"_s.arg(off).arg(roomTop)
                                                  .arg(field.bottom())));
    }

    // The renderer lays the captions out once per resolution and keeps them:
    // painting at another resolution, and back, uses lines laid out for it.
    void captionsKeptPerResolution()
    {
        const auto page = makePage(1);
        const FormDrawing &drawing = *page->artwork().drawing;
        for (int dpi : {300, 1200, 300}) {
            QBuffer out;
            out.open(QIODevice::WriteOnly);
            QPdfWriter writer(&out);
            writer.setResolution(dpi);
            setPageLayoutFor(writer, *page);
            QPainter painter(&writer);
            paintPage(painter, *page, {}, {});
            painter.end();
            const auto &kept = drawing.laidOutCaptions.at({dpi, dpi});
            QCOMPARE(kept.size(), drawing.captions.size());
            for (size_t i = 0; i < kept.size(); ++i) {
                const std::vector<CaptionLine> fresh = captionLines(drawing.captions[i], &writer);
                QCOMPARE(kept[i].size(), fresh.size());
                for (size_t j = 0; j < fresh.size(); ++j) {
                    QCOMPARE(kept[i][j].text, fresh[j].text);
                    QCOMPARE(kept[i][j].rect, fresh[j].rect);
                }
            }
        }
        QCOMPARE(drawing.laidOutCaptions.size(), size_t(2));
    }

    // A right-aligned amount ends where its field ends, a few points inside,
    // in either column; a field drawn wider than its box leaves the value
    // floating short of the field's edge.
    void amountFieldsEndWithTheirBoxes_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        for (int page : {1, 2}) {
            const auto p = makePage(page);
            for (const TextBox &b : p->boxes())
                if (b.align == BoxAlign::Right && b.font == BoxFont::Sans11)
                    QTest::addRow("page %d %s", page, qPrintable(b.name)) << page << b.name;
        }
    }
    void amountFieldsEndWithTheirBoxes()
    {
        QFETCH(int, page);
        QFETCH(QString, box);
        const auto p = makePage(page);
        const QRectF field = artworkRect(*p, u"field_"_s + box);
        QVERIFY2(!field.isEmpty(), "the drawing has no field for the box");
        const double gap = field.right() - paperRect(*p, box).right();
        QVERIFY2(gap >= 0 && gap <= 10, qPrintable(u"field ends %1 points after the box"_s.arg(gap)));
    }
};

QTEST_MAIN(FormDrawingTest)
#include "form_drawing_test.moc"
