/*
 * Tests the calibration sheet by printing it through the print job into a PDF, reading its two
 * labelled marks back from the PDF's words, and checking what the labels say and where they land.
 * A PrinterError models a printer that shifts and stretches the page. Applied to the read
 * positions, it gives the measurements a user would type; these go to calibrate(), the sheet is
 * printed again with the computed settings, and both marks must land within a point of their
 * intended places. initTestCase must run first: it fills m_marks and m_labelOffset, which every
 * later test uses to turn a label's position into its mark's centre. Other tests check page 1's
 * box outlines, page 2's sheet with its own shift, and the settings text the sheet states.
 */
#include "declaration/declaration.h"
#include "printing/print_calibration.h"
#include "printing/calibration_sheet.h"
#include "printing/lorqa_pages.h"
#include "printing/print_job.h"
#include "support/printing_fixtures.h"

#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A printer that does not print where it is told: it shifts the sheet and
// stretches it down the page, in layout points from the paper's corner.
struct PrinterError
{
    // The defaults give the identity map: no shift and a stretch of 1.
    double shiftAcross = 0;
    double stretchDown = 1;
    double shiftDown = 0;

    // Only y is stretched, and before the shift. With stretchDown 1.015 and shiftDown 3.4, a point
    // at y 200 lands at 200 × 1.015 + 3.4 = 206.4.
    QPointF operator()(QPointF p) const { return {p.x() + shiftAcross, p.y() * stretchDown + shiftDown}; }
};

// Turns millimetres into layout points. It is the inverse of millimetres() below, apart from that
// function's rounding and decimal comma.
double points(double millimetres)
{
    return millimetres / MmPerPoint;
}

// Left default when the PDF does not hold exactly one of each label word, so callers check
// labels.size() before using top or bottom.
struct PrintedMarks
{
    QPointF top;     // where the label of each mark begins, layout points
    QPointF bottom;
    QStringList labels;
};

// The test sheet printed with `settings` through the print job into a PDF,
// and its marks read back: the first word of each label.
PrintedMarks printSheet(const PrintSettings &settings, const QString &path)
{
    {
        // The inner scope destroys the job and writer, closing the file, before pdfWords reads it
        // back.
        const TDeklaracja nothing;
        PrintJob job({std::make_shared<const CalibrationSheet>(settings)}, nothing, settings);
        QPdfWriter writer(path);
        job.paint(writer);
    }
    PrintedMarks found;
    QList<PdfWord> top, bottom;
    const QList<PdfWord> words = pdfWords(path);
    for (qsizetype i = 0; i < words.size(); ++i) {
        // A mark is recognised by the exact first word of its label, so the two labels must start
        // with different words.
        if (words[i].text == u"Górny"_s)
            top.append(words[i]);
        if (words[i].text == u"Dolny"_s)
            bottom.append(words[i]);
    }
    // If either word is missing or repeated, the marks can't be told apart, and the empty labels
    // list fails the callers' size check.
    if (top.size() != 1 || bottom.size() != 1)
        return found;
    found.top = top.front().rect.topLeft();
    found.bottom = bottom.front().rect.topLeft();
    // Each label is rebuilt from the words on its line (tops within 2 points) that start at or
    // right of its first word, so text further left on that line is left out.
    for (const PdfWord &start : {top.front(), bottom.front()}) {
        QList<PdfWord> line;
        for (const PdfWord &w : words)
            if (qAbs(w.rect.top() - start.rect.top()) < 2 && w.rect.left() >= start.rect.left())
                line.append(w);
        found.labels.append(joined(wordsIn(line, 1, QRectF(0, 0, 800, 1200))));
    }
    return found;
}

// Formats layout points as millimetres with two decimals and a decimal comma, as the measurements
// are typed. For example, points(3) comes back as "3,00".
QString millimetres(double pointsValue)
{
    return QString::number(pointsValue * MmPerPoint, 'f', 2).replace(u'.', u',');
}

} // namespace

// Registered so QFETCH can carry these types in data rows.
Q_DECLARE_METATYPE(PrinterError)
Q_DECLARE_METATYPE(PrintSettings)

class CalibrationSheetTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QPointF m_labelOffset;  // from a mark's centre to its label's first word, as printed
    // Mark positions relative to the band origin, taken once from a sheet at default settings.
    CalibrationMarks m_marks;

    // Where a mark's centre belongs on the paper, in layout points.
    QPointF intended(QPoint mark) const { return m_marks.bandOrigin + QPointF(mark); }

private Q_SLOTS:
    void initTestCase()
    {
        // The expected labels and settings texts use decimal commas, so the Polish default locale
        // is set before any sheet is built.
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        m_marks = CalibrationSheet(PrintSettings{}).calibrationMarks();
        // At the design layout every mark stands where it belongs; that fixes
        // where its label lies on the PDF.
        const PrintedMarks design = printSheet({true, 0, 0, 1.0}, m_dir.filePath(u"design.pdf"_s));
        // Both labels must be found, or the offset below would be taken from default points.
        QCOMPARE(design.labels.size(), 2);
        // Measured once, from the top mark, and used for both marks in every test: a label's
        // position minus this offset gives its mark's centre.
        m_labelOffset = design.top - intended(m_marks.top);
        // The label begins the cross's arm and a gap to the right, centred on it.
        QVERIFY2(qAbs(m_labelOffset.x() - 16) < 0.5, qPrintable(QString::number(m_labelOffset.x())));
        // The y offset must lie within 4 points of -8.
        QVERIFY2(qAbs(m_labelOffset.y() + 8) < 4, qPrintable(QString::number(m_labelOffset.y())));
        // The bottom label must sit at the same offset from its mark, within 0.1 point of summed x
        // and y distance, so one offset serves both marks.
        QVERIFY(qAbs((design.bottom - intended(m_marks.bottom) - m_labelOffset).manhattanLength()) < 0.1);
    }

    // Each label says where its mark belongs, from the paper's edges.
    void labelsGiveTheIntendedPlaces()
    {
        const PrintedMarks design = printSheet({true, 0, 0, 1.0}, m_dir.filePath(u"labels.pdf"_s));
        // Labels give millimetres from the paper's left and top edges, with one decimal and a
        // comma.
        QCOMPARE(design.labels, (QStringList{u"Górny krzyżyk: 98,9 mm od lewej, 20,7 mm od góry"_s,
                                             u"Dolny krzyżyk: 22,7 mm od lewej, 274,7 mm od góry"_s}));
        // intendedMillimetres agrees with the top label: 10 + 88.9 = 98.9 from the left and 8 +
        // 12.7 = 20.7 from the top.
        QCOMPARE(intendedMillimetres(m_marks, m_marks.top), QPointF(10 + 88.9, 8 + 12.7));
    }

    // Every box of page 1 as an outline at its design place, and nothing of
    // the form's drawing.
    void outlinesEveryBoxOfPageOne()
    {
        const CalibrationSheet sheet(PrintSettings{});
        const std::vector<TextBox> page1 = page1Boxes();
        for (const TextBox &box : page1) {
            // box() can return null; the && chain stops before a missing box is dereferenced.
            const TextBox *outline = sheet.box(box.name);
            QVERIFY2(outline && outline->outlined && outline->at == box.at && outline->width == box.width
                         && outline->height == box.height && outline->text.isEmpty(),
                     qPrintable(box.name));
        }

        const QString path = m_dir.filePath(u"outlines.pdf"_s);
        printSheet({true, 0, 0, 1.0}, path);
        constexpr int dpi = 150;
        const QImage image = pdfPageImage(path, 1, dpi);
        QVERIFY(!image.isNull());
        // Turns layout points into pixels at the rendering's 150 dpi.
        const double toPixels = dpi / PointsPerInch;
        // A point counts as inked when any pixel in the 5 by 5 square around it has a gray value
        // below 160, so a line a pixel or two off the exact spot still counts.
        const auto inked = [&](QPointF p) {
            int darkest = 255;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    darkest = qMin(darkest, qGray(image.pixel(int(p.x() * toPixels) + dx,
                                                              int(p.y() * toPixels) + dy)));
            return darkest < 160;
        };
        for (const TextBox &box : page1) {
            const QRectF r = paperRect(sheet, box.name);
            // The top, bottom and left edges are sampled at their midpoints; the right edge is not
            // sampled.
            QVERIFY2(inked(QPointF(r.center().x(), r.top())) && inked(QPointF(r.center().x(), r.bottom()))
                         && inked(QPointF(r.left(), r.center().y())),
                     qPrintable(box.name));
            // A box's centre must stay blank, so nothing of the form fills the box. Boxes narrower
            // than 20 points are exempt.
            QVERIFY2(!inked(r.center()) || r.width() < 20, qPrintable(box.name));
        }
    }

    // The settings computed from the measured sheet put the marks where they
    // belong on the same printer, within a point.
    void computedSettingsPutTheMarksInPlace_data()
    {
        QTest::addColumn<PrintSettings>("printedWith");
        QTest::addColumn<PrinterError>("printer");

        // Each row pairs the settings of the first print with the printer's own error. The first
        // two rows use an exact printer, once with no settings and once with earlier ones.
        QTest::newRow("a true printer, nothing set") << PrintSettings{true, 0, 0, 1.0} << PrinterError{};
        QTest::newRow("a true printer, earlier settings") << PrintSettings{true, 10, -5, 1.02} << PrinterError{};
        // The rows give errors in millimetres, converted by points(); a negative shiftDown moves
        // the sheet up.
        QTest::newRow("shifted 3 mm right and 2 mm up")
            << PrintSettings{true, 0, 0, 1.0} << PrinterError{points(3), 1, points(-2)};
        QTest::newRow("shifted and stretched by 1.5 percent")
            << PrintSettings{true, 0, 0, 1.0} << PrinterError{points(-2.5), 1.015, points(1.2)};
        QTest::newRow("shrunk, printed with earlier settings")
            << PrintSettings{true, 10, -5, 1.02} << PrinterError{points(1.7), 0.992, points(-3.1)};
        QTest::newRow("earlier settings that overshoot")
            << PrintSettings{true, -12, 20, 0.985} << PrinterError{points(-0.8), 1.004, points(4.4)};
    }
    void computedSettingsPutTheMarksInPlace()
    {
        QFETCH(PrintSettings, printedWith);
        QFETCH(PrinterError, printer);

        const PrintedMarks first = printSheet(printedWith, m_dir.filePath(u"first.pdf"_s));
        QCOMPARE(first.labels.size(), 2);
        // The mark's centre on the PDF, moved by the printer error, is where a ruler on paper
        // would find it.
        const QPointF measuredTop = printer(first.top - m_labelOffset);
        const QPointF measuredBottom = printer(first.bottom - m_labelOffset);
        // Four texts in millimetres: top mark x and y, then bottom mark x and y, together with the
        // settings of the first print.
        const CalibrationResult result = calibrate(
            m_marks, printedWith,
            {millimetres(measuredTop.x()), millimetres(measuredTop.y()), millimetres(measuredBottom.x()),
             millimetres(measuredBottom.y())});
        // An empty error means calibrate accepted the measurements.
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));

        const PrintSettings computed = printSettingsOf(result.texts);
        const PrintedMarks second = printSheet(computed, m_dir.filePath(u"second.pdf"_s));
        QCOMPARE(second.labels.size(), 2);
        // The same printer error is applied again, as if reprinting on the same device. The
        // computed settings must cancel it.
        const QPointF landedTop = printer(second.top - m_labelOffset);
        const QPointF landedBottom = printer(second.bottom - m_labelOffset);
        // For a failing row, the message shows the computed texts and the four residuals.
        const QString where = u"%1 %2 %3: top %4, %5; bottom %6, %7"_s
                                  .arg(result.texts.x, result.texts.y, result.texts.scale)
                                  .arg(landedTop.x() - intended(m_marks.top).x())
                                  .arg(landedTop.y() - intended(m_marks.top).y())
                                  .arg(landedBottom.x() - intended(m_marks.bottom).x())
                                  .arg(landedBottom.y() - intended(m_marks.bottom).y());
        // Each coordinate must land within one layout point of the mark's intended centre.
        QVERIFY2(qAbs(landedTop.x() - intended(m_marks.top).x()) <= 1, qPrintable(where));
        QVERIFY2(qAbs(landedTop.y() - intended(m_marks.top).y()) <= 1, qPrintable(where));
        QVERIFY2(qAbs(landedBottom.x() - intended(m_marks.bottom).x()) <= 1, qPrintable(where));
        QVERIFY2(qAbs(landedBottom.y() - intended(m_marks.bottom).y()) <= 1, qPrintable(where));
    }

    // Page 2's sheet: page 2's boxes outlined, printed with page 2's own
    // shift, which it states; none of its words lies in a box.
    void pageTwoSheet()
    {
        // Page 2's shift differs from the page 1 shift, so the checks below can tell which one the
        // sheet used.
        PrintSettings settings{true, 10, -5, 1.0};
        settings.shiftX2 = -20;
        settings.shiftY2 = 30;
        // Shared because PrintJob takes pages by shared_ptr; the reference queries the same object
        // the job prints.
        const auto shared = std::make_shared<const CalibrationSheet>(settings, 2);
        const CalibrationSheet &sheet = *shared;
        QCOMPARE(sheet.pageNumber(), 2);
        QCOMPARE(sheet.calibrationMarks().page, 2);
        for (const TextBox &box : page2Boxes()) {
            const TextBox *outline = sheet.box(box.name);
            QVERIFY2(outline && outline->outlined && outline->at == box.at, qPrintable(box.name));
        }
        // The stated shift is page 2's -20 and 30, not 10 and -5.
        QCOMPARE(sheet.box(u"settings"_s)->text, u"X = -20 pkt, Y = 30 pkt, skalowanie 1"_s);

        const QString path = m_dir.filePath(u"page2.pdf"_s);
        {
            const TDeklaracja nothing;
            PrintJob job({shared}, nothing, settings);
            QPdfWriter writer(path);
            job.paint(writer);
        }
        const QList<PdfWord> words = pdfWords(path);
        QVERIFY(joined(words).contains(u"strony 2"_s));
        bool markFound = false;
        for (const PdfWord &w : words) {
            for (const TextBox &box : page2Boxes())
                QVERIFY2(!paperRect(sheet, box.name).translated(-20, 30).intersects(w.rect),
                         qPrintable(u"%1 in %2"_s.arg(w.text, box.name)));
            if (w.text == u"Górny"_s) {
                // Beside its cross, moved by page 2's shift.
                const QPointF expected = sheet.bandOrigin() + QPointF(sheet.calibrationMarks().top)
                                         + QPointF(-20, 30) + m_labelOffset;
                QVERIFY2((w.rect.topLeft() - expected).manhattanLength() < 1,
                         qPrintable(u"%1, %2"_s.arg(w.rect.left()).arg(w.rect.top())));
                markFound = true;
            }
        }
        // Without this check, a sheet with no top label would pass the loop.
        QVERIFY(markFound);
    }

    // The sheet states the settings it was printed with.
    void statesItsSettings()
    {
        const CalibrationSheet sheet(PrintSettings{true, 10, -5, 1.02});
        // The scale 1.02 prints as "1,02" under the Polish locale set in initTestCase.
        QCOMPARE(sheet.box(u"settings"_s)->text, u"X = 10 pkt, Y = -5 pkt, skalowanie 1,02"_s);
    }
};

QTEST_MAIN(CalibrationSheetTest)
#include "calibration_sheet_test.moc"
