/*
 * Steps a 64-bit state by a constant and scrambles a copy of it for each draw. The other methods
 * are built on those draws, so changing how many one takes, or their order, changes all that
 * follows for a seed.
 */
#include "engine/math/Random.h"

namespace vantrel {

Random& Random::Shared() {
    static Random shared;
    return shared;
}

uint64_t Random::Bits() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15u;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EBu;
    return bits ^ bits >> 31;
}

float Random::Value() {
    // The top 24 bits fit a float exactly, so the result cannot round up to 1.
    return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

int Random::Integer(int low, int high) {
    if (high <= low) return low;
    // The span is taken in 64 bits, as it may exceed an int.
    return static_cast<int>(low + static_cast<int64_t>(Bits() % static_cast<uint64_t>(int64_t{high} - low)));
}

Vec2 Random::InCircle() {
    const float angle = Between(0, 2 * PI);
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InSphere() {
    const Vec3 direction = Direction();
    return direction * std::cbrt(Value());
}

Vec3 Random::Direction() {
    const float height = Between(-1, 1);
    const float angle = Between(0, 2 * PI);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quat Random::Rotation() {
    const Quat aim = LookRotation(Direction());
    return aim * AroundAxis(FORWARD, Between(0, 360));
}

}  // namespace vantrel
