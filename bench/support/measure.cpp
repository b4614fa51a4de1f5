/*
 * Times pieces of work by repeating each one until a round is long enough to measure. It reduces
 * the per-run times to a median and a spread and prints them as tab-separated rows. timeSideBySide
 * fixes each piece's run count once, then alternates rounds of ours and the floor.
 */
#include "support/measure.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

double secondsOf(const std::function<void()> &piece, int runs)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i)
        piece();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// How many runs make a round: one first run (it also warms the caches), then
// as many as fill the round.
int runsPerRound(const std::function<void()> &piece, double secondsPerRound)
{
    // The first run is thrown away; only the second sets the size of the round.
    secondsOf(piece, 1);
    const double once = secondsOf(piece, 1);
    // The 1e-9 s floor avoids dividing by zero, and the count is kept between 1 and a million. A
    // 0.03 s round for a 0.2 ms run gives 150 runs.
    return std::clamp(int(secondsPerRound / std::max(once, 1e-9)), 1, 1000000);
}

} // namespace

Timing timingOf(std::vector<double> samples)
{
    if (samples.empty())
        return {};
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    // For an even count the median is the mean of the two middle samples. The samples 1, 2, 4, 9
    // give a median of 3 and a spread of (9 - 1) / 2 / 3, about 1.33.
    const double median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
    return {median, median > 0 ? (samples.back() - samples.front()) / 2 / median : 0};
}

SideBySide timeSideBySide(const std::function<void()> &ours, const std::function<void()> &floor,
                          int rounds, double secondsPerRound)
{
    const int oursRuns = runsPerRound(ours, secondsPerRound);
    const int floorRuns = runsPerRound(floor, secondsPerRound);
    std::vector<double> oursTimes, floorTimes;
    for (int round = 0; round < rounds; ++round) {
        oursTimes.push_back(secondsOf(ours, oursRuns) / oursRuns);
        floorTimes.push_back(secondsOf(floor, floorRuns) / floorRuns);
    }
    return {timingOf(oursTimes), timingOf(floorTimes)};
}

void printRow(const char *figure, double ours, double floor, const char *unit,
              double oursSpread, double floorSpread, const char *target)
{
    // Spreads print as whole percentages, and the flush sends each row out as soon as it is
    // printed.
    std::printf("%s\t%.4g\t%.4g\t%s\t%.0f%%\t%.0f%%\t%s\n", figure, ours, floor, unit,
                oursSpread * 100, floorSpread * 100, target);
    std::fflush(stdout);
}

void printTimeRow(const char *figure, const SideBySide &times, const char *target)
{
    // When both medians are under a millisecond the row is in microseconds; otherwise it is in
    // milliseconds.
    const bool small = std::max(times.ours.median, times.floor.median) < 1e-3;
    const double scale = small ? 1e6 : 1e3;
    printRow(figure, times.ours.median * scale, times.floor.median * scale, small ? "µs" : "ms",
             times.ours.spread, times.floor.spread, target);
}
