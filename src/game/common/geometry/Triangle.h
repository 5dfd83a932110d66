#pragma once

#include "engine/math/Math.h"

namespace vantrel {

struct Triangle {
    Vec3 t0, t1, t2;

    /// Its inside, edges and corners all count.
    Vec3 GetNearestPoint(Vec3 point) const;
};

}  // namespace vantrel
