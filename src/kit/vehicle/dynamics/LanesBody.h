#pragma once

#include "engine/math/Lanes.h"

namespace vantrel {

/// A chassis's velocity and spin, and how an impulse changes them, while a solver pushes it many times over.
struct LanesBody {
    Lanes velocity, spin, inverseMass;
    LanesMatrix inverseInertia;

    /// As `Chassis::VelocityAt`.
    Lanes VelocityAt(Lanes arm) const { return velocity + Cross(spin, arm); }
    /// As `Chassis::Push`.
    void Push(Lanes arm, Lanes impulse) {
        velocity += impulse * inverseMass;
        spin += inverseInertia * Cross(arm, impulse);
    }
};

}  // namespace vantrel
