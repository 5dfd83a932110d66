#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Rendering.h"
#include "tools/bench/Cost.h"

namespace vantrel {

/// Prints figures as "key: value" lines. A value that misses its mark has a "!" after it, and the last line says
/// whether every figure met its mark. Missing one is news, not a failure: the exit status does not depend on it.
class Figures {
public:
    void Print(std::string_view key, double value, int decimals = 1) const;
    void AtLeast(std::string_view key, double value, double mark, int decimals = 1);
    void AtMost(std::string_view key, double value, double mark, int decimals = 1);
    /// "meets: yes", or "meets: no" followed by the keys that miss.
    void PrintVerdict() const;

private:
    void Mark(std::string_view key, double value, int decimals, bool isMet);

    std::vector<std::string> _misses;
};

/// The costs of frames one after another, and what was drawn in each.
class FrameCosts {
public:
    void Add(const Cost& cost, const Rendering::Statistics& drawn = {});

    int Count() const { return static_cast<int>(_costs.size()); }
    /// The wall milliseconds that this share of the frames keep within, by the nearest rank: of 100 frames, 0.99 is
    /// the second slowest.
    double WallPercentile(double share) const;
    /// Frames per second on the wall, over them all.
    double Fps() const;
    /// Milliseconds a frame, on average, on the wall, of this thread's work and of all threads'.
    Cost Mean() const;
    /// What a frame drew, on average.
    Rendering::Statistics MeanDrawn() const;

private:
    std::vector<Cost> _costs;
    std::vector<Rendering::Statistics> _drawn;
};

/// Prints what shows that the bench did not measure what it says, the game's unexpected errors among it, and gives the
/// exit status: a failure when there is any.
int VerifyMeasured(const GameDriver& game, std::vector<std::string> faults);

/// The rise per sample of the straight line that fits samples taken one after another best, so that one noisy sample
/// weighs little.
double RisePerSample(std::span<const double> samples);

/// The rise per sample of the line through the lowest sample of each run of about `window` samples one after another,
/// along the median of the slopes between them. What the graphics driver holds swings upwards only, and by whole
/// pictures: it may keep the memory of a few textures and targets that the game has deleted for a long while, a
/// different few in each round, so that a line through every sample tilts with the rounds in which it happens to keep
/// more. A leak raises the lowest samples as much as the others, and the median lets one low run tilt the line little.
double FloorRisePerSample(std::span<const double> samples, size_t window);
/// Whether the samples rise, along that line, by more than `share` of its first value.
bool FloorRisesBy(std::span<const double> samples, size_t window, double share);

/// The most memory that the process has ever held, in mebibytes.
double PeakResidentMebibytes();
/// What it holds now.
double ResidentMebibytes();

}  // namespace vantrel
