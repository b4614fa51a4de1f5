#include "printing/print_calibration.h"

#include <QTest>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// Page 1's band lies 10 mm from the paper's left edge and 8 mm from its top;
// the marks as the test sheet places them.
const CalibrationMarks Marks{QPointF(10 / MmPerPoint, 8 / MmPerPoint), QPoint(336, 48), QPoint(48, 1008)};

// Where the sheet puts a mark designed at `mark` on the paper, in layout
// points, and where a printer that shifts and stretches it puts that.
QPointF printed(QPoint mark, const PrintSettings &settings)
{
    return Marks.bandOrigin + QPointF(placedOnForm(mark, settings));
}

QString mm(double points)
{
    return QString::number(points * MmPerPoint, 'f', 3).replace(u'.', u',');
}

MeasuredMarks measuredAs(QPointF top, QPointF bottom)
{
    return {mm(top.x()), mm(top.y()), mm(bottom.x()), mm(bottom.y())};
}

} // namespace

Q_DECLARE_METATYPE(PrintSettings)
Q_DECLARE_METATYPE(MeasuredMarks)

class PrintCalibrationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    }

    void millimetresAsTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");  // NaN: not a number
        QTest::newRow("decimal comma") << u"25,4"_s << 25.4;
        QTest::newRow("decimal point") << u"25.4"_s << 25.4;
        QTest::newRow("blanks around") << u" 7 "_s << 7.0;
        QTest::newRow("empty") << QString() << qQNaN();
        QTest::newRow("letters") << u"abc"_s << qQNaN();
        QTest::newRow("with its unit") << u"25 mm"_s << qQNaN();
        QTest::newRow("two separators") << u"1,2,3"_s << qQNaN();
        QTest::newRow("infinity") << u"inf"_s << qQNaN();
    }
    void millimetresAsTyped()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        const std::optional<double> parsed = parseMillimetres(text);
        if (std::isnan(value))
            QVERIFY(!parsed);
        else
            QCOMPARE(parsed, std::optional<double>(value));
    }

    void intendedPlaces()
    {
        QCOMPARE(millimetresText(intendedMillimetres(Marks, Marks.top).x()), u"98,9"_s);
        QCOMPARE(millimetresText(intendedMillimetres(Marks, Marks.top).y()), u"20,7"_s);
        QCOMPARE(millimetresText(intendedMillimetres(Marks, Marks.bottom).y()), u"274,7"_s);
    }

    // Printing onto the form and the calibration share one arithmetic: the
    // box of p_24 (360, 635) with X 10, Y -5 and scale 1,02 stands at 370, 642.
    void placedAsPrintingPlacesIt()
    {
        QCOMPARE(placedOnForm({360, 635}, {true, 10, -5, 1.02}), QPoint(370, 642));
        QCOMPARE(placedOnForm({360, 635}, {true, 0, 0, -1.0}), QPoint(360, -635));
    }

    // Settings that would leave a mark off the sheet, or the lower one not
    // below the upper, make a sheet that cannot be measured.
    void sheetThatCannotBeMeasured_data()
    {
        QTest::addColumn<PrintSettings>("settings");
        QTest::addColumn<bool>("measurable");
        QTest::addColumn<bool>("beyondLimits");  // the limits of "Opcje", before the sheet is looked at
        QTest::newRow("nothing set") << PrintSettings{true, 0, 0, 1.0} << true << false;
        QTest::newRow("earlier settings") << PrintSettings{true, 10, -5, 1.02} << true << false;
        QTest::newRow("at the limits") << PrintSettings{true, 200, 200, 0.5} << true << false;
        QTest::newRow("scale 0") << PrintSettings{true, 0, 0, 0.0} << false << true;
        QTest::newRow("negative scale") << PrintSettings{true, 0, 0, -1.0} << false << true;
        QTest::newRow("shift beyond the limit") << PrintSettings{true, 201, 0, 1.0} << false << true;
        QTest::newRow("shifted off the sheet") << PrintSettings{true, 2000, 0, 1.0} << false << true;
        QTest::newRow("stretched off the sheet") << PrintSettings{true, 0, 0, 1.2} << false << false;
        QTest::newRow("beyond any sheet") << PrintSettings{true, std::numeric_limits<qint64>::max(), 0, 1e30}
                                          << false << true;
    }
    void sheetThatCannotBeMeasured()
    {
        QFETCH(PrintSettings, settings);
        QFETCH(bool, measurable);
        QFETCH(bool, beyondLimits);
        const QString problem = testSheetProblem(Marks, settings);
        QCOMPARE(problem.isEmpty(), measurable);
        if (!measurable) {
            QCOMPARE(problem, beyondLimits
                                  ? u"Ustawienia wydruku próbnego wykraczają poza granice okna Opcje: przesunięcia "
                                    "od -200 do 200 pkt, skalowanie od 0,5 do 1,5."_s
                                  : u"Przy wpisanych ustawieniach krzyżyki wydruku próbnego nie zmieszczą się "
                                    "na kartce jeden nad drugim. Wpisz przesunięcia 0 i skalowanie 1, a potem "
                                    "wydrukuj arkusz ponownie."_s);
            QCOMPARE(calibrate(Marks, settings, measuredAs(printed(Marks.top, {}), printed(Marks.bottom, {})))
                         .error,
                     problem);
        }
    }

    // Each wrong measurement is named in Polish and gives no settings.
    void wrongMeasurements_data()
    {
        QTest::addColumn<MeasuredMarks>("measured");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << MeasuredMarks{u"98,9"_s, u" "_s, u"22,7"_s, u"274,7"_s}
                               << u"Wpisz odległość górnego krzyżyka od górnej krawędzi kartki w milimetrach."_s;
        QTest::newRow("letters") << MeasuredMarks{u"98,9"_s, u"20,7"_s, u"dwa"_s, u"274,7"_s}
                                 << u"Odległość dolnego krzyżyka od lewej krawędzi kartki musi być liczbą "
                                    "milimetrów, np. 25,4."_s;
        QTest::newRow("off the sheet") << MeasuredMarks{u"98,9"_s, u"20,7"_s, u"22,7"_s, u"2747"_s}
                                       << u"Odległość dolnego krzyżyka od górnej krawędzi kartki wykracza poza "
                                          "kartkę A4 (210 × 297 mm): sprawdź pomiar."_s;
        QTest::newRow("negative") << MeasuredMarks{u"-1"_s, u"20,7"_s, u"22,7"_s, u"274,7"_s}
                                  << u"Odległość górnego krzyżyka od lewej krawędzi kartki wykracza poza "
                                     "kartkę A4 (210 × 297 mm): sprawdź pomiar."_s;
        const QString order = u"Dolny krzyżyk musi leżeć niżej niż górny: sprawdź, czy pomiary nie "
                              "zostały zamienione."_s;
        QTest::newRow("in the wrong order") << MeasuredMarks{u"22,7"_s, u"274,7"_s, u"98,9"_s, u"20,7"_s} << order;
        QTest::newRow("at the same height") << MeasuredMarks{u"98,9"_s, u"150"_s, u"22,7"_s, u"150,0"_s} << order;
        QTest::newRow("far too close") << MeasuredMarks{u"98,9"_s, u"20,7"_s, u"22,7"_s, u"127,4"_s}
                                       << u"Odległość między krzyżykami zmierzona na kartce różni się od "
                                          "wydrukowanej o więcej niż 20%: sprawdź pomiary."_s;
    }
    void wrongMeasurements()
    {
        QFETCH(MeasuredMarks, measured);
        QFETCH(QString, error);
        const CalibrationResult result = calibrate(Marks, {true, 0, 0, 1.0}, measured);
        QCOMPARE(result.error, error);
    }

    // The computed settings, printed by the same printer, put both marks
    // where they belong within a point, and the boxes between them within a
    // point and a half; a true printer gets no shift and no scaling.
    void settingsUndoThePrinter_data()
    {
        QTest::addColumn<PrintSettings>("printedWith");
        QTest::addColumn<double>("shiftAcross");  // the printer's error, mm
        QTest::addColumn<double>("stretchDown");
        QTest::addColumn<double>("shiftDown");    // mm
        QTest::addColumn<QString>("expected");    // X|Y|scale; empty: not checked

        QTest::newRow("true printer") << PrintSettings{true, 0, 0, 1.0} << 0.0 << 1.0 << 0.0 << u"0|0|1"_s;
        QTest::newRow("true printer, earlier settings") << PrintSettings{true, 10, -5, 1.02} << 0.0 << 1.0 << 0.0
                                                        << u"0|0|1"_s;
        QTest::newRow("shifted 3,81 mm right and down") << PrintSettings{true, 0, 0, 1.0} << 3.81 << 1.0 << 3.81
                                                        << u"-14|-14|1"_s;
        QTest::newRow("stretched by 2 percent") << PrintSettings{true, 0, 0, 1.0} << 0.0 << 1.02 << 0.0 << QString();
        QTest::newRow("shrunk and shifted, earlier settings") << PrintSettings{true, -7, 12, 0.99} << -1.3 << 0.985
                                                              << 2.2 << QString();
        QTest::newRow("scale far from 1") << PrintSettings{true, 0, 0, 0.5} << 0.4 << 1.003 << -0.6 << QString();
    }
    void settingsUndoThePrinter()
    {
        QFETCH(PrintSettings, printedWith);
        QFETCH(double, shiftAcross);
        QFETCH(double, stretchDown);
        QFETCH(double, shiftDown);
        QFETCH(QString, expected);

        const auto printer = [&](QPointF p) {
            return QPointF(p.x() + shiftAcross / MmPerPoint, p.y() * stretchDown + shiftDown / MmPerPoint);
        };
        const CalibrationResult result = calibrate(
            Marks, printedWith,
            measuredAs(printer(printed(Marks.top, printedWith)), printer(printed(Marks.bottom, printedWith))));
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        QVERIFY(result.texts.onForm);
        if (!expected.isEmpty())
            QCOMPARE(QStringList({result.texts.x, result.texts.y, result.texts.scale}).join(u'|'), expected);

        const PrintSettings computed = printSettingsOf(result.texts);
        for (const QPoint mark : {Marks.top, Marks.bottom}) {
            const QPointF off = printer(printed(mark, computed)) - (Marks.bandOrigin + QPointF(mark));
            QVERIFY2(qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1,
                     qPrintable(u"%1, %2"_s.arg(off.x()).arg(off.y())));
        }
        for (const QPoint box : {QPoint(56, 33), QPoint(360, 635), QPoint(550, 1013)}) {
            const QPointF off = printer(printed(box, computed)) - (Marks.bandOrigin + QPointF(box));
            QVERIFY2(qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1.5,
                     qPrintable(u"%1, %2"_s.arg(off.x()).arg(off.y())));
        }
    }

    // The scale is written with a decimal comma whatever the locale, as
    // "Opcje" shows it; the print flow reads either separator.
    void scaleWithADecimalComma()
    {
        const auto stretched = [](QPointF p) { return QPointF(p.x(), p.y() * 1.01); };
        const MeasuredMarks measured = measuredAs(stretched(printed(Marks.top, {})), stretched(printed(Marks.bottom, {})));
        QCOMPARE(calibrate(Marks, {true, 0, 0, 1.0}, measured).texts.scale, u"0,9901"_s);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(calibrate(Marks, {true, 0, 0, 1.0}, measured).texts.scale, u"0,9901"_s);
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    }

    // Measurements that call for settings beyond the limits of "Opcje" are
    // refused, not handed over: a printer 60 mm off is a wrong measurement.
    void resultBeyondTheLimits()
    {
        const auto far = [](QPointF p) { return QPointF(p.x() + 60 / MmPerPoint, p.y()); };
        const CalibrationResult result =
            calibrate(Marks, {true, 0, 0, 1.0}, measuredAs(far(printed(Marks.top, {})), far(printed(Marks.bottom, {}))));
        QVERIFY2(result.error.contains(u"poza granicami okna Opcje"_s), qPrintable(result.error));
    }

    // Page 2's sheet, printed with page 2's own shift, gives page 2's shift
    // and keeps the scale of both pages; page 1's settings stay as printed.
    void pageTwoSheet()
    {
        const CalibrationMarks marks2{QPointF(9 / MmPerPoint, 8 / MmPerPoint), QPoint(48, 100), QPoint(48, 1008), 2};
        PrintSettings printedWith{true, 10, -5, 1.02};
        printedWith.shiftX2 = 4;
        printedWith.shiftY2 = 6;
        // The printer squeezes both pages as the scale 1,02 makes up for,
        // and moves page 2 by 3 mm right and 2 mm down.
        const auto printer = [](QPointF p) { return QPointF(p.x() + 3 / MmPerPoint, p.y() / 1.02 + 2 / MmPerPoint); };
        const auto onPaper = [&](QPoint mark) {
            return printer(marks2.bandOrigin + QPointF(placedOnForm(mark, printedWith.forPage(2))));
        };
        const CalibrationResult result = calibrate(marks2, printedWith, measuredAs(onPaper(marks2.top), onPaper(marks2.bottom)));
        QCOMPARE(result.error, QString());
        QCOMPARE(result.texts.x2, u"-11"_s);  // 3 mm is 11.3 points
        QCOMPARE((QStringList{result.texts.x, result.texts.y, result.texts.scale}),
                 (QStringList{u"10"_s, u"-5"_s, u"1,02"_s}));
        // Printed with the result, both marks land where they belong.
        PrintSettings computed = printedWith;
        computed.shiftX2 = result.texts.x2.toLongLong();
        computed.shiftY2 = result.texts.y2.toLongLong();
        for (QPoint mark : {marks2.top, marks2.bottom}) {
            const QPointF landed = printer(marks2.bandOrigin + QPointF(placedOnForm(mark, computed.forPage(2))));
            const QPointF off = landed - (marks2.bandOrigin + QPointF(mark));
            QVERIFY2(qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1.5, qPrintable(u"%1, %2"_s.arg(off.x()).arg(off.y())));
        }
    }
};

QTEST_GUILESS_MAIN(PrintCalibrationTest)
#include "print_calibration_test.moc"
