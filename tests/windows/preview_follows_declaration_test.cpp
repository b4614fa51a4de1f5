#include "printing/ui/print_preview.h"
#include "support/pdf_reading.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

// The main window's print command with the preview open: the preview follows
// the declaration as the user changes it, so the sheet printed is the sheet
// shown, NIP and amounts alike.
class PreviewFollowsDeclarationTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<WindowFixture> m_f;
    std::unique_ptr<PagePrinter> m_printer;

    // Gives page 1's command from the menu, which returns with the preview
    // open; `whileOpen` runs once it is shown, and the preview is closed
    // after it.
    void withPreviewOpen(const std::function<void(QPrintPreviewDialog &)> &whileOpen)
    {
        m_f->trigger(u"Strona11"_s);
        PagePreview *preview = m_printer->openPreview(1);
        QVERIFY2(preview, "no preview was shown");
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        whileOpen(*preview);
        if (PagePreview *still = m_printer->openPreview(1))
            still->close();
    }

    // What page 1's open preview shows in a box: its last composition.
    QString boxText(const QString &name) const
    {
        const PagePreview *preview = m_printer->openPreview(1);
        if (!preview || preview->job().lastTexts().empty())
            return u"<no preview>"_s;
        return preview->job().lastTexts().front().value(name);
    }

private Q_SLOTS:
    void init()
    {
        m_f = std::make_unique<WindowFixture>();
        m_printer = std::make_unique<PagePrinter>(m_f->window->document(), m_f->window.get());
        m_printer->setSettingsPath(m_dir.filePath(u"opcje.ini"_s));
        m_f->window->setPagePrinter([this](int page) { m_printer->printPage(page); });
        m_f->fillValidDeclaration();
    }

    void cleanup()
    {
        m_printer.reset();
        m_f.reset();
    }

    // The NIP typed anew and an amount typed: the open preview shows both
    // without any command, and printing from it prints both.
    void typedChangesReachThePreviewAndThePrint()
    {
        const QString pdf = m_dir.filePath(u"printed.pdf"_s);
        QString before;
        withPreviewOpen([&](QPrintPreviewDialog &preview) {
            before = boxText(u"p_1"_s);
            auto *nip = m_f->find<QComboBox>(u"p_1"_s);
            nip->clearEditText();
            m_f->type(u"p_1"_s, u"987-654-32-10"_s);
            m_f->type(u"p_20"_s, u"7777"_s);
            QTRY_COMPARE(boxText(u"p_1"_s), u"9 8 7 6 5 4 3 2 1 0"_s);
            QTRY_COMPARE(boxText(u"p_20"_s), u"7777"_s);

            preview.printer()->setOutputFormat(QPrinter::PdfFormat);
            preview.printer()->setOutputFileName(pdf);
            // What the preview's print button does once its dialog is accepted.
            preview.findChild<QPrintPreviewWidget *>()->print();
        });
        QCOMPARE(before, u"1 2 3 4 5 6 3 2 1 8"_s);
        const QString printed = pdfText(pdf);
        QVERIFY(printed.contains(u"9 8 7 6 5 4 3 2 1 0"_s));
        QVERIFY(printed.contains(u"7777"_s));
        QVERIFY(!printed.contains(u"1 2 3 4 5 6 3 2 1 8"_s));
    }

    // The command given again with the preview open: the checks run again,
    // and the preview is composed at once from what the window holds.
    void commandGivenAgainComposesAtOnce()
    {
        QString nip, amount;
        withPreviewOpen([&](QPrintPreviewDialog &) {
            m_f->window->document().setText(u"p_1"_s, u"987-654-32-10"_s);
            m_f->window->document().setText(u"p_20"_s, u"8888"_s);
            m_f->trigger(u"Strona11"_s);
            nip = boxText(u"p_1"_s);
            amount = boxText(u"p_20"_s);
        });
        QCOMPARE(nip, u"9 8 7 6 5 4 3 2 1 0"_s);
        QCOMPARE(amount, u"8888"_s);
    }

    // The NIP emptied while the preview is open: the command given again
    // finds the missing NIP in its checks and refuses with its message.
    void commandGivenAgainRefusesWithoutNip()
    {
        bool dialog = false;
        withPreviewOpen([&](QPrintPreviewDialog &) {
            m_f->window->document().setText(u"p_1"_s, QString());
            dialog = answerModal(
                [](QWidget *w) { QTest::mouseClick(w->findChild<QPushButton *>(u"ButtonOk"_s), Qt::LeftButton); },
                [&] { m_f->trigger(u"Strona11"_s); });
        });
        QVERIFY(dialog);
        QCOMPARE(m_f->window->ListaBledow.value(0), u"Brak numeru NIP."_s);
        QCOMPARE(m_f->recorder.calls, QStringList{u"message: Wpisz numer NIP!"_s});
    }

    // Both pages' commands from the menu: the two previews side by side, the
    // main window free meanwhile; closing the main window closes both.
    void closingTheMainWindowClosesBothPreviews()
    {
        m_f->trigger(u"Strona11"_s);
        m_f->trigger(u"Strona21"_s);
        QVERIFY(m_printer->openPreview(1) && m_printer->openPreview(2));
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(m_f->window->isEnabled());
        m_f->window->close();
        QVERIFY(!m_printer->openPreview(1) && !m_printer->openPreview(2));
    }
};

QTEST_MAIN(PreviewFollowsDeclarationTest)
#include "preview_follows_declaration_test.moc"
