#pragma once

#include <functional>
#include <vector>

// Times of one piece of work over several rounds: the median and how far the
// rounds lay apart, (slowest - fastest) / 2 / median.
struct Timing
{
    double median = 0;
    double spread = 0;
};

Timing timingOf(std::vector<double> samples);

// Times our piece and its floor in alternating rounds, so that both meet the
// same load; each round repeats a piece until it has taken long enough to
// time well. Seconds per run of a piece.
struct SideBySide
{
    Timing ours;
    Timing floor;
};
SideBySide timeSideBySide(const std::function<void()> &ours, const std::function<void()> &floor,
                          int rounds = 9, double secondsPerRound = 0.03);

// One row of the table that bench/run prints, tab-separated: the figure, our
// value and the floor's in `unit`, the spread of both, the target.
void printRow(const char *figure, double ours, double floor, const char *unit,
              double oursSpread, double floorSpread, const char *target);
// A row of times, in milliseconds or microseconds as suits them.
void printTimeRow(const char *figure, const SideBySide &times, const char *target);
