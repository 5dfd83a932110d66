#include "tools/bench/Figures.h"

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

void Figures::Mark(std::string_view key, double value, int decimals, bool isMet) {
    fmt::print("{}: {:.{}f}{}\n", key, value, decimals, isMet ? "" : "!");
    if (!isMet) _misses.emplace_back(key);
}

void Figures::PrintVerdict() const {
    if (_misses.empty()) {
        fmt::print("meets: yes\n");
    } else {
        std::string misses;
        for (const std::string& key : _misses) misses += " " + key;
        fmt::print("meets: no,{}\n", misses);
    }
    std::fflush(stdout);
}

void FrameCosts::Add(const Cost& cost, const Rendering::Statistics& drawn) {
    _costs.push_back(cost);
    _drawn.push_back(drawn);
}

double FrameCosts::WallPercentile(double share) const {
    if (_costs.empty()) return 0;
    std::vector<double> walls;
    for (const Cost& cost : _costs) walls.push_back(cost.x);
    std::ranges::sort(walls);
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(walls.size())));
    return walls[std::clamp<size_t>(rank, 1, walls.size()) - 1];
}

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
    int64_t triangles = 0, draws = 0, shadowTriangles = 0, shadowDraws = 0;
    for (const Rendering::Statistics& drawn : _drawn) {
        triangles += drawn.triangles;
        draws += drawn.draws;
        shadowTriangles += drawn.shadowTriangles;
        shadowDraws += drawn.shadowDraws;
    }
    const auto mean = [&](int64_t sum) { return static_cast<int>(sum / static_cast<int64_t>(_drawn.size())); };
    return {mean(triangles), mean(draws), mean(shadowTriangles), mean(shadowDraws)};
}

int VerifyMeasured(const GameDriver& game, std::vector<std::string> faults) {
    for (const std::string& problem : game.Problems()) faults.push_back(problem);
    for (const std::string& fault : faults) fmt::print("not measured: {}\n", fault);
    return faults.empty() ? 0 : 1;
}

double ResidentMebibytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double RisePerSample(std::span<const double> samples) {
    const auto count = static_cast<double>(samples.size());
    double meanIndex = 0, meanValue = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        meanIndex += static_cast<double>(i) / count;
        meanValue += samples[i] / count;
    }
    double covariance = 0, variance = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        covariance += (static_cast<double>(i) - meanIndex) * (samples[i] - meanValue);
        variance += (static_cast<double>(i) - meanIndex) * (static_cast<double>(i) - meanIndex);
    }
    return variance > 0 ? covariance / variance : 0;
}

bool RisesBy(std::span<const double> samples, double share) {
    if (samples.size() < 2) return false;
    const double slope = RisePerSample(samples);
    const double meanIndex = static_cast<double>(samples.size() - 1) / 2;
    double meanValue = 0;
    for (const double sample : samples) meanValue += sample / static_cast<double>(samples.size());
    const double start = meanValue - slope * meanIndex;
    return slope * static_cast<double>(samples.size() - 1) > share * start;
}

double PeakResidentMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;  // In kibibytes on Linux.
}

}  // namespace vantrel
