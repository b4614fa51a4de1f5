#include "declaration/declaration.h"
#include "printing/ui/print_preview.h"
#include "printing/ui/preview_window_size.h"
#include "support/offscreen_screens.h"
#include "support/recording_platform.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTranslator>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The screens the preview must serve, side by side: a 4:3 office monitor and
// a common laptop panel.
constexpr QSize Screens[] = {{1280, 1024}, {1366, 768}};

QScreen *screenOfSize(QSize size)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->geometry().size() == size)
            return screen;
    return nullptr;
}

QString qtText(const char *text)
{
    return QCoreApplication::translate("QPrintPreviewDialog", text);
}

} // namespace

class PreviewWindowSizeTest : public QObject
{
    Q_OBJECT

    QPrinter m_printer{QPrinter::HighResolution};
    QTemporaryDir m_dir;

    std::unique_ptr<QPrintPreviewDialog> openPreview()
    {
        auto preview = std::make_unique<QPrintPreviewDialog>(&m_printer);
        sizePreviewForReading(*preview);
        preview->show();
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(preview.get());
        return preview;
    }

    // Page 1's print command from a main window on the screen of that size;
    // `whileOpen` runs once the preview is shown.
    void printOnScreen(QSize size, const std::function<void(QPrintPreviewDialog &)> &whileOpen)
    {
        QScreen *screen = screenOfSize(size);
        QVERIFY2(screen, "the test's screens are missing");
        RecordingPlatform recorder;
        TDeklaracja fields;
        fields.setText(u"p_1"_s, u"123-456-32-18"_s);
        QWidget window;
        window.setScreen(screen);
        window.setGeometry(QRect(screen->geometry().topLeft() + QPoint(50, 50), QSize(800, 600)));
        window.show();
        PagePrinter printer(fields, &window);
        printer.setSettingsPath(m_dir.filePath(u"opcje.ini"_s));
        printer.printPage(1);
        QPrintPreviewDialog *preview = printer.openPreview(1);
        QVERIFY2(preview, "no preview was shown");
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(preview);
        whileOpen(*preview);
        preview->close();
    }

private Q_SLOTS:
    // Qt's own preview opens small with the whole page in view, too small
    // to read a value.
    void opensTallWithThePageFittedToItsWidth()
    {
        const auto preview = openPreview();
        const QRect available = preview->screen()->availableGeometry();
        QVERIFY2(preview->height() >= available.height() * 8 / 10,
                 qPrintable(QStringLiteral("%1 of %2").arg(preview->height()).arg(available.height())));
        QVERIFY(available.contains(preview->geometry()));
        const auto *view = preview->findChild<QPrintPreviewWidget *>();
        QVERIFY(view);
        QCOMPARE(view->zoomMode(), QPrintPreviewWidget::FitToWidth);
    }

    // A preview resized by the user leaves the next one as it would open anyway.
    void remembersNothing()
    {
        QSize first;
        {
            const auto preview = openPreview();
            first = preview->size();
            preview->resize(300, 200);
            preview->findChild<QPrintPreviewWidget *>()->fitInView();
        }
        const auto again = openPreview();
        QCOMPARE(again->size(), first);
        QCOMPARE(again->findChild<QPrintPreviewWidget *>()->zoomMode(), QPrintPreviewWidget::FitToWidth);
    }

    void screens_data()
    {
        QTest::addColumn<QSize>("screen");
        for (QSize size : Screens)
            QTest::addRow("%dx%d", size.width(), size.height()) << size;
    }

    // On either screen the preview opens on the screen, with the page shown
    // at four fifths of its printed size or more, and the print button in
    // sight on the tool bar, not behind its overflow arrow.
    void printButtonInSight_data() { screens_data(); }
    void printButtonInSight()
    {
        QFETCH(QSize, screen);
        printOnScreen(screen, [&](QPrintPreviewDialog &preview) {
            const QRect available = preview.screen()->availableGeometry();
            QCOMPARE(preview.screen()->size(), screen);
            QVERIFY(available.contains(preview.geometry()));
            QVERIFY(preview.height() >= available.height() * 8 / 10);
            auto *bar = preview.findChild<QToolBar *>();
            QVERIFY(bar);
            QAction *print = nullptr;
            for (QAction *action : bar->actions())
                if (action->text() == qtText("Print"))
                    print = action;
            QVERIFY(print);
            QWidget *button = bar->widgetForAction(print);
            QVERIFY(button && button->isVisible());
            QVERIFY2(bar->rect().contains(button->geometry()),
                     qPrintable(u"button at %1, tool bar %2 wide"_s.arg(button->x()).arg(bar->width())));
            auto *overflow = bar->findChild<QWidget *>(u"qt_toolbar_ext_button"_s);
            QVERIFY(!overflow || !overflow->isVisible());

            const auto *view = preview.findChild<QPrintPreviewWidget *>();
            QVERIFY2(view->zoomFactor() >= 0.8, qPrintable(QString::number(view->zoomFactor())));
        });
    }

    // The page is one portrait A4 sheet: no orientation, no page set-up and
    // no page navigation is offered; fitting, zooming and printing are.
    void onlyWhatThePageAllows()
    {
        QStringList shown;
        printOnScreen(Screens[0], [&](QPrintPreviewDialog &preview) {
            auto *bar = preview.findChild<QToolBar *>();
            for (QAction *action : bar->actions())
                if (action->isVisible() && !action->isSeparator() && !action->text().isEmpty())
                    shown.append(action->text());
        });
        QCOMPARE(shown, (QStringList{qtText("Print"), qtText("Fit width"), qtText("Fit page"),
                                     qtText("Zoom out"), qtText("Zoom in")}));
        for (const char *absent : {"Portrait", "Landscape", "Page setup", "Next page", "Show facing pages"})
            QVERIFY2(!shown.contains(qtText(absent)), absent);
    }
};

// Two screens of the sizes the preview must serve, and Qt's texts in Polish,
// as the program shows them.
int main(int argc, char *argv[])
{
    QTemporaryDir configDir;
    QList<OffscreenScreen> screens;
    int x = 0;
    for (QSize size : Screens) {
        screens.append({u"%1x%2"_s.arg(size.width()).arg(size.height()), QRect(QPoint(x, 0), size)});
        x += size.width();
    }
    if (!useOffscreenScreens(configDir.filePath(u"screens.json"_s), screens))
        return 1;
    QApplication app(argc, argv);
    QTranslator qtTexts;
    if (qtTexts.load(u"qtbase_pl"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    PreviewWindowSizeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "preview_window_size_test.moc"
