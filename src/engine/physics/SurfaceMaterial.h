#pragma once

#include "engine/data/Object.h"
#include "engine/math/Color.h"

namespace vantrel {

/// What a collider is like to slide along, bounce off and drive on. The game's are in content/surfaces.
class SurfaceMaterial : public Asset {
public:
    enum class Kind { Hard, Soft };

    Kind kind = Kind::Hard;
    float friction = 0.6f;  ///< Two bodies rub with the geometric mean of theirs.
    float bounce = 0.1f;    ///< 0 to 1. Two bodies bounce with the mean of theirs.
    float tireGrip = 1;     ///< A factor on a tyre's friction.
    float tireDrag = 0;     ///< The deceleration, in m/s², of a car that rolls over it at 100 km/h.
    Color dustColor{0.62f, 0.54f, 0.4f};

    void Describe(Fields& fields) override;
};

}  // namespace vantrel
