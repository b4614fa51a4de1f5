#include "declaration/errors.h"
#include "files/print_settings.h"
#include "printing/form_placement.h"
#include "printing/lorqa_pages.h"
#include "printing/page_renderer.h"
#include "printing/print_job.h"
#include "support/placements.h"
#include "support/printing_fixtures.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

std::unique_ptr<PageComposition> makePage(int page)
{
    if (page == 1)
        return std::make_unique<Tlorqa_str1>();
    return std::make_unique<Tlorqa_str2>();
}

PrintSettings onForm(qint64 x, qint64 y, double scale)
{
    return PrintSettings{true, x, y, scale};
}

// A declaration whose reading fails halfway, as a conversion error would.
class FailingFields : public TDeklaracja
{
public:
    QString text(const QString &name) const override
    {
        if (name == u"p_30"_s)
            throw ConversionError(u"abc"_s);
        return TDeklaracja::text(name);
    }
};

} // namespace

Q_DECLARE_METATYPE(PrintSettings)

class PageLayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Band boxes measured from the margins, page boxes from the paper's
    // corner: each must lie wholly in the field the drawing gives it.
    void everyBoxLiesInItsField_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        for (int page : {1, 2}) {
            const auto p = makePage(page);
            for (const TextBox &b : p->boxes())
                QTest::addRow("page %d %s", page, qPrintable(b.name)) << page << b.name;
        }
    }
    void everyBoxLiesInItsField()
    {
        QFETCH(int, page);
        QFETCH(QString, box);
        const auto p = makePage(page);
        const QRectF field = artworkRect(*p, u"field_"_s + box);
        QVERIFY2(!field.isEmpty(), "the drawing has no field for the box");
        const QRectF r = paperRect(*p, box);
        QVERIFY2(field.contains(r), qPrintable(u"box (%1, %2, %3 x %4) outside field (%5, %6, %7 x %8)"_s
                                                    .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                                                    .arg(field.x()).arg(field.y()).arg(field.width())
                                                    .arg(field.height())));
    }

    void artworkIsOurDrawingAtItsOwnSize_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("width");
        QTest::newRow("page 1") << 1 << 721;
        QTest::newRow("page 2") << 2 << 725;
    }
    void artworkIsOurDrawingAtItsOwnSize()
    {
        QFETCH(int, page);
        QFETCH(int, width);
        const auto p = makePage(page);
        QCOMPARE(p->artwork().width, width);
        QCOMPARE(p->artwork().height, 1063);
        QVERIFY(p->artwork().visible);
    }

    // A box designed at (Left, Top) goes to (Left + dx, trunc(Top × f) + dy)
    // from its own anchor.
    void shiftAndScale_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<PrintSettings>("settings");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");

        QTest::newRow("example of the Options dialog") << 1 << u"p_24"_s << onForm(10, -5, 1.02) << 370 << 642;
        QTest::newRow("no shift") << 1 << u"p_24"_s << onForm(0, 0, 1) << 360 << 635;
        QTest::newRow("shift left and up") << 2 << u"p_76"_s << onForm(-5, -7, 1) << 233 << 890;
        QTest::newRow("page box scaled from the paper") << 2 << u"p_45"_s << onForm(0, 3, 2) << 395 << 131;
        QTest::newRow("huge shift stays in range") << 1 << u"p_1"_s
            << onForm(std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(), 1)
            << std::numeric_limits<int>::max() << std::numeric_limits<int>::min();
        QTest::newRow("huge scale stays in range") << 1 << u"p_1"_s << onForm(0, 0, 1e300)
            << 56 << std::numeric_limits<int>::max();
        QTest::newRow("huge negative scale stays in range") << 1 << u"p_1"_s << onForm(0, 0, -1e300)
            << 56 << std::numeric_limits<int>::min();
    }
    void shiftAndScale()
    {
        QFETCH(int, page);
        QFETCH(QString, box);
        QFETCH(PrintSettings, settings);
        QFETCH(int, left);
        QFETCH(int, top);

        const auto p = makePage(page);
        const PagePlacement placement = ZastosujOpcjeWydruku(page, settings);
        const Placement at = p->box(box)->at;
        QCOMPARE(placement.placed({at.left, at.top}), QPoint(left, top));
        QVERIFY(!placement.showsArtwork());
    }

    // On blank paper every element stays at its design place, and the
    // artwork shows, whatever shifts the file holds.
    void wholeFormLeavesEveryElementInPlace()
    {
        const Tlorqa_str1 page;
        const PagePlacement placement = ZastosujOpcjeWydruku(1, PrintSettings{false, 10, 10, 2});
        QVERIFY(placement.showsArtwork());
        for (const Placement &p : placementsOf(page))
            QCOMPARE(placement.placed({p.left, p.top}), QPoint(p.left, p.top));
    }

    // One composition shared by two jobs with their own settings, painted in
    // turns: each job prints where its own settings put the boxes, every
    // time, and the composition stays as it was built.
    void jobsSharingAPageKeepTheirOwnPlaces()
    {
        const auto page = std::make_shared<const Tlorqa_str2>();
        const auto design = placementsOf(*page);
        const TDeklaracja fields = fullDeclaration();
        PrintJob first({page}, fields, onForm(10, 10, 1.5));
        PrintJob second({page}, fields, onForm(20, 20, 1.5));
        QTemporaryDir dir;
        // The top-left corner of p_47's value (6217) as printed by the job.
        const auto printed = [&](PrintJob &job, const QString &name) {
            const QString path = dir.filePath(name);
            {
                QPdfWriter writer(path);
                job.paint(writer);
            }
            for (const PdfWord &w : pdfWords(path))
                if (w.text == u"6217"_s)
                    return w.rect.topLeft();
            return QPointF(-1000, -1000);
        };
        const QPointF a = printed(first, u"a.pdf"_s);
        const QPointF b = printed(second, u"b.pdf"_s);
        const QPointF again = printed(first, u"again.pdf"_s);
        QVERIFY(qAbs(b.x() - a.x() - 10) < 0.1 && qAbs(b.y() - a.y() - 10) < 0.1);
        QVERIFY(qAbs(again.x() - a.x()) < 0.01 && qAbs(again.y() - a.y()) < 0.01);
        QVERIFY(placementsOf(*page) == design);
    }

    // A composition that fails paints nothing and leaves nothing behind: the
    // next job of the same page prints as if it had not happened.
    void errorWhileComposingLeavesNothingBehind()
    {
        const auto page = std::make_shared<const Tlorqa_str1>();
        const auto design = placementsOf(*page);
        FailingFields failing;
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QPdfWriter writer(&out);
        bool thrown = false;
        PrintJob job({page}, failing, onForm(10, -5, 1.02));
        try {
            job.paint(writer);
        } catch (const ConversionError &) {
            thrown = true;
        }
        QVERIFY(thrown);
        QVERIFY(job.lastTexts().empty());
        QVERIFY(placementsOf(*page) == design);
        QVERIFY(page->artwork().visible);
    }
};

QTEST_MAIN(PageLayoutTest)
#include "page_layout_test.moc"
