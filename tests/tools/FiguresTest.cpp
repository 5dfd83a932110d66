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

TEST(MemoryFigures, RiseAlongTheLineThatFitsThemAndNotFromTheFirstToTheLast) {
    const struct {
        const char* what;
        std::vector<double> figures;
        bool rises;
    } cases[] = {
        {"flat", Rounds(170'000, 0, 0), false},
        {"flat, swinging by a tenth", Rounds(170'000, 0, 17'000), false},
        {"flat, the last round high", Rounds(170'000, 0, 5'000, 185'000), false},
        {"a steady leak", Rounds(170'000, 500, 5'000), true},
        {"a steady leak, the last round low", Rounds(170'000, 500, 5'000, 160'000), true},
        {"falling", Rounds(170'000, -500, 5'000), false},
    };
    for (const auto& c : cases) EXPECT_EQ(RisesBy(c.figures, 0.02), c.rises) << c.what;
}

TEST(MemoryFigures, RisePerRoundIsTheSlopeOfThatLine) {
    EXPECT_NEAR(RisePerSample(Rounds(1000, 25, 0)), 25, 1e-9);
    EXPECT_NEAR(RisePerSample(Rounds(1000, 25, 300)), 25, 0.5);
    EXPECT_EQ(RisePerSample(std::vector<double>{7}), 0);
}

}  // namespace
}  // namespace vantrel
