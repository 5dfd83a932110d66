#pragma once

#include <vector>

#include "engine/math/Shapes.h"

namespace vantrel {

/// A box kept around a ray that moves little from one cast to the next, stretched ahead the way that the ray moves, so
/// that what lies in it is found again only once the ray leaves it.
struct KeptBox {
    Bounds box;
    Vec3 lastCentre;
    bool hasLast = false;

    /// Whether `region` lies inside the box. If not, the box is laid anew around it, larger by `reach`, and what was
    /// kept in it has to be found again.
    bool Keeps(const Bounds& region, float reach);
};

/// What a shape keeps of itself near a ray that moves little from one cast to the next, such as a wheel's.
struct NearbyParts {
    KeptBox kept;
    std::vector<int> parts;
};

}  // namespace vantrel
