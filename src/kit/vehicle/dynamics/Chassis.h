#pragma once

#include <array>

#include "engine/core/Time.h"
#include "engine/physics/Pose.h"

namespace vantrel {

class SprungWheel;
class SurfaceMaterial;
struct Chassis;

/// One wheel, for the length of a step. Forces are in newtons and speeds in m/s.
struct WheelCorner {
    const SprungWheel* wheel = nullptr;
    Vec3 arm;  ///< From the centre of mass to the bottom of the tyre.
    Vec3 normal;
    float drop = 0;  ///< Where the ground would put the wheel. It may lie outside the travel.
    bool isGrounded = false;
    const SurfaceMaterial* ground = nullptr;

    float load = 0;
    float grip = 0;  ///< The most that the tyre can pass on.
    Vec3 heading, side;

    float rollingSpeed = 0;
    float forwardSlip = 0;
    float sideSlip = 0;

    void Steer(const Chassis& chassis, float degrees);
};

/// A working copy of a vehicle's body. The parts of the model push it in turn, each seeing what the others did.
struct Chassis {
    static constexpr float STEP = Time::PHYSICS_STEP;

    Pose pose;
    Vec3 center;
    Vec3 right, up, forward;
    float track = 0, wheelbase = 0;
    float mass = 0;
    Vec3 inverseMass;
    Mat3 inverseInertia;
    Vec3 velocity, spin;

    std::array<WheelCorner, 4> corners;  ///< Front left, front right, rear left, rear right.
    int groundedCount = 0;
    Vec3 groundNormal;
    float height = 0;         ///< Of the centre of mass above the ground.
    float grip = 0;           ///< Of all tyres together.
    float sideGripShare = 1;  ///< Of `grip` that the tyres corner with.

    static bool IsFront(size_t corner) { return corner < 2; }

    void MeasureGround();

    float ForwardSpeed() const { return Dot(velocity, forward); }
    Vec3 VelocityAt(Vec3 arm) const { return velocity + Cross(spin, arm); }
    void Push(Vec3 arm, Vec3 impulse) {
        velocity += impulse * inverseMass;
        spin += inverseInertia * Cross(arm, impulse);
    }
    /// The speed along `direction` that a unit of impulse gives the point at `arm`.
    float Yield(Vec3 arm, Vec3 direction) const {
        const Vec3 axis = Cross(arm, direction);
        return Dot(direction, direction * inverseMass) + Dot(axis, inverseInertia * axis);
    }
    /// How far below the centre of mass sideways forces act. Less than its height, so that no grip can tip the car.
    float RollLever() const;
};

}  // namespace vantrel
