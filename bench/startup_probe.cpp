// One start-up, run by startup_bench as a process of its own: "lorqa" starts
// the program's windows as the program does (without its fixed pause),
// "pages" shows the floor's window of the same four pages built plainly,
// "bare" an empty QMainWindow. Once the main window has first been
// painted it prints the steady clock in nanoseconds and the peak resident
// memory in KiB, and ends.
#include "app/start_up.h"
#include "support/floor_window.h"
#include "support/paint_watch.h"

#include <QFile>
#include <QMainWindow>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

qint64 peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    const bool pages = argc > 1 && std::strcmp(argv[1], "pages") == 0;
    PaintWatchingApplication app(argc, argv);

    QWidget *mainWindow = nullptr;
    std::chrono::steady_clock::time_point paintedAt;
    bool done = false;
    app.watched = [&](QWidget *w) { return mainWindow && w->window() == mainWindow; };
    app.painted = [&] {
        // The whole window is painted in one go; the last of its paints is
        // the one before the event loop comes back.
        paintedAt = std::chrono::steady_clock::now();
        if (!done) {
            done = true;
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
        }
    };

    std::unique_ptr<QMainWindow> window;
    if (bare || pages) {
        window = pages ? floorWindow() : std::make_unique<QMainWindow>();
        mainWindow = window.get();
        window->show();
    } else {
        // The window is shown inside; it is watched from its first paint on.
        app.watched = [&](QWidget *w) { return qobject_cast<TForm1 *>(w->window()) != nullptr; };
        window = startWindows(0);
        if (!window)
            return 1;
    }
    app.exec();
    std::printf("%lld %lld\n",
                (long long)std::chrono::duration_cast<std::chrono::nanoseconds>(paintedAt.time_since_epoch()).count(),
                (long long)peakResidentKiB());
    return 0;
}
