// Start-up and memory beside their floors, each start a process of its own
// under the offscreen platform: startup_probe starting the program's windows
// against startup_probe showing the same four pages of captions and fields
// built plainly (the floor), and against a bare QMainWindow that loads no
// font (the old floor, kept for comparison), in alternating rounds. Prints
// rows of the table of bench/run; the bare floor's rows have no target.
#include "support/measure.h"

#include <QCoreApplication>
#include <QProcess>

#include <chrono>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Start
{
    double seconds = 0;   // from before the process was started to the first paint
    double peakKiB = 0;
};

Start startOnce(const QString &kind)
{
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    probe.setProcessEnvironment(environment);
    const auto start = std::chrono::steady_clock::now();
    probe.start(QCoreApplication::applicationDirPath() + u"/startup_probe"_s, {kind});
    probe.waitForFinished(60000);
    const QList<QByteArray> answer = probe.readAllStandardOutput().trimmed().split(' ');
    if (probe.exitCode() != 0 || answer.size() != 2) {
        std::fprintf(stderr, "startup_probe %s failed: %s\n", qPrintable(kind),
                     probe.readAllStandardError().constData());
        return {};
    }
    const auto painted = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(answer[0].toLongLong()));
    return {std::chrono::duration<double>(painted - start).count(), answer[1].toDouble()};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The first starts fill the file system's caches.
    startOnce(u"lorqa"_s);
    startOnce(u"pages"_s);
    startOnce(u"bare"_s);
    std::vector<double> oursTimes, floorTimes, bareTimes, oursMemory, floorMemory, bareMemory;
    for (int round = 0; round < 9; ++round) {
        const Start ours = startOnce(u"lorqa"_s);
        const Start floor = startOnce(u"pages"_s);
        const Start bare = startOnce(u"bare"_s);
        oursTimes.push_back(ours.seconds);
        floorTimes.push_back(floor.seconds);
        bareTimes.push_back(bare.seconds);
        oursMemory.push_back(ours.peakKiB / 1024);
        floorMemory.push_back(floor.peakKiB / 1024);
        bareMemory.push_back(bare.peakKiB / 1024);
    }
    printTimeRow("start-up", {timingOf(oursTimes), timingOf(floorTimes)}, "≤ 1.5");
    printTimeRow("  bare window", {timingOf(oursTimes), timingOf(bareTimes)}, "-");
    const Timing ours = timingOf(oursMemory);
    const Timing floor = timingOf(floorMemory);
    const Timing bare = timingOf(bareMemory);
    printRow("memory (peak)", ours.median, floor.median, "MiB", ours.spread, floor.spread, "≤ 1.3");
    printRow("  bare window", ours.median, bare.median, "MiB", ours.spread, bare.spread, "-");
    return 0;
}
