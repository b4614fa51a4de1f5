#include "core/support/test_files.h"
#include "windows/mnemonics.h"
#include "printing/print_calibration.h"
#include "files/ui/calibration_dialog.h"
#include "files/ui/form_opcje.h"
#include "printing/calibration_sheet.h"
#include "support/options_dialog_fixture.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray SavedSettings("[Wydruk]\r\nCheckWydrukNaOrg=1\r\nEditX=0\r\nEditY=0\r\nEditWsp=1\r\n");

void retype(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

// What a printer that shifts everything 3,81 mm (14,4 points) right and
// down makes of a mark of the sheet printed with `settings`, in millimetres
// as the user would type them.
QStringList measuredOnShiftedPrinter(const PrintSettings &settings)
{
    const CalibrationMarks marks = CalibrationSheet(settings).calibrationMarks();
    QStringList texts;
    for (const QPoint mark : {marks.top, marks.bottom}) {
        const QPointF mm = (marks.bandOrigin + QPointF(placedOnForm(mark, settings))) * MmPerPoint
                           + QPointF(3.81, 3.81);
        for (const double value : {mm.x(), mm.y()})
            texts << QString::number(value, 'f', 3).replace(u'.', u',');
    }
    return texts;
}

} // namespace

class TestSheetWindowTest : public QObject, OptionsDialogFixture
{
    Q_OBJECT

    CalibrationDialog *measuring() const { return m_dialog->calibrationDialog(); }
    QList<QLineEdit *> measurementFields() const
    {
        return {measuring()->EditTopLeft, measuring()->EditTopTop, measuring()->EditBottomLeft,
                measuring()->EditBottomTop};
    }

    // "Wydruk próbny ...": the preview is closed as soon as it is up (what it
    // showed is handed to `whileOpen`); false when no preview came.
    bool printTestSheet(const std::function<void(QPrintPreviewDialog *)> &whileOpen = {}, int page = 1)
    {
        bool shown = false;
        QTimer::singleShot(0, this, [&] {
            if (QPrintPreviewDialog *preview = m_dialog->testSheetPreview()) {
                [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(preview);
                shown = true;
                if (whileOpen)
                    whileOpen(preview);
                preview->close();
            }
        });
        QTest::mouseClick(page == 2 ? m_dialog->ButtonTestSheet2 : m_dialog->ButtonTestSheet, Qt::LeftButton);
        return shown;
    }

    void typeMeasurements(const QStringList &texts)
    {
        for (int i = 0; i < 4; ++i)
            retype(measurementFields()[i], texts[i]);
    }

    QStringList settingsShown() const
    {
        return {m_dialog->EditX->text(), m_dialog->EditY->text(), m_dialog->EditWsp->text()};
    }

private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    }

    void init()
    {
        startDialog();
        writeAll(m_path, SavedSettings);
    }

    void cleanup() { stopDialog(); }

    // The button fits the dialog beside the heading of the fields it fills,
    // clear of every other control; it works only when printing onto a form.
    void buttonInTheDialog()
    {
        open();
        QCOMPARE(withoutMnemonic(m_dialog->ButtonTestSheet->text()), u"Wydruk próbny ..."_s);
        QVERIFY(m_dialog->GroupBox1->rect().contains(m_dialog->ButtonTestSheet->geometry()));
        for (QWidget *other : m_dialog->GroupBox1->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (other == m_dialog->ButtonTestSheet || other->isWindow())
                continue;
            const auto *label = qobject_cast<QLabel *>(other);
            QVERIFY2(!other->geometry().intersects(m_dialog->ButtonTestSheet->geometry()),
                     qPrintable(label ? label->text() : other->objectName()));
        }
        QVERIFY(m_dialog->ButtonTestSheet->isEnabled());
        QTest::mouseClick(m_dialog->CheckWydrukNaOrg, Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(!m_dialog->ButtonTestSheet->isEnabled());
    }

    // Every control of both dialogs tells a screen reader what it is.
    void accessibleNames()
    {
        QList<QWidget *> controls{m_dialog->ButtonTestSheet, measuring()->ButtonOK, measuring()->ButtonAnuluj};
        for (QLineEdit *e : measurementFields())
            controls << e;
        for (QWidget *control : controls) {
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
            QVERIFY2(!control->accessibleDescription().isEmpty(), qPrintable(control->objectName()));
        }
    }

    // The sheet is printed with the settings as typed, not as saved; the
    // settings worked out from its measurement go into the fields, and the
    // file is written only by "OK" of the Options dialog.
    void measuredSheetFillsTheFields()
    {
        open();
        retype(m_dialog->EditX, u"10"_s);
        retype(m_dialog->EditY, u"-5"_s);
        retype(m_dialog->EditWsp, u"1,02"_s);
        bool windowModal = false;
        QVERIFY(printTestSheet([&](QPrintPreviewDialog *preview) {
            windowModal = preview->windowModality() == Qt::WindowModal;
        }));
        QVERIFY(windowModal);
        QVERIFY(!m_dialog->testSheetPreview());

        QVERIFY(measuring()->isVisible());
        QCOMPARE(measuring()->LabelTopIntended->text(), u"opis na arkuszu: 98,9 i 20,7 mm"_s);
        QCOMPARE(measuring()->LabelResult->text(), u"Wpisz zmierzone odległości obu krzyżyków."_s);
        typeMeasurements(measuredOnShiftedPrinter({true, 10, -5, 1.02}));
        QCOMPARE(measuring()->LabelResult->text(), u"Nowe ustawienia: X = -14 pkt, Y = -14 pkt, skalowanie 1"_s);
        QCOMPARE(settingsShown(), (QStringList{u"10"_s, u"-5"_s, u"1,02"_s}));

        QTest::mouseClick(measuring()->ButtonOK, Qt::LeftButton);
        QVERIFY(!measuring()->isVisible());
        QVERIFY(m_recorder->calls.isEmpty());
        QCOMPARE(settingsShown(), (QStringList{u"-14"_s, u"-14"_s, u"1"_s}));
        QCOMPARE(readAll(m_path), SavedSettings);

        QTest::mouseClick(m_dialog->ButtonOK, Qt::LeftButton);
        QCOMPARE(readAll(m_path),
                 QByteArray("[Wydruk]\r\nCheckWydrukNaOrg=1\r\nEditX=-14\r\nEditY=-14\r\nEditWsp=1\r\n"));
    }

    // A wrong measurement is named in the core's message (its texts are
    // tested there); the dialog stays and the Options dialog's fields keep
    // what they had.
    void wrongMeasurement_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::newRow("nothing typed") << QStringList{u""_s, u""_s, u""_s, u""_s};
        QTest::newRow("one left empty") << QStringList{u"98,9"_s, u"20,7"_s, u"22,7"_s, u""_s};
        QTest::newRow("letters") << QStringList{u"98,9"_s, u"dwa"_s, u"22,7"_s, u"274,7"_s};
        QTest::newRow("the marks swapped") << QStringList{u"22,7"_s, u"274,7"_s, u"98,9"_s, u"20,7"_s};
        QTest::newRow("at the same height") << QStringList{u"98,9"_s, u"100"_s, u"22,7"_s, u"100"_s};
    }
    void wrongMeasurement()
    {
        QFETCH(QStringList, typed);
        open();
        QVERIFY(printTestSheet());
        typeMeasurements(typed);
        const QString message =
            calibrate(CalibrationSheet(PrintSettings{true, 0, 0, 1.0}).calibrationMarks(), {true, 0, 0, 1.0},
                      {typed[0], typed[1], typed[2], typed[3]})
                .error;
        QVERIFY(!message.isEmpty());
        QCOMPARE(measuring()->LabelResult->text(),
                 typed.join(QString()).isEmpty() ? u"Wpisz zmierzone odległości obu krzyżyków."_s : message);
        QTest::mouseClick(measuring()->ButtonOK, Qt::LeftButton);
        QCOMPARE(m_recorder->callsOf(u"message"_s), QStringList{message});
        QVERIFY(measuring()->isVisible());
        QCOMPARE(settingsShown(), (QStringList{u"0"_s, u"0"_s, u"1"_s}));
        QCOMPARE(readAll(m_path), SavedSettings);
    }

    void cancelledMeasurementChangesNothing()
    {
        open();
        QVERIFY(printTestSheet());
        typeMeasurements({u"100"_s, u"22"_s, u"24"_s, u"277"_s});
        QTest::mouseClick(measuring()->ButtonAnuluj, Qt::LeftButton);
        QVERIFY(!measuring()->isVisible());
        QCOMPARE(settingsShown(), (QStringList{u"0"_s, u"0"_s, u"1"_s}));

        // A second sheet starts with empty fields.
        QVERIFY(printTestSheet());
        for (QLineEdit *e : measurementFields())
            QVERIFY(e->text().isEmpty());
    }

    // Page 2's sheet, printed with page 2's own shift, fills page 2's fields
    // alone; page 1's settings stay as typed.
    void pageTwoSheetFillsPageTwo()
    {
        open();
        retype(m_dialog->EditX, u"10"_s);
        retype(m_dialog->EditY, u"-5"_s);
        retype(m_dialog->EditWsp, u"1"_s);
        retype(m_dialog->EditX2, u"4"_s);
        QString title;
        QVERIFY(printTestSheet([&](QPrintPreviewDialog *preview) { title = preview->windowTitle(); }, 2));
        QCOMPARE(title, u"Wydruk próbny strony 2"_s);
        QVERIFY(measuring()->isVisible());
        QCOMPARE(measuring()->windowTitle(), u"Wydruk próbny strony 2 - pomiar"_s);
        // Printed at X 4 (page 2's own), Y -5 (page 1's); the printer adds 14,4 points.
        PrintSettings printedWith{true, 10, -5, 1.0};
        printedWith.shiftX2 = 4;
        const CalibrationMarks marks = CalibrationSheet(printedWith, 2).calibrationMarks();
        QStringList texts;
        for (const QPoint mark : {marks.top, marks.bottom}) {
            const QPointF mm = (marks.bandOrigin + QPointF(placedOnForm(mark, printedWith.forPage(2)))) * MmPerPoint
                               + QPointF(3.81, 3.81);
            for (const double value : {mm.x(), mm.y()})
                texts << QString::number(value, 'f', 3).replace(u'.', u',');
        }
        typeMeasurements(texts);
        QCOMPARE(measuring()->LabelResult->text(),
                 u"Nowe ustawienia strony 2: X = -14 pkt, Y = -14 pkt (skalowanie 1 jak dla obu stron)"_s);
        QTest::mouseClick(measuring()->ButtonOK, Qt::LeftButton);
        QCOMPARE(settingsShown(), (QStringList{u"10"_s, u"-5"_s, u"1"_s}));
        QCOMPARE(m_dialog->EditX2->text(), u"-14"_s);
        QCOMPARE(m_dialog->EditY2->text(), u"-14"_s);
    }

    // F1 in the measurement window opens the same help as in "Opcje".
    void f1InTheMeasurementWindow()
    {
        open();
        QVERIFY(printTestSheet());
        QVERIFY(measuring()->isVisible());
        QTest::keyClick(measuring()->EditTopLeft, Qt::Key_F1);
        QCOMPARE(m_recorder->calls, QStringList{u"help: hh lorqak(6).chm::/oprogramie.htm#formularz"_s});
        measuring()->reject();
    }

    // Settings that would put the marks off the sheet print nothing.
    void sheetOffThePaperIsNotPrinted()
    {
        open();
        retype(m_dialog->EditWsp, u"1,2"_s);
        QVERIFY(!printTestSheet());
        QCOMPARE(m_recorder->callsOf(u"message"_s),
                 QStringList{u"Przy wpisanych ustawieniach krzyżyki wydruku próbnego nie zmieszczą się na "
                             "kartce jeden nad drugim. Wpisz przesunięcia 0 i skalowanie 1, a potem wydrukuj "
                             "arkusz ponownie."_s});
        QVERIFY(!measuring()->isVisible());
    }
};

QTEST_MAIN(TestSheetWindowTest)
#include "test_sheet_window_test.moc"
