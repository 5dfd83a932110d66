#include "kit/vehicle/dynamics/SlideAssist.h"

#include "kit/vehicle/VehicleSettings.h"
#include "kit/vehicle/dynamics/Chassis.h"

namespace vantrel {
namespace {

constexpr float STEP = Chassis::STEP;
constexpr float KMH = 1 / 3.6f;

/// The angles that full steering settles at. The first two are for each unit of handling bias.
constexpr float POWER_SLIDE_ANGLE = 78, BRAKE_SLIDE_ANGLE = 60, HANDBRAKE_SLIDE_ANGLE = 55;
/// The share of the way to that angle that is covered in a second, while the slide widens and while it closes.
constexpr float WIDENING_RATE = 2.6f, CLOSING_RATE = 1.f, CATCHING_RATE = 2.8f;
constexpr float HALF_TURN_RATE = 200;  ///< Degrees a second.
constexpr float MAX_YAW_RATE = 125;
/// The share of the tyres' grip that a slide at right angles costs in speed, with and without throttle.
constexpr float DRIVEN_SCRUB = 0.24f, COASTING_SCRUB = 0.55f;

}  // namespace

void SlideAssist::Observe(const Chassis& chassis, const VehicleSettings& settings, const VehicleInputs& inputs) {
    _travel = ProjectOnPlane(chassis.velocity, chassis.groundNormal);
    _speed = Length(_travel);
    const float forwardSpeed = Dot(_travel, chassis.forward), sideSpeed = Dot(_travel, chassis.right);
    const float tailSideSpeed = sideSpeed - Dot(chassis.spin, chassis.up) * chassis.wheelbase / 2;
    _angle = _speed > 0.5f ? std::atan2(-sideSpeed, forwardSpeed) * RAD_TO_DEG : 0;
    _tailAngle = std::atan2(-tailSideSpeed, std::abs(forwardSpeed) + 0.5f) * RAD_TO_DEG;

    UpdateCommitment(inputs, settings.driveForce * 4 / std::max(chassis.grip, 1.f));
    UpdateSpin(chassis, inputs);

    const float steering = std::abs(inputs.steering);
    const float bias = Saturate(settings.handlingBias);
    const float sliding = SmoothStep(4, 13, std::abs(_tailAngle));
    const float engaged = std::max(sliding, steering * SmoothStep(0.3f, 1, std::abs(_commitment)));
    const float power = InverseLerp(0.5f, 0.6f, settings.centerOfMassPosition) * engaged;
    const float brake = inputs.brake * InverseLerp(0.3f, 0.5f, settings.centerOfMassPosition) *
                        InverseLerp(0.97f, 0.8f, settings.SteeringAssist()) * InverseLerp(20 * KMH, 35 * KMH, _speed) *
                        std::max(steering, sliding);
    const float handbrake = inputs.handbrake * InverseLerp(8 * KMH, 20 * KMH, _speed) * std::max(steering, sliding);

    // A slide that is under way is not dropped between the brake and the throttle.
    const float lingering = std::min(_looseness, sliding) * 0.97f;
    const float isForwards = 1 - SmoothStep(95, 120, std::abs(_angle));
    float wanted = std::max({power, brake, handbrake, lingering}) * isForwards * InverseLerp(2, 4.5f, _speed);
    if (_spinDirection != 0) wanted = 1;
    if (settings.SteeringAssist() == 0) wanted = 0;
    _looseness = MoveTowards(_looseness, wanted, (wanted > _looseness ? 7 : 4) * STEP);

    const float pushed = Mix(0.55f, 1.f, Saturate(inputs.throttle));
    const float reach = std::max({power * POWER_SLIDE_ANGLE * bias * pushed, brake * BRAKE_SLIDE_ANGLE * bias,
                                  handbrake * HANDBRAKE_SLIDE_ANGLE, lingering * BRAKE_SLIDE_ANGLE * bias * 0.7f});
    const float target = inputs.steering * reach * Mix(1.f, 0.68f, InverseLerp(110 * KMH, 240 * KMH, _speed));
    const float against = Saturate(-inputs.steering * Sign(_angle)) * sliding;
    const bool isWidening = (target - _angle) * Sign(_angle) > 0 || sliding < 0.5f;
    const float closingRate = Mix(CLOSING_RATE * Mix(1.6f, 1.f, Saturate(inputs.throttle)), CATCHING_RATE, against);
    _angleRate = (target - _angle) * (isWidening ? WIDENING_RATE : closingRate);
    // The last few degrees would take for ever.
    if (!isWidening && target * _angle <= 0)
        _angleRate -= Clamp(_angle * 3, -12, 12) * InverseLerp(28, 15, std::abs(_angle));

    const float skid = Sign(_tailAngle) * std::max(std::abs(_tailAngle) - 3, 0.f);
    _counterSteer = -skid * settings.SteeringAssist() * InverseLerp(2, 5, forwardSpeed);
}

void SlideAssist::UpdateCommitment(const VehicleInputs& inputs, float powerToGrip) {
    const bool isInsisting = std::abs(inputs.steering) > 0.6f && inputs.throttle > 0.5f;
    if (!isInsisting || inputs.steering * _commitment < 0) {
        _commitment = MoveTowards(_commitment, 0, 8 * STEP);
    } else if (inputs.steering * _tailAngle > -10) {
        // From a standstill the tail takes longer to come round, unless the engine overwhelms it.
        const float readiness = std::max(InverseLerp(15 * KMH, 40 * KMH, _speed), InverseLerp(1, 2, powerToGrip));
        _commitment = MoveTowards(_commitment, Sign(inputs.steering), Mix(0.6f, 1.7f, readiness) * STEP);
    }
}

void SlideAssist::UpdateSpin(const Chassis& chassis, const VehicleInputs& inputs) {
    const bool isReversing = std::abs(_angle) > 135;
    const bool isHandbrakeTurn = inputs.handbrake > 0.5f && inputs.throttle <= 0;
    const bool isAsked = (isHandbrakeTurn || (chassis.ForwardSpeed() < 0 && inputs.brake > 0.5f)) &&
                         std::abs(inputs.steering) > 0.5f && chassis.groundedCount > 0;
    // Past its middle a turn out of reverse finishes by itself, as the pedal has become the throttle by then.
    const bool isFinishing = _spinGoal == 0 && std::abs(_angle) < 110 && _angle * _spinDirection < -12;

    if ((!isAsked && !isFinishing) || _speed < 1) {
        _spinDirection = 0;
    } else if (_spinDirection == 0 && _speed > 28 * KMH && (isReversing || std::abs(_angle) < 90)) {
        _spinDirection = isReversing ? -Sign(inputs.steering) : Sign(inputs.steering);
        _spinGoal = isReversing ? 0 : 180;
    }
}

void SlideAssist::Apply(Chassis& chassis, const VehicleSettings& settings, const VehicleInputs& inputs) const {
    if (chassis.groundedCount == 0 || _speed < 1) return;
    ApplySlideForces(chassis, inputs);

    const Vec3 normal = chassis.groundNormal;
    const float pathRate = SignedAngle(_travel, ProjectOnPlane(chassis.velocity, normal), normal) / STEP;
    const float yawRate = Dot(chassis.spin, normal) * RAD_TO_DEG;

    float slideRate = Clamp(pathRate + _angleRate, -MAX_YAW_RATE, MAX_YAW_RATE);
    if (_spinDirection != 0) {
        const float remaining = Wrap((_spinGoal - _angle) * _spinDirection + 60, 360) - 60;
        const float fastest = HALF_TURN_RATE * Mix(1.f, 0.5f, InverseLerp(110 * KMH, 200 * KMH, _speed));
        // It begins gently, so that a short pull on the handbrake is still the start of an ordinary slide.
        const float momentum = Mix(0.55f, 1.f, InverseLerp(15, 45, std::abs(_angle)));
        slideRate = _spinDirection * std::min(remaining * 5, fastest * momentum);
    }
    const float wantedRate = Mix(SteadiedYawRate(yawRate, pathRate, settings), slideRate, _looseness);

    // No more than tyres could do, so that a crash still throws the car about.
    const float strongest =
        settings.SteeringAssist() * chassis.grip / chassis.mass * Mix(22.f, 48.f, _looseness) * STEP;
    chassis.spin += normal * (Clamp((wantedRate - yawRate) * 0.4f, -strongest, strongest) * DEG_TO_RAD);
}

void SlideAssist::ApplySlideForces(Chassis& chassis, const VehicleInputs& inputs) const {
    const Vec3 along = _travel / _speed, across = Cross(chassis.groundNormal, along);
    const float angle = _angle * DEG_TO_RAD;

    const float bite = _angle / Length(Vec2(_angle, 16)) * (1 - SmoothStep(60, 100, std::abs(_angle)));
    const float cornering = _spinDirection != 0 ? 0.25f * bite : 0.68f * bite + 0.32f * inputs.steering;
    const float tightest = chassis.mass * _speed * MAX_YAW_RATE * DEG_TO_RAD * 0.7f;
    const float sideForce = Clamp(chassis.grip * cornering, -tightest, tightest);

    // At a crawl the scrub is what keeps a doughnut from opening up.
    const float drivenScrub = Mix(0.42f, DRIVEN_SCRUB, InverseLerp(35 * KMH, 70 * KMH, _speed));
    const float scrub = Mix(COASTING_SCRUB, drivenScrub * InverseLerp(2, 7, _speed), Saturate(inputs.throttle));
    const float dragForce = std::min(chassis.grip * scrub * std::abs(std::sin(angle)), chassis.mass * _speed / STEP);

    chassis.Push(chassis.up * -chassis.RollLever(), (across * sideForce - along * dragForce) * (_looseness * STEP));
}

float SlideAssist::SteadiedYawRate(float yawRate, float pathRate, const VehicleSettings& settings) const {
    if (std::abs(_angle) > 90) return yawRate;
    const float allowedAngle = Mix(12.f, 2.5f, settings.SteeringAssist()) * Mix(2.f, 1.f, settings.TractionControl());
    const float side = Sign(_tailAngle);
    const float fastest = pathRate * side + 5 * (allowedAngle - std::abs(_tailAngle));
    return Mix(yawRate, side * std::min(yawRate * side, fastest), InverseLerp(5, 9, _speed));
}

}  // namespace vantrel
