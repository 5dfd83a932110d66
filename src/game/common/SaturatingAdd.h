#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vantrel {

/// For the player's counters, which must stop at the largest number rather than turn negative.
constexpr int SaturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace vantrel
