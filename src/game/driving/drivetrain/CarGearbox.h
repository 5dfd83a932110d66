#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace vantrel {

struct CarGearbox {
    std::vector<float> gearRatios{2.5f, 1.5f, 1, 0.75f, 0.5f, 0.3f};  ///< Of the forward gears, from the first.
    float reverseRatio = 4;
    float finalDriveRatio = 3.5f;

    /// With the first `numGears` of the ratios: at least one, and at most all.
    static CarGearbox Create(int numGears, std::span<const float> gearRatios, float reverseRatio,
                             float finalDriveRatio) {
        const auto used = gearRatios.first(std::min<size_t>(std::max(numGears, 1), gearRatios.size()));
        return {{used.begin(), used.end()}, reverseRatio, finalDriveRatio};
    }

    int GearCount() const { return static_cast<int>(gearRatios.size()); }
};

}  // namespace vantrel
