/*
 * Simulates a car on four sprung wheels in each physics step and has the wheels' nodes posed in
 * each frame. `Step` copies the body's state into a `Chassis`, finds the ground below the wheels,
 * lets air, springs, tyres and assists work on that copy, and writes velocity and spin back to the
 * body. The wheels' `_state`, the speed and the assist flags stay behind for readers between
 * steps. The order inside `Step` matters, because later stages read what earlier ones stored in
 * the chassis.
 */
#include "kit/vehicle/Vehicle.h"

#include "engine/physics/RigidBody.h"
#include "kit/vehicle/dynamics/Chassis.h"
#include "kit/vehicle/dynamics/Suspension.h"
#include "kit/vehicle/dynamics/Tires.h"

namespace vantrel {
namespace {

constexpr float STEP = Chassis::STEP;
/// Ground that is steeper than this against the wheel, as a cosine, is a wall.
constexpr float MIN_GROUND_ALIGNMENT = 0.45f;
/// From this speed on, steering that is not spread reaches the tyres' limit with less than the full input.
constexpr float DIRECT_STEERING_SPEED = 8;

void ApplyAerodynamics(Chassis& chassis, const VehicleSettings& settings) {
    // Drag grows with the square of the speed: this share grows with the speed and is then taken
    // from the velocity. At 30 m/s, 1.6 of drag is 1440 N, which slows 1200 kg by 1.2 m/s². The
    // share is held to 1, so that drag can stop the car but not throw it backwards.
    const float dragShare = settings.aeroDrag * Length(chassis.velocity) * STEP / chassis.mass;
    chassis.velocity *= 1 - Saturate(dragShare);
    if (chassis.groundedCount == 0) return;

    const float downforce = settings.downforce * Square(chassis.ForwardSpeed());
    // A balance of 0.5 presses on the centre of mass, 1 half a wheelbase ahead of it and 0 half a
    // wheelbase behind.
    const Vec3 arm = chassis.forward * ((Saturate(settings.aeroBalance) - 0.5f) * chassis.wheelbase);
    chassis.Push(arm, chassis.up * (-downforce * STEP));
}

}  // namespace

REGISTER_TYPE(Vehicle);

void Vehicle::Describe(Fields& fields) {
    fields("wheels", wheels);
    fields("centerOfMass", centerOfMass);
    fields("groundLayers", groundLayers);
    fields("settings", settings);
}

int Vehicle::GroundedWheelCount() const {
    return static_cast<int>(std::ranges::count_if(wheels, [](const auto& wheel) { return wheel->State().isGrounded; }));
}

void Vehicle::OnCreate() {
    _body = Get<RigidBody>();
    _stepping = Physics::onApplyForces.Subscribe(this, &Vehicle::Step);
}

void Vehicle::OnFrame() {
    if (!ArePosedApart()) {
        for (const Ref<SprungWheel>& wheel : wheels) wheel->Show();
        return;
    }
    // As each wheel would pose itself, with their positions taken into their parents' spaces together.
    std::array<SprungWheel::Aim, 4> aims;
    // Plain pointers are enough here, as they are used only within this call.
    std::array<const Node*, 4> parents;
    std::array<Vec3, 4> positions;
    for (size_t i = 0; i < wheels.size(); ++i) {
        aims[i] = wheels[i]->TakeAim();
        parents[i] = wheels[i]->caliperNode->Parent().Get();
        positions[i] = aims[i].position;
    }
    const std::array<Vec3, 4> locals = Node::PointsToLocal(parents, positions);
    for (size_t i = 0; i < wheels.size(); ++i) wheels[i]->ShowUnder(*parents[i], aims[i], locals[i]);
}

bool Vehicle::ArePosedApart() const {
    // The nodes that a wheel poses lie one deeper than its parent, so they are above no other wheel's parent when the
    // parents lie equally deep, nor above any wheel's own node when none lies deeper: what one wheel does then
    // changes nothing that another reads, in whichever order they go.
    std::optional<int> depth;
    for (const Ref<SprungWheel>& wheel : wheels) {
        if (!wheel->caliperNode || !wheel->spinningNode) return false;
        const Ref<Node> parent = wheel->caliperNode->Parent();
        // The first wheel sets the depth and the others must match it.
        if (!parent || parent != wheel->spinningNode->Parent() || (depth && parent->Depth() != *depth)) return false;
        depth = parent->Depth();
    }
    return std::ranges::all_of(wheels,
                               [&](const Ref<SprungWheel>& wheel) { return wheel->GetNode().Depth() <= *depth; });
}

void Vehicle::Step() {
    // A disabled vehicle does not stop here: it goes on through the step with the brake held, as
    // `EffectiveInputs` arranges.
    if (!_body->IsRunning()) return;

    VehicleInputs effective = EffectiveInputs();
    std::array<Vec3, 4> mounts;
    // The mounts come first because the chassis takes its track and wheelbase from them.
    for (size_t i = 0; i < wheels.size(); ++i) mounts[i] = MountOf(*wheels[i]);
    Chassis chassis = MakeChassis(mounts);
    for (size_t i = 0; i < wheels.size(); ++i)
        chassis.corners[i] = FindGround(*wheels[i], mounts[i], chassis, _groundNearWheels[i]);
    chassis.MeasureGround();
    // Set before `SteerAngle`, which counts this factor into the grip that is left for cornering.
    chassis.sideGripShare = settings.SideGripShare(Length(chassis.velocity));

    // A kinematic body is moved by others, so forces are left out, while ground, grip and steering
    // are still worked out for the wheels.
    if (!_body->IsKinematic()) {
        ApplyAerodynamics(chassis, settings);
        CarryOnSprings(chassis, settings);
    }
    MeasureGrip(chassis, settings);
    _slideAssist.Observe(chassis, settings, effective);
    // Changes only this step's copy. The assist has already observed the brake as the driver gave
    // it.
    if (_slideAssist.IsInHalfTurn()) effective.brake = 0;

    const float steerAngle = SteerAngle(chassis, effective.steering);
    for (size_t i = 0; i < wheels.size(); ++i) {
        wheels[i]->_state.steerAngle = wheels[i]->isSteered ? steerAngle : 0;
        chassis.corners[i].Steer(chassis, wheels[i]->_state.steerAngle);
    }

    if (!_body->IsKinematic()) {
        const TireReport report = RollOnTires(chassis, settings, effective, _slideAssist.Looseness());
        _isTractionControlActing = report.isTractionControlActing;
        _isBrakeAssistActing = report.isBrakeAssistActing;
        _slideAssist.Apply(chassis, settings, effective);
        HoldUpright(chassis, settings);
        _body->SetVelocity(chassis.velocity);
        _body->SetAngularVelocity(chassis.spin);
    }

    // Read back from the body, so that it also holds for a kinematic one, and before `TurnWheel`,
    // which needs it for wheels in the air.
    _speed = Dot(_body->Velocity(), chassis.forward);
    for (size_t i = 0; i < wheels.size(); ++i) TurnWheel(*wheels[i], chassis.corners[i], effective);
}

VehicleInputs Vehicle::EffectiveInputs() const {
    if (!IsRunning()) return {.brake = 1};
    // NaN and infinity become 0 before the clamp, which a NaN could pass through and so reach the
    // body's velocity.
    const auto limited = [](float input, float lowest) { return std::isfinite(input) ? Clamp(input, lowest, 1) : 0; };
    return {limited(inputs.steering, -1), limited(inputs.throttle, -1), limited(inputs.brake, 0),
            limited(inputs.handbrake, 0)};
}

Vec3 Vehicle::MountOf(const SprungWheel& wheel) const {
    Vec3 position;
    // Adding up local positions is right only while no node on the way is turned or scaled. The
    // walk ends at this vehicle's node, so the wheel has to lie below it.
    for (Ref<Node> node = wheel.GetNode(); node != &GetNode(); node = node->Parent()) position += node->LocalPosition();
    return position;
}

Chassis Vehicle::MakeChassis(const std::array<Vec3, 4>& mounts) {
    // Opposite corners give both measures at once: (0.8, 0, 1.3) and (-0.8, 0, -1.3) make a track
    // of 1.6 m and a wheelbase of 2.6 m. The lower limits keep later divisions and the inertia box
    // away from zero.
    const Vec3 diagonal = mounts[FrontRight] - mounts[RearLeft];
    Chassis chassis;
    chassis.track = std::max(std::abs(diagonal.x), 0.5f);
    chassis.wheelbase = std::max(std::abs(diagonal.z), 1.f);

    // Taken from the wheels, so that a car does not handle differently for having a simpler collider.
    _body->SetInertiaBox({chassis.track * 1.3f, chassis.track, chassis.wheelbase * 1.5f});
    // Set ahead of the reads below, which take the centre and the inertia into this step's
    // chassis.
    if (centerOfMass) _body->SetCenterOfMass(centerOfMass->LocalPosition());

    chassis.center = _body->WorldCenterOfMass();
    chassis.pose = {_body->Position(), _body->Rotation()};
    chassis.right = chassis.pose.rotation * RIGHT;
    chassis.up = chassis.pose.rotation * UP;
    chassis.forward = chassis.pose.rotation * FORWARD;
    chassis.mass = _body->Mass();
    chassis.inverseMass = _body->InverseMass();
    chassis.inverseInertia = _body->InverseInertia();
    chassis.velocity = _body->Velocity();
    chassis.spin = _body->AngularVelocity();
    return chassis;
}

WheelCorner Vehicle::FindGround(SprungWheel& wheel, Vec3 mount, const Chassis& chassis,
                                RayNeighbourhood& nearby) const {
    // The wheel's centre with the spring fully pressed in. Drop is counted downwards from here.
    const Vec3 top = chassis.pose * (mount + wheel.Center() + UP * wheel.bumpTravel);
    WheelCorner corner{.wheel = &wheel, .arm = top - chassis.up * (wheel.Radius() + wheel.bumpTravel) - chassis.center};
    corner.normal = chassis.up;
    corner.drop = std::numeric_limits<float>::max();

    // The ray also covers the way that a falling wheel goes in this step.
    const float fall = std::max(-Dot(chassis.VelocityAt(corner.arm), chassis.up), 0.f) * STEP;
    // Starts a radius higher still, so that ground which already reaches into the wheel is found
    // too.
    const Ray ray{top + chassis.up * wheel.Radius(), -chassis.up};
    const float reach = 2 * wheel.Radius() + wheel.suspensionDistance + fall;
    const std::optional<RayHit> hit =
        wheel.IsRunning() ? Physics::Raycast(ray, reach, {groundLayers, Triggers::Skip, _body.Get()}, nearby)
                          : std::nullopt;

    WheelState& state = wheel._state;
    if (hit && Dot(hit->normal, chassis.up) > MIN_GROUND_ALIGNMENT) {
        // With a radius of 0.33 m, a hit at 0.78 m is a drop of 0.12 m. A negative drop means that
        // the ground is higher than the bump travel allows.
        corner.drop = hit->distance - 2 * wheel.Radius();
        corner.normal = state.normal = hit->normal;
        state.point = hit->point;
    }
    // Without usable ground the drop is still the largest float, so being grounded implies a hit,
    // which the next lines rely on. Ground found only within the fall distance does not count yet.
    corner.isGrounded = state.isGrounded = corner.drop <= wheel.suspensionDistance;
    state.ground = corner.isGrounded ? hit->collider->MaterialAt(hit->point) : nullptr;
    corner.ground = state.ground.get();
    if (corner.isGrounded) corner.arm = hit->point - chassis.center;

    // Has to be saved before the new drop replaces it. The corner keeps the unclamped drop, the
    // wheel's state the clamped one.
    wheel._previousDrop = state.drop;
    state.drop = Clamp(corner.drop, -0.05f, wheel.suspensionDistance);
    return corner;
}

float Vehicle::SteerAngle(const Chassis& chassis, float steering) const {
    const float speed = std::max(Length(chassis.velocity), 1.f);
    const float lateralLimit = std::max(chassis.grip * chassis.sideGripShare / chassis.mass, 6.f);
    const float beyondGrip = Mix(1.2f, 3.2f, Saturate(settings.handlingBias));
    // The angle whose curve needs just the sideways acceleration the tyres can give, plus a few
    // degrees. At 20 m/s with 9 m/s² and a wheelbase of 2.6 m that is 3.3°, and a bias of 0.4 adds
    // 2°. At a crawl it nears 90°, and `maxSteerAngle` takes over.
    const float usable = std::atan(chassis.wheelbase * lateralLimit / Square(speed)) * RAD_TO_DEG + beyondGrip;

    // At 16 m/s the direct input counts double, so 0.5 already asks for all of the usable angle.
    // Up to 8 m/s it is unchanged.
    const float share =
        isSteeringSpread ? steering : Clamp(steering * std::max(speed / DIRECT_STEERING_SPEED, 1.f), -1, 1);
    // Counter-steer is added after the grip limit, as catching a slide may need more than the
    // usable angle. Only the steering lock bounds the sum.
    const float angle = share * std::min(usable, settings.maxSteerAngle) + _slideAssist.CounterSteer();
    return Clamp(angle, -settings.maxSteerAngle, settings.maxSteerAngle);
}

void Vehicle::TurnWheel(SprungWheel& wheel, const WheelCorner& corner, const VehicleInputs& effective) const {
    // The tread takes a moment to spin up or to catch up with the ground. M/s².
    constexpr float SLIP_RATE = 45;

    WheelState& state = wheel._state;
    state.load = corner.load;
    if (corner.isGrounded) {
        // At 45 m/s² a slip of 9 m/s takes 0.2 s to build up. Sideways slip is taken over at once.
        state.forwardSlip = MoveTowards(state.forwardSlip, corner.forwardSlip, SLIP_RATE * STEP);
        state.sideSlip = corner.sideSlip;
        state.angularVelocity = (corner.rollingSpeed + state.forwardSlip) / wheel.Radius();
        return;
    }

    // In the air a wheel keeps roughly the car's speed, so that the gearbox is still in the right gear on landing.
    const float freeSpeed = _speed + (wheel.isDriven ? effective.throttle * settings.maxDriveSlip / 2 : 0);
    // Drifts at a third of the rate on the ground. Full throttle with a `maxDriveSlip` of 8 aims a
    // driven wheel 4 m/s above the car's speed.
    const float treadSpeed = MoveTowards(state.angularVelocity * wheel.Radius(), freeSpeed, SLIP_RATE / 3 * STEP);
    state.angularVelocity = _body->IsKinematic() ? 0 : treadSpeed / wheel.Radius();
    state.forwardSlip = state.sideSlip = 0;
}

}  // namespace vantrel
