/*
 * Works out wheel directions, the ground under the car and the lever of its side forces;
 * `RollLever` reads the `height` that `MeasureGround` sets.
 */
#include "kit/vehicle/dynamics/Chassis.h"

#include "engine/physics/Physics.h"

namespace vantrel {

void WheelCorner::Steer(const Chassis& chassis, float degrees) {
    const float angle = degrees * DEG_TO_RAD;
    // Crossing with the normal keeps both directions in the ground's plane, however the body
    // leans.
    side = Normalize(Cross(normal, chassis.forward * std::cos(angle) + chassis.right * std::sin(angle)));
    heading = Cross(side, normal);
}

void Chassis::MeasureGround() {
    Vec3 normalSum;
    float heightSum = 0;
    for (const WheelCorner& corner : corners) {
        if (!corner.isGrounded) continue;
        ++groundedCount;
        normalSum += corner.normal;
        heightSum -= Dot(corner.arm, up);
    }
    groundNormal = groundedCount > 0 ? Normalize(normalSum) : up;
    height = groundedCount > 0 ? heightSum / static_cast<float>(groundedCount) : 0;
}

float Chassis::RollLever() const {
    // The share of its load that the inner side gives up at the limit of grip.
    constexpr float LOAD_TRANSFER = 0.6f;
    const float friction = std::max(grip * sideGripShare / (mass * Physics::GRAVITY), 1.f);
    // With a track of 1.6 and a friction of 1.5 this is at most 0.32.
    return std::min(height, LOAD_TRANSFER * track / 2 / friction);
}

}  // namespace vantrel
