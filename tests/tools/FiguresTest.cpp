#include <cmath>
#include <initializer_list>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "tools/bench/Figures.h"

namespace vantrel {
namespace {

/// Figures for 41 rounds: `start`, then `perRound` more each round, with a swing of `swing` that goes up and down
/// from one round to the next, and the last figure replaced by `last` where it is given.
std::vector<double> Rounds(double start, double perRound, double swing, std::optional<double> last = {}) {
    std::vector<double> figures;
    for (int round = 0; round <= 40; ++round)
        figures.push_back(start + perRound * round + (round % 2 ? swing : -swing));
    if (last) figures.back() = *last;
    return figures;
}

/// The same with `extra` more in each of `rounds`, as when the driver still holds a few deleted pictures.
std::vector<double> Held(std::vector<double> figures, std::initializer_list<int> rounds, double extra) {
    for (const int round : rounds) figures[round] += extra;
    return figures;
}

TEST(MemoryFigures, RiseAlongTheLineThroughTheLowestOfEachRunOfRounds) {
    const struct {
        const char* what;
        std::vector<double> figures;
        bool rises;
    } cases[] = {
        {"flat", Rounds(170'000, 0, 0), false},
        {"flat, swinging by a tenth", Rounds(170'000, 0, 17'000), false},
        {"flat, the last round high", Rounds(170'000, 0, 5'000, 185'000), false},
        {"flat, more held in some late rounds", Held(Rounds(170'000, 0, 2'000), {27, 31, 34, 36, 38, 39, 40}, 25'000),
         false},
        {"a steady leak", Rounds(170'000, 500, 5'000), true},
        {"a steady leak, the last round low", Rounds(170'000, 500, 5'000, 160'000), true},
        {"a steady leak, more held in some early rounds", Held(Rounds(170'000, 500, 2'000), {1, 3, 4, 6, 9}, 25'000),
         true},
        {"a leak in every fourth round",
         [] {
             std::vector<double> figures = Rounds(170'000, 0, 2'000);
             for (size_t round = 0; round < figures.size(); ++round)
                 figures[round] += 2'000.0 * std::floor(static_cast<double>(round) / 4);
             return figures;
         }(),
         true},
        {"falling", Rounds(170'000, -500, 5'000), false},
    };
    for (const auto& c : cases) EXPECT_EQ(FloorRisesBy(c.figures, 5, 0.02), c.rises) << c.what;
    // A line through every round tilts with the late ones.
    EXPECT_GT(RisePerSample(cases[3].figures) * 40, 0.02 * 170'000);
}

TEST(MemoryFigures, RisePerRoundIsTheSlopeOfThatLine) {
    EXPECT_NEAR(RisePerSample(Rounds(1000, 25, 0)), 25, 1e-9);
    EXPECT_NEAR(RisePerSample(Rounds(1000, 25, 300)), 25, 0.5);
    EXPECT_EQ(RisePerSample(std::vector<double>{7}), 0);
    EXPECT_NEAR(FloorRisePerSample(Rounds(1000, 25, 300), 5), 25, 2);
}

}  // namespace
}  // namespace vantrel
