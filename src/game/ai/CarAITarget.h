#pragma once

#include <initializer_list>

#include "engine/math/Math.h"

namespace vantrel {

/// One wish of a computer driver.
struct CarAITarget {
    Vec3 direction = FORWARD;
    float gasInput = 0;  ///< From -1, the full brake, to 1.
    float weight = 0;
    bool nitro = false;
    bool gasInputEnabled = true;  ///< Whether its pedal counts in a blend.

    /// Becomes their weighted blend, with the nitro of the weightiest. Without any weight it stays as it is.
    void AverageFromTargets(std::initializer_list<CarAITarget> targets);
};

}  // namespace vantrel
