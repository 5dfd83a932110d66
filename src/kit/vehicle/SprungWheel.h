#pragma once

#include <optional>
#include <utility>

#include "engine/physics/Collider.h"

namespace vantrel {

/// What a wheel did in the last physics step.
struct WheelState {
    bool isGrounded = false;
    Vec3 point;  ///< Under the tyre, while it is grounded.
    Vec3 normal = UP;
    /// Null in the air and on ground without one.
    std::shared_ptr<const SurfaceMaterial> ground;

    float drop = 0;             ///< Metres below the top of the travel.
    float load = 0;             ///< Newtons.
    float steerAngle = 0;       ///< Degrees, positive to the right.
    float angularVelocity = 0;  ///< Radians a second, positive when rolling forwards.
    float forwardSlip = 0;      ///< By how many m/s the tread outruns the ground; negative under braking.
    float sideSlip = 0;         ///< M/s, beyond what a tyre creeps while it still grips.

    float CombinedSlip() const { return Length(Vec2(forwardSlip, sideSlip)); }
    bool IsOffRoad() const { return ground && ground->kind == SurfaceMaterial::Kind::Soft; }
};

/// One corner of a `Vehicle`: a ray that finds the ground and a spring that carries the body. It enters triggers but
/// collides with nothing. While it is disabled it carries nothing.
class SprungWheel : public Collider {
public:
    Ref<Node> spinningNode;  ///< Follows the wheel, if set.
    Ref<Node> caliperNode;   ///< The same, without the spin.

    bool isSteered = false;
    bool isDriven = false;
    /// The travel begins `bumpTravel` above the centre and reaches `suspensionDistance` down from there.
    float bumpTravel = 0.095f;
    float suspensionDistance = 0.15f;
    float spring = 40000;  ///< N/m, from no force at the end of the travel.
    float damper = 4000;   ///< N·s/m.

    Vec3 Center() const { return _center; }
    float Radius() const { return _radius; }
    void SetShape(Vec3 center, float radius);

    const WheelState& State() const { return _state; }

    void Describe(Fields& fields) override;

private:
    friend class Vehicle;

    std::unique_ptr<CollisionShape> BuildShape(Vec3 scale) const override;
    bool IsGhost() const override { return true; }

    /// Where the two nodes go in the world this frame, and how they are turned, without the spin.
    struct Aim {
        Vec3 position;
        Quat steered;
    };

    /// Poses the two nodes for the frame.
    void Show();
    Aim TakeAim();
    /// Poses them when they share `parent`, as they usually do; `local` is the aim's position in its space.
    void ShowUnder(const Node& parent, const Aim& aim, Vec3 local);

    Vec3 _center;
    float _radius = 0.32f;
    WheelState _state;
    float _previousDrop = 0;
    float _spinAngle = 0;
    std::optional<std::pair<float, Quat>> _steering;  ///< The last steering angle shown, and its turn.
};

}  // namespace vantrel
