#pragma once

#include <array>

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "kit/vehicle/SprungWheel.h"
#include "kit/vehicle/VehicleSettings.h"
#include "kit/vehicle/dynamics/SlideAssist.h"

namespace vantrel {

struct Chassis;
struct WheelCorner;

/// Drives the `RigidBody` of its node on four sprung wheels. While it is disabled the vehicle stands parked on its
/// springs and the wheels' nodes are left alone. docs/handling.md explains the model.
class Vehicle : public Component {
public:
    enum WheelIndex { FrontLeft, FrontRight, RearLeft, RearRight };

    /// On nodes below this one that are neither turned nor scaled against it.
    std::array<Ref<SprungWheel>, 4> wheels;
    /// Optional: a direct child that marks the centre of mass.
    Ref<Node> centerOfMass;
    LayerSet groundLayers = LayerSet::All();

    VehicleSettings settings;
    VehicleInputs inputs;
    /// For thumbs and keys: the whole range of the input is spread over the angles that the tyres can use at this
    /// speed. Otherwise small inputs count for more as the speed rises, which suits a driver that steers by its error.
    bool isSteeringSpread = false;

    /// M/s along the heading; negative when rolling backwards.
    float Speed() const { return _speed; }
    int GroundedWheelCount() const;
    bool IsTractionControlActing() const { return _isTractionControlActing; }
    bool IsBrakeAssistActing() const { return _isBrakeAssistActing; }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnFrame() override;

    /// Whether the wheels can take their aims first and then pose their nodes, all together.
    bool ArePosedApart() const;
    void Step();
    VehicleInputs EffectiveInputs() const;
    /// Where the wheel's node lies in this one's space, worked out once a step.
    Vec3 MountOf(const SprungWheel& wheel) const;
    Chassis MakeChassis(const std::array<Vec3, 4>& mounts);
    WheelCorner FindGround(SprungWheel& wheel, Vec3 mount, const Chassis& chassis, RayNeighbourhood& nearby) const;
    float SteerAngle(const Chassis& chassis, float steering) const;
    void TurnWheel(SprungWheel& wheel, const WheelCorner& corner, const VehicleInputs& effective) const;

    Ref<RigidBody> _body;
    Subscription _stepping;
    SlideAssist _slideAssist;
    std::array<RayNeighbourhood, 4> _groundNearWheels;
    float _speed = 0;
    bool _isTractionControlActing = false;
    bool _isBrakeAssistActing = false;
};

}  // namespace vantrel
