// The print preview beside its floor: from the print command to the first
// page painted in the preview, against a bare QPrintPreviewDialog painting
// the floor's page. Prints a row of the table of bench/run; runs offscreen.
#include "printing/lorqa_pages.h"
#include "printing/ui/print_preview.h"
#include "support/floor_page.h"
#include "support/full_declaration.h"
#include "support/measure.h"
#include "support/paint_watch.h"

#include <QGraphicsView>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>

using namespace Qt::Literals::StringLiterals;

namespace {

// The page is shown by a graphics view inside the preview.
bool inPreviewPage(QWidget *widget)
{
    return qobject_cast<QGraphicsView *>(widget->parentWidget())
           && qobject_cast<QPrintPreviewDialog *>(widget->window());
}

// Runs `open` (which shows a preview) and returns the seconds until the
// preview's page has first been painted; the preview is closed then.
double secondsToFirstPaint(PaintWatchingApplication &app, const std::function<void()> &open)
{
    const auto start = std::chrono::steady_clock::now();
    auto paintedAt = start;
    bool done = false;
    app.watched = inPreviewPage;
    app.painted = [&] {
        paintedAt = std::chrono::steady_clock::now();
        if (!done) {
            done = true;
            // Closed once the paint has returned.
            QTimer::singleShot(0, [] {
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (auto *preview = qobject_cast<QPrintPreviewDialog *>(w); preview && preview->isVisible())
                        preview->close();
            });
        }
    };
    open();
    // The print command returns with its preview open, the floor's dialog
    // once closed: either way, on until the page has been painted and the
    // preview closed.
    const auto previewShown = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QPrintPreviewDialog *>(w) && w->isVisible())
                return true;
        return false;
    };
    while (!done || previewShown())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app.watched = nullptr;
    return std::chrono::duration<double>(paintedAt - start).count();
}

} // namespace

int main(int argc, char *argv[])
{
    PaintWatchingApplication app(argc, argv);

    TDeklaracja declaration = fullDeclaration();
    QWidget parent;
    PagePrinter printer(declaration, &parent);
    // No opcje.ini: the whole form, as on a fresh start.
    QTemporaryDir folder;
    printer.setSettingsPath(folder.filePath(u"opcje.ini"_s));

    FloorPage page;
    {
        QPrinter sample(QPrinter::HighResolution);
        const Tlorqa_str1 str1;
        page = floorPageOf(str1, str1.beforePrint(declaration), &sample);
    }

    std::vector<double> ours, floor;
    for (int round = 0; round < 7; ++round) {
        ours.push_back(secondsToFirstPaint(app, [&] { printer.printPage(1); }));
        floor.push_back(secondsToFirstPaint(app, [&] {
            QPrinter target(QPrinter::HighResolution);
            setFloorLayout(target, page);
            QPrintPreviewDialog preview(&target);
            QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&](QPrinter *device) {
                QPainter painter(device);
                paintFloorPage(painter, page);
            });
            preview.exec();
        }));
    }
    printTimeRow("preview", {timingOf(ours), timingOf(floor)}, "≤ 2");
    return 0;
}
