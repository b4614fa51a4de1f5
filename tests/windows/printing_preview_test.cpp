#include "core/support/test_files.h"
#include "declaration/declaration.h"
#include "declaration/errors.h"
#include "files/declaration_file.h"
#include "printing/form_placement.h"
#include "printing/support/placements.h"
#include "printing/support/printing_fixtures.h"
#include "printing/ui/print_preview.h"
#include "support/pdf_reading.h"
#include "support/recording_platform.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// A declaration whose amount p_30 does not read, as a conversion error would.
class FailingFields : public TDeklaracja
{
public:
    bool failing = false;
    QString text(const QString &name) const override
    {
        if (failing && name == u"p_30"_s)
            throw ConversionError(u"abc"_s);
        return TDeklaracja::text(name);
    }
};

int previewCount()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        n += qobject_cast<QPrintPreviewDialog *>(w) && w->isVisible();
    return n;
}

// What the preview shows in a box of its page: its last composition.
QString shownText(const PagePreview &preview, const QString &box)
{
    const auto &texts = preview.job().lastTexts();
    return texts.empty() ? u"<not composed>"_s : texts.front().value(box);
}

// Where the preview's job places a box of its page, from the box's anchor.
QPoint shownAt(const PagePreview &preview, const QString &box)
{
    const PageComposition &page = *preview.job().pages().front();
    const Placement at = page.box(box)->at;
    return ZastosujOpcjeWydruku(page.pageNumber(), preview.job().settings()).placed({at.left, at.top});
}

// What the preview's print button does once its dialog is accepted: the
// sheet printed into a PDF.
void printFromPreview(PagePreview &preview, const QString &pdf)
{
    preview.printer()->setOutputFormat(QPrinter::PdfFormat);
    preview.printer()->setOutputFileName(pdf);
    preview.findChild<QPrintPreviewWidget *>()->print();
}

} // namespace

Q_DECLARE_METATYPE(Placement)

class PrintingPreviewTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<RecordingPlatform> m_recorder;
    std::unique_ptr<QWidget> m_window;
    FailingFields m_fields;
    std::unique_ptr<PagePrinter> m_printer;

    void writeSettings(const QByteArray &content)
    {
        writeAll(m_dir.filePath(u"opcje.ini"_s), content);
    }

    // Gives the print command, which returns with the preview open;
    // `whileOpen` runs once it is shown, and the preview is closed after it.
    void printWithPreviewOpen(int page, const std::function<void(PagePreview &)> &whileOpen)
    {
        m_printer->printPage(page);
        PagePreview *preview = m_printer->openPreview(page);
        QVERIFY2(preview, "no preview was shown");
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        whileOpen(*preview);
        if (PagePreview *still = m_printer->openPreview(page))
            still->close();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    }

    void init()
    {
        m_recorder = std::make_unique<RecordingPlatform>();
        m_window = std::make_unique<QWidget>();
        m_window->show();
        m_fields = FailingFields();
        m_fields.setText(u"p_1"_s, u"123-456-32-18"_s);
        m_fields.setText(u"p_24"_s, u"5000"_s);
        m_fields.setText(u"p_76"_s, u"20-10-2011"_s);
        m_printer = std::make_unique<PagePrinter>(m_fields, m_window.get());
        m_printer->setSettingsPath(m_dir.filePath(u"opcje.ini"_s));
        QFile::remove(m_dir.filePath(u"opcje.ini"_s));
    }

    void cleanup()
    {
        m_printer.reset();
        m_window.reset();
        m_recorder.reset();
    }

    // The command returns with the preview open, not modal; the preview
    // prints the text alone, each box shifted and scaled, while the page's
    // composition stays at its design; closed, the preview is deleted.
    void previewOnPrePrintedForm()
    {
        writeSettings("[Wydruk]\r\nCheckWydrukNaOrg=1\r\nEditX=10\r\nEditY=-5\r\nEditWsp=1,02\r\n");
        const PageComposition &page = m_printer->composition(1);
        const auto design = placementsOf(page);
        const QString pdf = m_dir.filePath(u"form.pdf"_s);
        QPointer<PagePreview> shown;
        bool modal = true;
        QPoint at;
        QString nip;
        printWithPreviewOpen(1, [&](PagePreview &preview) {
            shown = &preview;
            modal = preview.isModal() || QApplication::activeModalWidget() != nullptr || !m_window->isEnabled();
            at = shownAt(preview, u"p_24"_s);
            nip = shownText(preview, u"p_1"_s);
            printFromPreview(preview, pdf);
        });
        QVERIFY(!modal);
        QCOMPARE(at, QPoint(370, 642));
        QCOMPARE(nip, u"1 2 3 4 5 6 3 2 1 8"_s);
        QVERIFY(placementsOf(page) == design);

        // p_24 (designed at 360, 635) printed at 370, 642; no artwork.
        const QList<PdfWord> words = pdfWords(pdf);
        const QRectF box = paperRect(page, u"p_24"_s).translated(10, 7).adjusted(-2, -2, 2, 2);
        QCOMPARE(joined(wordsIn(words, 1, box)), u"5000"_s);
        QVERIFY(!pdfText(pdf).contains(u"DEKLARACJA"_s));

        QVERIFY(!m_printer->openPreview(1));
        QCOMPARE(previewCount(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(shown.isNull());
    }

    // The preview's title says when opcje.ini held values that could not be
    // read, and what was taken instead; page 2 is shifted by its own keys.
    void titleSaysWhenSettingsWereUnreadable_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("title");
        QTest::addColumn<Placement>("p56");  // page 2's p_56 while the preview is open
        QTest::newRow("readable, page 2's own shift")
            << QByteArray("[Wydruk]\r\nCheckWydrukNaOrg=1\r\nEditX=10\r\nEditY=-5\r\nEditX2=-20\r\nEditY2=30\r\n")
            << u"Podgląd wydruku - strona 2"_s << Placement{531, 479};
        QTest::newRow("decimal shift of an older file")
            << QByteArray("[Wydruk]\r\nCheckWydrukNaOrg=1\r\nEditX=-11,4\r\nEditY=-5\r\nEditWsp=jeden\r\n")
            << u"Podgląd wydruku - strona 2 - nie można odczytać ustawień wydruku z opcje.ini "
               "(przyjęto: EditX = 0, EditWsp = 1)"_s << Placement{551, 444};
    }
    void titleSaysWhenSettingsWereUnreadable()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, title);
        QFETCH(Placement, p56);
        writeSettings(file);
        QString shown;
        Placement at;
        printWithPreviewOpen(2, [&](PagePreview &preview) {
            shown = preview.windowTitle();
            // Where the preview's job paints p_56.
            const Placement designed = m_printer->composition(2).box(u"p_56"_s)->at;
            const QPoint placed =
                ZastosujOpcjeWydruku(2, preview.job().settings()).placed({designed.left, designed.top});
            at = Placement{placed.x(), placed.y()};
        });
        QCOMPARE(shown, title);
        QCOMPARE(at, p56);
    }

    void wholeFormWithoutSettingsFile()
    {
        const QString pdf = m_dir.filePath(u"whole.pdf"_s);
        printWithPreviewOpen(2, [&](PagePreview &preview) { printFromPreview(preview, pdf); });
        const QList<PdfWord> words = pdfWords(pdf);
        const QRectF box = paperRect(m_printer->composition(2), u"p_76"_s).adjusted(-2, -2, 2, 2);
        QCOMPARE(joined(wordsIn(words, 1, box)), u"2 0 1 0 2 0 1 1"_s);
        QVERIFY(pdfText(pdf).contains(u"Pouczenie"_s));
    }

    // Printing from the preview composes again, from the declaration as it
    // is then.
    void composesAgainFromCurrentValues()
    {
        QString before, after;
        printWithPreviewOpen(2, [&](PagePreview &preview) {
            before = shownText(preview, u"p_76"_s);
            m_fields.setText(u"p_76"_s, u"21-10-2011"_s);
            preview.findChild<QPrintPreviewWidget *>()->updatePreview();
            QApplication::processEvents();
            after = shownText(preview, u"p_76"_s);
        });
        QCOMPARE(before, u"2 0  1 0  2 0 1 1"_s);
        QCOMPARE(after, u"2 1  1 0  2 0 1 1"_s);
    }

    // The preview's printer: A4 portrait with the page's margins, one copy,
    // one-sided.
    void printerSetUp_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QMarginsF>("margins");
        QTest::newRow("page 1") << 1 << QMarginsF(10, 8, 9, 7);
        QTest::newRow("page 2") << 2 << QMarginsF(9, 8, 10, 7);
    }
    void printerSetUp()
    {
        QFETCH(int, page);
        QFETCH(QMarginsF, margins);
        QPageLayout layout;
        int copies = 0;
        QPrinter::DuplexMode duplex = QPrinter::DuplexAuto;
        printWithPreviewOpen(page, [&](PagePreview &preview) {
            layout = preview.printer()->pageLayout();
            copies = preview.printer()->copyCount();
            duplex = preview.printer()->duplex();
        });
        QCOMPARE(layout.pageSize().id(), QPageSize::A4);
        QCOMPARE(layout.orientation(), QPageLayout::Portrait);
        QCOMPARE(layout.margins(QPageLayout::Millimeter), margins);
        QCOMPARE(copies, 1);
        QCOMPARE(duplex, QPrinter::DuplexNone);
    }

    // A second command for a page whose preview is open composes that
    // preview again, from the declaration and the settings as they are then,
    // and brings it to the front; no second preview opens.
    void secondCommandComposesAgain()
    {
        writeSettings("[Wydruk]\r\nCheckWydrukNaOrg=1\r\nEditX=10\r\nEditY=-5\r\nEditWsp=1\r\n");
        const auto design = placementsOf(m_printer->composition(1));
        int previews = 0;
        bool same = false;
        QPoint first, again;
        QString nip, amount;
        printWithPreviewOpen(1, [&](PagePreview &preview) {
            first = shownAt(preview, u"p_24"_s);
            writeSettings("[Wydruk]\r\nCheckWydrukNaOrg=1\r\nEditX=20\r\nEditY=0\r\nEditWsp=1\r\n");
            m_fields.setText(u"p_1"_s, u"987-654-32-10"_s);
            m_fields.setText(u"p_24"_s, u"6100"_s);
            m_printer->printPage(1);
            previews = previewCount();
            same = m_printer->openPreview(1) == &preview;
            again = shownAt(preview, u"p_24"_s);
            nip = shownText(preview, u"p_1"_s);
            amount = shownText(preview, u"p_24"_s);
        });
        QCOMPARE(previews, 1);
        QVERIFY(same);
        QCOMPARE(first, QPoint(370, 630));
        QCOMPARE(again, QPoint(380, 635));
        QCOMPARE(nip, u"9 8 7 6 5 4 3 2 1 0"_s);
        QCOMPARE(amount, u"6100"_s);
        QVERIFY(placementsOf(m_printer->composition(1)) == design);
    }

    // A preview that is open when the declaration changes is composed again
    // by itself, once the changes have come to rest.
    void changeComposesTheOpenPreview()
    {
        QString nip;
        printWithPreviewOpen(1, [&](PagePreview &preview) {
            m_fields.setText(u"p_1"_s, u"987-654-32-10"_s);
            QTRY_COMPARE(shownText(preview, u"p_1"_s), u"9 8 7 6 5 4 3 2 1 0"_s);
            nip = shownText(preview, u"p_1"_s);
        });
        QCOMPARE(nip, u"9 8 7 6 5 4 3 2 1 0"_s);
    }

    // Both pages' previews open side by side, each with its own settings
    // and each following the declaration; closing one leaves the other.
    void twoPreviewsSideBySide()
    {
        writeSettings("[Wydruk]\r\nCheckWydrukNaOrg=1\r\nEditX=10\r\nEditY=-5\r\nEditWsp=1\r\n");
        m_printer->printPage(1);
        writeSettings("[Wydruk]\r\nCheckWydrukNaOrg=0\r\n");
        m_printer->printPage(2);
        QPointer<PagePreview> one = m_printer->openPreview(1), two = m_printer->openPreview(2);
        QVERIFY(one && two && one != two);
        QCOMPARE(previewCount(), 2);
        QVERIFY(one->job().settings().onForm);
        QVERIFY(!two->job().settings().onForm);

        m_fields.setText(u"p_24"_s, u"7100"_s);
        m_fields.setText(u"p_76"_s, u"22-10-2011"_s);
        QTRY_COMPARE(shownText(*one, u"p_24"_s), u"7100"_s);
        QTRY_COMPARE(shownText(*two, u"p_76"_s), u"2 2  1 0  2 0 1 1"_s);

        one->close();
        QCOMPARE(previewCount(), 1);
        QVERIFY(!m_printer->openPreview(1));
        m_fields.setText(u"p_76"_s, u"23-10-2011"_s);
        QTRY_COMPARE(shownText(*two, u"p_76"_s), u"2 3  1 0  2 0 1 1"_s);
        two->close();
        QCOMPARE(previewCount(), 0);
    }

    // The window the commands belong to closes: its previews close with it.
    // They belong to that window, so none of them keeps the program running
    // once it is closed.
    void closingTheWindowClosesThePreviews()
    {
        m_printer->printPage(1);
        m_printer->printPage(2);
        QCOMPARE(previewCount(), 2);
        for (int page : {1, 2}) {
            QWindow *window = m_printer->openPreview(page)->windowHandle();
            QVERIFY(window && window->transientParent() == m_window->windowHandle());
        }
        m_window->close();
        QCOMPARE(previewCount(), 0);
        QVERIFY(!m_printer->openPreview(1) && !m_printer->openPreview(2));
    }

    // A PDF printed from the preview says what it is as lorqa-cli's does:
    // the same title and creator for the same page.
    void sameIdentityAsLorqaCli_data() { printerSetUp_data(); }
    void sameIdentityAsLorqaCli()
    {
        QFETCH(int, page);
        const QString declaration = QStringLiteral(LORQA_SOURCE_DIR "/examples/deklaracja-do-zaplaty.vat");
        const QString cliPdf = m_dir.filePath(u"cli.pdf"_s), previewPdf = m_dir.filePath(u"preview.pdf"_s);
        QProcess cli;
        cli.start(QStringLiteral(LORQA_BIN_DIR "/lorqa-cli"),
                  {u"pdf"_s, declaration, cliPdf, u"--page"_s, QString::number(page)});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);

        WczytajDeklaracje(m_fields, declaration);
        printWithPreviewOpen(page, [&](PagePreview &preview) { printFromPreview(preview, previewPdf); });
        const QMap<QString, QString> made = pdfInfo(previewPdf), expected = pdfInfo(cliPdf);
        QCOMPARE(made.value(u"Title"_s), expected.value(u"Title"_s));
        QCOMPARE(made.value(u"Creator"_s), expected.value(u"Creator"_s));
        QCOMPARE(made.value(u"Title"_s), u"Deklaracja dla podatku od towarów i usług - strona %1"_s.arg(page));
        QCOMPARE(made.value(u"Creator"_s), u"Lorqa"_s);
    }

    // An error while composing: the error box, the preview stays open, and
    // once the declaration reads again the next composition shows it.
    void errorWhileComposing()
    {
        writeSettings("[Wydruk]\r\nCheckWydrukNaOrg=1\r\nEditX=10\r\nEditY=-5\r\nEditWsp=1,02\r\n");
        m_fields.failing = true;
        QString amount;
        printWithPreviewOpen(1, [&](PagePreview &preview) {
            QVERIFY(m_recorder->callsOf(u"error"_s).contains(u"'abc' is not a valid integer value"_s));
            QVERIFY(preview.isVisible());
            m_fields.failing = false;
            m_fields.setText(u"p_24"_s, u"5100"_s);
            QTRY_COMPARE(shownText(preview, u"p_24"_s), u"5100"_s);
            amount = shownText(preview, u"p_24"_s);
        });
        QCOMPARE(amount, u"5100"_s);
    }
};

QTEST_MAIN(PrintingPreviewTest)
#include "printing_preview_test.moc"
