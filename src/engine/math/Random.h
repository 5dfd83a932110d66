#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace vantrel {

/// Gives the same numbers for the same seed on every machine.
class Random {
public:
    explicit Random(uint64_t seed = 0) : _state(seed) {}

    /// The game's generator, seeded by the platform. What is only drawn or heard keeps a generator of its own, so that
    /// a run comes out the same with and without pictures.
    static Random& Shared();

    uint64_t Bits();
    /// In [0, 1).
    float Value();
    float Between(float low, float high) { return low + (high - low) * Value(); }
    /// In [low, high); `low` when that is empty.
    int Integer(int low, int high);
    bool Chance(float probability) { return Value() < probability; }

    Vec2 InCircle();
    Vec3 InSphere();
    Vec3 Direction();
    Quat Rotation();

private:
    uint64_t _state;
};

}  // namespace vantrel
