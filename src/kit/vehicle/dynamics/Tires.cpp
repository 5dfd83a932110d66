#include "kit/vehicle/dynamics/Tires.h"

#include "kit/vehicle/SprungWheel.h"
#include "kit/vehicle/VehicleSettings.h"
#include "kit/vehicle/dynamics/Chassis.h"
#include "kit/vehicle/dynamics/LanesBody.h"

namespace vantrel {
namespace {

constexpr float STEP = Chassis::STEP;
constexpr int ROUNDS = 6;

/// A tyre reaches 70 % of its grip when it slips sideways by this share of its rolling speed, and 90 % at twice that.
constexpr float FRONT_SLIP_SCALE = 0.028f, REAR_SLIP_SCALE = 0.022f;
/// Up to this share of the rolling speed, sideways motion is the tread flexing and not a skid.
constexpr float CREEP = 0.07f;
/// A tyre that passes on all it can lengthways still has this share of its sideways grip.
constexpr float SIDE_GRIP_WHEN_WORKED = 0.8f, SIDE_GRIP_WHEN_SKIDDING = 0.4f;
/// A rolling tyre pulls harder than it corners.
constexpr float TRACTION = 1.2f;
/// The share of a shift of load between the axles that shows in their grip.
constexpr float LOAD_SENSITIVITY = 0.5f;
constexpr float BRISK_ACCELERATION = 4.2f;
constexpr float PARKING_SPEED = 0.4f;
constexpr float BURNOUT_SPEED = 5;
constexpr float DRAG_REFERENCE_SPEED = 100 / 3.6f;

/// The impulse along one direction at one wheel, which works against the motion there.
struct Friction {
    Vec3 arm, direction;
    float yield = 0;
    float give = 0;  ///< The speed that is left for each unit of impulse. At 0 it holds fast, up to its limits.
    float lowest = 0, highest = 0;
    float impulse = 0;

    bool IsHeld() const { return !(lowest == highest || yield <= 0); }
};

/// A friction as the rounds of the solver work it.
struct LanesFriction {
    Lanes arm, direction;
    float yield = 0, give = 0, lowest = 0, highest = 0, impulse = 0;

    void Solve(LanesBody& body) {
        const float speed = Dot(body.VelocityAt(arm), direction);
        const float total = Clamp(impulse - (speed + impulse * give) / (yield + give), lowest, highest);
        body.Push(arm, direction * (total - impulse));
        impulse = total;
    }
};

void Solve(Chassis& chassis, const std::array<Friction, 8>& frictions) {
    LanesBody body{ToLanes(chassis.velocity), ToLanes(chassis.spin), ToLanes(chassis.inverseMass),
                   LanesMatrix(chassis.inverseInertia)};
    std::array<LanesFriction, 8> lanes;
    std::array<bool, 8> isHeld;
    for (size_t i = 0; i < frictions.size(); ++i) {
        const Friction& friction = frictions[i];
        isHeld[i] = friction.IsHeld();
        lanes[i] = {ToLanes(friction.arm), ToLanes(friction.direction),
                    friction.yield,        friction.give,
                    friction.lowest,       friction.highest,
                    friction.impulse};
    }
    for (int round = 0; round < ROUNDS; ++round) {
        for (size_t i = 0; i < lanes.size(); ++i) {
            const size_t index = i ^ (2 * (round & 1));
            if (isHeld[index]) lanes[index].Solve(body);
        }
    }
    chassis.velocity = FromLanes(body.velocity);
    chassis.spin = FromLanes(body.spin);
}

/// What the driver asks of one wheel, in newtons.
struct Demand {
    float drive = 0;
    float efficiency = 1;
    float brake = 0;
    float handbrake = 0;
    bool isBurningOut = false;
};

float AxleShare(float balance, size_t corner) {
    return 2 * (Chassis::IsFront(corner) ? Saturate(balance) : 1 - Saturate(balance));
}

/// The share of soft ground's toll that the vehicle pays.
float OffRoadToll(const VehicleSettings& settings) {
    return Mix(1.f, 1.f / 3, Saturate(settings.offRoadCapability));
}

float ForceLeftAtSpeed(const VehicleSettings& settings, float throttle, float speed) {
    const float top = throttle >= 0 ? settings.topSpeed : settings.topReverseSpeed;
    if (top <= 0) return 0;
    const float shape = Clamp(settings.forceCurveShape, 0.05f, 0.98f);
    return 1 - std::pow(Saturate(speed * Sign(throttle) / top), shape / (1 - shape));
}

/// The share of the drive force that moves the car. Past a brisk acceleration ever more of it is lost on the way, which
/// keeps the strongest cars drivable while more power still always counts. What works against the air is not affected.
float DriveEfficiency(const Chassis& chassis, const VehicleSettings& settings, const VehicleInputs& inputs) {
    float force = 0;
    for (size_t i = 0; i < chassis.corners.size(); ++i) {
        if (chassis.corners[i].wheel->isDriven) force += settings.driveForce * AxleShare(settings.driveBalance, i);
    }
    force *= std::abs(inputs.throttle);

    const float drag = settings.aeroDrag * LengthSquared(chassis.velocity), brisk = BRISK_ACCELERATION * chassis.mass;
    return force <= drag + brisk ? 1 : (drag + brisk * std::pow((force - drag) / brisk, 0.56f)) / force;
}

/// What the engine gives each driven wheel alike in a step.
struct DriveShares {
    float leftAtSpeed = 0;  ///< Of the drive force, at the car's speed.
    float efficiency = 1;   ///< As `DriveEfficiency`.
};

Demand DemandOn(const Chassis& chassis, size_t corner, const VehicleSettings& settings, const VehicleInputs& inputs,
                const DriveShares& shares) {
    const bool isDriven = chassis.corners[corner].wheel->isDriven;
    const bool isOtherAxleDriven = chassis.corners[corner ^ 2].wheel->isDriven;
    const float speed = chassis.ForwardSpeed();

    Demand demand;
    demand.brake = inputs.brake * settings.brakeForce * AxleShare(settings.brakeBalance, corner);
    if (!Chassis::IsFront(corner)) demand.handbrake = inputs.handbrake * chassis.corners[corner].grip * 0.6f;
    if (inputs.throttle == 0 && Length(ProjectOnPlane(chassis.velocity, chassis.groundNormal)) < PARKING_SPEED) {
        demand.handbrake = chassis.corners[corner].grip * 0.6f;
    }
    if (!isDriven) return demand;

    const float share = AxleShare(settings.driveBalance, corner);
    demand.drive = inputs.throttle * settings.driveForce * share * shares.leftAtSpeed;
    demand.drive *= 1 - inputs.brake;
    demand.efficiency = shares.efficiency;

    // Both pedals at a standstill: one axle holds the car and the other spins.
    demand.isBurningOut = inputs.throttle > 0.5f && std::max(inputs.brake, inputs.handbrake) > 0.5f &&
                          std::abs(speed) < BURNOUT_SPEED && settings.driveForce > 0 &&
                          !(isOtherAxleDriven && Chassis::IsFront(corner));
    return demand;
}

/// The part of a tyre's work that runs along its heading.
struct Traction {
    float push = 0;        ///< Forwards.
    float resistance = 0;  ///< Against whichever way it rolls.
    float slip = 0;
    float skid = 0;  ///< 0 to 1: how far it has lost its hold.
};

/// `cornering` is the share of its grip that the car turns with, and `sliding` how deep it is in a slide.
Traction Drive(const WheelCorner& corner, const Demand& demand, const VehicleSettings& settings, float cornering,
               float sliding, TireReport& report) {
    // In a slide the spinning tyre pushes less, so that the car neither runs away from the slide nor bogs down in it.
    // In a bend the traction control leaves grip for the steering.
    const float slideTraction = corner.wheel->isSteered ? 0.36f : 0.58f;
    const float available =
        corner.grip * Mix(TRACTION, slideTraction, sliding) * Mix(1.f, 0.5f, cornering * settings.TractionControl());
    const float excess = std::max(std::abs(demand.drive) - available, 0.f);
    const float spinning = excess * (1 - settings.TractionControl());
    report.isTractionControlActing |= excess > spinning;

    Traction traction{.push = Clamp(demand.drive * demand.efficiency, -available, available)};
    traction.skid = Saturate(spinning / std::max(settings.driveForceToMaxSlip, 1.f));
    const float slideSpin = sliding * Saturate(2 * std::abs(demand.drive) / corner.grip) / 3;
    traction.slip = Sign(demand.drive) * settings.maxDriveSlip * Mix(traction.skid, slideSpin, sliding * 0.6f);
    return traction;
}

void Brake(const WheelCorner& corner, const Demand& demand, const VehicleSettings& settings, Traction& traction,
           TireReport& report) {
    const float speed = std::abs(corner.rollingSpeed);
    const float excess = std::max(demand.brake - corner.grip, 0.f);
    const float locking = excess * (1 - settings.BrakeAssist());
    const float skid = Saturate(locking / std::max(settings.brakeForceToMaxSlip, 1.f));
    report.isBrakeAssistActing |= excess > locking && speed > 1;

    const float handbrakeShare = Saturate(demand.handbrake / (0.6f * corner.grip));
    const float slip = std::max(skid * settings.maxBrakeSlip, handbrakeShare * settings.maxHandbrakeSlip);
    traction.resistance += std::min(demand.brake + demand.handbrake, corner.grip * Mix(1.f, 0.85f, skid));
    traction.slip = traction.slip * (1 - handbrakeShare) - Sign(corner.rollingSpeed) * std::min(slip, speed);
    traction.skid = std::max({traction.skid, skid, handbrakeShare * Saturate(speed - 1)});
}

float RollingResistance(const Chassis& chassis, const WheelCorner& corner, const VehicleSettings& settings) {
    const float softness = corner.ground ? corner.ground->tireDrag * OffRoadToll(settings) : 0;
    const float speedShare = Mix(0.3f, 1.f, std::abs(corner.rollingSpeed) / DRAG_REFERENCE_SPEED);
    return settings.rollingResistance * chassis.mass * Physics::GRAVITY / 4 + softness * speedShare * chassis.mass / 4;
}

}  // namespace

void MeasureGrip(Chassis& chassis, const VehicleSettings& settings) {
    const float weight = chassis.mass * Physics::GRAVITY;
    float totalLoad = 0;
    for (const WheelCorner& corner : chassis.corners) totalLoad += corner.load;

    for (size_t i = 0; i < chassis.corners.size(); ++i) {
        WheelCorner& corner = chassis.corners[i];
        if (!corner.isGrounded) continue;

        // The wheels of an axle grip alike, and neither a crest nor a landing changes that by more than a driver
        // expects.
        const WheelCorner& opposite = chassis.corners[i ^ 1];
        const float axleLoad = opposite.isGrounded ? (corner.load + opposite.load) / 2 : corner.load;
        // Planting the tail takes nothing from the front, or a car that brakes into a bend would plough straight on.
        const float share = std::max(AxleShare(settings.centerOfMassPosition, i), Chassis::IsFront(i) ? 1.f : 0.f);
        const float shifted = Mix(totalLoad / 4, axleLoad, LOAD_SENSITIVITY) + totalLoad / 4 * (share - 1);
        const float load = Clamp(shifted, 0.1f * weight, weight);

        const float bias = AxleShare(0.5f + 0.08f * (Saturate(settings.handlingBias) - 0.7f), i);
        const float ground = corner.ground ? Mix(1.f, corner.ground->tireGrip, OffRoadToll(settings)) : 1;
        const float friction = settings.tireFriction * AxleShare(settings.tireFrictionBalance, i) * bias * ground;
        corner.grip = std::max(load * friction, 1.f);
        chassis.grip += corner.grip;
    }
}

TireReport RollOnTires(Chassis& chassis, const VehicleSettings& settings, const VehicleInputs& inputs,
                       float looseness) {
    const Vec3 travel = ProjectOnPlane(chassis.velocity, chassis.groundNormal);
    const float slideShare = Saturate(std::abs(Dot(travel, chassis.right)) / (0.5f * Length(travel) + 0.5f));
    const float cornering =
        Saturate(std::abs(Dot(chassis.spin, chassis.up)) * Length(travel) * chassis.mass / std::max(chassis.grip, 1.f));
    const Vec3 toSideForces = chassis.up * (chassis.height - chassis.RollLever());
    const Vec3 toLengthForces = chassis.up * (chassis.height * 0.4f);

    const DriveShares shares{ForceLeftAtSpeed(settings, inputs.throttle, chassis.ForwardSpeed()),
                             DriveEfficiency(chassis, settings, inputs)};

    TireReport report;
    std::array<Friction, 8> frictions;
    std::array<Vec3, 4> pushes;
    for (size_t i = 0; i < chassis.corners.size(); ++i) {
        WheelCorner& corner = chassis.corners[i];
        if (!corner.isGrounded) continue;
        corner.rollingSpeed = Dot(chassis.VelocityAt(corner.arm), corner.heading);

        const Demand demand = DemandOn(chassis, i, settings, inputs, shares);
        Traction traction{.push = 0.08f * corner.grip, .slip = inputs.throttle * settings.maxDriveSlip, .skid = 1};
        if (!demand.isBurningOut) {
            traction = Drive(corner, demand, settings, cornering, looseness * slideShare, report);
            Brake(corner, demand, settings, traction, report);
            traction.resistance += RollingResistance(chassis, corner, settings);
        }
        corner.forwardSlip = traction.slip;
        pushes[i] = corner.heading * (traction.push * STEP);

        Friction& along = frictions[2 * i] = {corner.arm + toLengthForces, corner.heading};
        // On a hill the car does not roll back while the engine gathers itself.
        const float hillHold = std::abs(corner.rollingSpeed) < PARKING_SPEED ? 0.6f * corner.grip : 0;
        along.lowest = -(traction.resistance + (inputs.throttle < 0 ? hillHold : 0)) * STEP;
        along.highest = (traction.resistance + (inputs.throttle > 0 ? hillHold : 0)) * STEP;

        const float work =
            Saturate(std::abs(traction.push - Sign(corner.rollingSpeed) * traction.resistance) / corner.grip);
        const float worked = Mix(1.f, SIDE_GRIP_WHEN_WORKED, Square(work) * Saturate(Length(travel)));
        const float sideGrip = corner.grip * Mix(worked, SIDE_GRIP_WHEN_SKIDDING, Square(traction.skid));
        Friction& across = frictions[2 * i + 1] = {corner.arm + toSideForces, corner.side};
        across.highest = sideGrip * chassis.sideGripShare * (1 - looseness) * STEP;
        across.lowest = -across.highest;

        const float sideSpeed = Dot(chassis.VelocityAt(across.arm), corner.side);
        const float scale = Chassis::IsFront(i) ? FRONT_SLIP_SCALE : REAR_SLIP_SCALE;
        if (across.highest > 0 && Length(travel) > PARKING_SPEED) {
            across.give = Length(Vec2(corner.rollingSpeed * scale, sideSpeed)) / across.highest;
        }
        corner.sideSlip =
            Sign(sideSpeed) * std::max(std::abs(sideSpeed) - CREEP * std::abs(corner.rollingSpeed) - 0.3f, 0.f);
    }

    for (size_t i = 0; i < pushes.size(); ++i) chassis.Push(frictions[2 * i].arm, pushes[i]);
    for (Friction& friction : frictions) friction.yield = chassis.Yield(friction.arm, friction.direction);
    Solve(chassis, frictions);
    return report;
}

}  // namespace vantrel
