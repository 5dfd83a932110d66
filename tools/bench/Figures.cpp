/*
 * Turns what the benches collect into printed figures, verdicts and trends. Figures compares
 * values with marks and remembers the keys that miss until PrintVerdict, which therefore comes
 * last; FrameCosts gathers a cost and drawing statistics for each frame and reduces them to
 * percentiles and means. The functions on samples first reduce them to the lowest of each run,
 * then lay a line through those points, by least squares or by medians, and read the rise from its
 * slope.
 */
#include "tools/bench/Figures.h"

#include <algorithm>
#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

namespace vantrel {

void Figures::Print(std::string_view key, double value, int decimals) const {
    fmt::print("{}: {:.{}f}\n", key, value, decimals);
}

void Figures::AtLeast(std::string_view key, double value, double mark, int decimals) {
    Mark(key, value, decimals, value >= mark);
}

void Figures::AtMost(std::string_view key, double value, double mark, int decimals) {
    Mark(key, value, decimals, value <= mark);
}

// The mark is compared with the exact value, not the rounded one that is printed: 59.96 against a
// least of 60 shows as "60.0!". A NaN fails either comparison and so counts as a miss.
void Figures::Mark(std::string_view key, double value, int decimals, bool isMet) {
    fmt::print("{}: {:.{}f}{}\n", key, value, decimals, isMet ? "" : "!");
    if (!isMet) _misses.emplace_back(key);
}

void Figures::PrintVerdict() const {
    if (_misses.empty()) {
        fmt::print("meets: yes\n");
    } else {
        std::string misses;
        // Each key brings its own leading space, which gives "meets: no, fps p99_ms".
        for (const std::string& key : _misses) misses += " " + key;
        fmt::print("meets: no,{}\n", misses);
    }
    std::fflush(stdout);
}

void FrameCosts::Add(const Cost& cost, const Rendering::Statistics& drawn) {
    _costs.push_back(cost);
    _drawn.push_back(drawn);
}

// Rounds the rank up and counts it from 1: of 60 frames, 0.5 gives rank 30, the lower of the two
// middle ones, and 1 gives the slowest. The clamp makes a share of 0 mean the fastest frame
// instead of reading before the start.
double FrameCosts::WallPercentile(double share) const {
    if (_costs.empty()) return 0;
    std::vector<double> walls;
    for (const Cost& cost : _costs) walls.push_back(cost.x);
    std::ranges::sort(walls);
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(walls.size())));
    return walls[std::clamp<size_t>(rank, 1, walls.size()) - 1];
}

// Divides by the mean time instead of averaging the rates, so slow frames weigh by how long they
// last: 10 ms and 30 ms give 50 fps, not 67.
double FrameCosts::Fps() const {
    const double wall = Mean().x;
    return wall > 0 ? 1000 / wall : 0;
}

Cost FrameCosts::Mean() const {
    Cost sum{};
    for (const Cost& cost : _costs) sum += cost;
    return _costs.empty() ? sum : sum / static_cast<double>(_costs.size());
}

Rendering::Statistics FrameCosts::MeanDrawn() const {
    if (_drawn.empty()) return {};
    // Summed in 64 bits, because 3000 frames of a million triangles already exceed an int.
    int64_t triangles = 0, draws = 0, shadowTriangles = 0, shadowDraws = 0;
    for (const Rendering::Statistics& drawn : _drawn) {
        triangles += drawn.triangles;
        draws += drawn.draws;
        shadowTriangles += drawn.shadowTriangles;
        shadowDraws += drawn.shadowDraws;
    }
    // Integer division drops the fraction, so a mean below one comes out as 0.
    const auto mean = [&](int64_t sum) { return static_cast<int>(sum / static_cast<int64_t>(_drawn.size())); };
    return {mean(triangles), mean(draws), mean(shadowTriangles), mean(shadowDraws)};
}

// Takes the faults by value to append the game's problems to them; the caller's own are printed
// first.
int VerifyMeasured(const GameDriver& game, std::vector<std::string> faults) {
    for (const std::string& problem : game.Problems()) faults.push_back(problem);
    for (const std::string& fault : faults) fmt::print("not measured: {}\n", fault);
    return faults.empty() ? 0 : 1;
}

double ResidentMebibytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // The second field is the resident size in pages; the first, the whole address space, is read
    // only to get past it. If the file cannot be read, the result is 0.
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

namespace {

/// A sample, and where it was taken among the others.
struct Floor {
    size_t index;
    double value;
};

/// The lowest sample of each run of about `window` samples.
std::vector<Floor> FloorsOf(std::span<const double> samples, size_t window) {
    std::vector<Floor> floors;
    if (samples.empty()) return floors;
    // Runs as even as they can be, so that no lone sample at the end stands for a run by itself.
    const size_t runs = std::max<size_t>(1, samples.size() / std::max<size_t>(1, window));
    for (size_t run = 0; run < runs; ++run) {
        // Neighbouring runs share a bound, so no sample is skipped or counted twice: 11 samples
        // with a window of 4 make two runs, 0 to 4 and 5 to 10. There are never more runs than
        // samples, so none is empty and `lowest` can be dereferenced.
        const size_t first = run * samples.size() / runs, end = (run + 1) * samples.size() / runs;
        const auto lowest = std::min_element(samples.begin() + first, samples.begin() + end);
        floors.push_back({static_cast<size_t>(lowest - samples.begin()), *lowest});
    }
    return floors;
}

struct Line {
    double start;  ///< At the first sample.
    double slope;  ///< A sample.
};

/// The straight line that fits these points best, by least squares.
Line LineThrough(const std::vector<Floor>& points) {
    const auto count = static_cast<double>(points.size());
    double meanIndex = 0, meanValue = 0;
    for (const Floor& point : points) {
        meanIndex += static_cast<double>(point.index) / count;
        meanValue += point.value / count;
    }
    double covariance = 0, variance = 0;
    for (const Floor& point : points) {
        const double offset = static_cast<double>(point.index) - meanIndex;
        covariance += offset * (point.value - meanValue);
        variance += offset * offset;
    }
    // A single point has no spread, and its line is level.
    const double slope = variance > 0 ? covariance / variance : 0;
    return {meanValue - slope * meanIndex, slope};
}

// Works on its own copy, because nth_element reorders it. With an even count, the other middle
// value is the largest of those before `middle`: 4, 1, 3, 2 gives (3 + 2) / 2 = 2.5.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2) return *middle;
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

/// The line through these points that the median of the slopes between each pair of them gives, which one odd point
/// tilts as little as any other.
Line MedianLineThrough(const std::vector<Floor>& points) {
    std::vector<double> slopes;
    for (size_t i = 0; i < points.size(); ++i) {
        for (size_t j = i + 1; j < points.size(); ++j) {
            // Each point comes from a different run, so two indices never coincide and the divisor
            // is not zero.
            slopes.push_back((points[j].value - points[i].value) /
                             (static_cast<double>(points[j].index) - static_cast<double>(points[i].index)));
        }
    }
    // Values 10, 11, 40, 13 at indices 0 to 3 have the slopes -27, 1, 1, 1, 15 and 29, whose
    // median is 1; the starts 10, 10, 38 and 10 then give 10, so the 40 leaves no trace. One point
    // alone gives no slopes, and so a level line.
    const double slope = Median(slopes);
    std::vector<double> starts;
    for (const Floor& point : points) starts.push_back(point.value - slope * static_cast<double>(point.index));
    return {Median(starts), slope};
}

}  // namespace

double RisePerSample(std::span<const double> samples) {
    // With a window of 1 every sample is its own floor, so the line is fitted to all of them.
    return LineThrough(FloorsOf(samples, 1)).slope;
}

double FloorRisePerSample(std::span<const double> samples, size_t window) {
    return MedianLineThrough(FloorsOf(samples, window)).slope;
}

bool FloorRisesBy(std::span<const double> samples, size_t window, double share) {
    if (samples.size() < 2) return false;
    const Line line = MedianLineThrough(FloorsOf(samples, window));
    // The rise is taken over the steps between samples, one fewer than the samples: 101 of them at
    // 0.5 each rise by 50, which is more than a share of 0.1 of a start of 400.
    return line.slope * static_cast<double>(samples.size() - 1) > share * line.start;
}

double PeakResidentMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;  // In kibibytes on Linux.
}

}  // namespace vantrel
