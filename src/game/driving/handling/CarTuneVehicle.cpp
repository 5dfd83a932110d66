/*
 * Translates a car's tune into the settings of its vehicle controller, once in `Setup` and then in
 * part on each frame. Until `Setup` has run with a config, `OnFrame` does nothing. A frame
 * measures the slide, refreshes tyres and drag, and then gives one of three assists the last word:
 * for a computer driver, a drifting player or a gripping one. Whatever `AssistDrift` changes has
 * to be written back by `AssistGrip` or `UpdateTires`, or it would outlast the drift.
 */
#include "game/driving/handling/CarTuneVehicle.h"

#include "engine/physics/RigidBody.h"
#include "game/car/catalogue/tune/CarTuneLoader.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/parts/CarModelBodywork.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/handling/CarDrafting.h"
#include "kit/vehicle/Vehicle.h"

namespace vantrel {
namespace {

using WheelDrive = CarConfigTuneWheelDriveEnum;

constexpr float MIN_SUSPENSION_DISTANCE = 0.02f;
constexpr float MIN_DAMPER = 500;
constexpr float STANDING_SPEED = 0.05f;
constexpr float NEAR_DRAFTING_DISTANCE = 10;

/// Low pressure grips at low speed, and high pressure at high speed.
float AxleFriction(float grip, float pressure, float speedKMH) {
    // With a grip of 1, pressure 0 goes from 1 at rest to 0.5 at 300 km/h, and pressure 1 from 0.5
    // to 1. At 150 km/h both give 0.75.
    const float slow = grip * (1 - 0.5f * Saturate(pressure)), fast = grip * 0.5f * (1 + Saturate(pressure));
    return Lerp(slow, fast, std::abs(speedKMH) / 300);
}

}  // namespace

REGISTER_TYPE(CarTuneVehicle);

void CarTuneVehicle::Describe(Fields& fields) {
    fields("handlingBiasMult", handlingBiasMult);
    fields("enableStabilityControl", enableStabilityControl);
    fields("stabilityControl", stabilityControl);
}

void CarTuneVehicle::OnCreate() {
    _car = Get<CarPhysics>();
    _rb = Get<RigidBody>();
    _vehicleController = Get<Vehicle>();
    _drafting = Get<CarDrafting>();
}

void CarTuneVehicle::Setup() {
    if (!config) return;
    const CarModel& model = *_car->GetModel();
    const CarModelBodywork& bodywork = *model.bodywork;

    // The mass comes first, because `SetupAxle` reads it back to size the springs and dampers.
    _rb->SetMass(config->chassis.weightKG);
    // On the centre line even when the axles differ in width, or the car would pull to one side.
    const float middle = (bodywork.frontWheelsPosition.offsetZ + bodywork.rearWheelsPosition.offsetZ) / 2;
    _vehicleController->centerOfMass->SetLocalPosition({0, bodywork.centerOfMassHeight, middle});

    VehicleSettings& settings = _vehicleController->settings;
    settings.topSpeed = CarTuneLoader::CalcMaxSpeed(*config, model.GetMaxWheelRadiusUnits()).units();
    settings.topReverseSpeed = CarTuneLoader::CalcMaxReverseSpeed(*config, model.GetMaxWheelRadiusUnits()).units();
    settings.antiRoll = config->suspension.stabilizer;
    settings.forceCurveShape = 0.9999f;
    settings.driveBalance = 0.5f;

    SetupAerodynamics();
    SetupBrakesAndAids();
    SetupWheelsDrive(config->wheelDrive);
    SetupAxle(bodywork, true, config->suspension.stiffnessFront, config->suspension.distanceFront);
    SetupAxle(bodywork, false, config->suspension.stiffnessRear, config->suspension.distanceRear);
    _initialized = true;
}

void CarTuneVehicle::SetupAerodynamics() {
    const CarConfigTuneAerodynamic& aero = config->aerodynamic;
    VehicleSettings& settings = _vehicleController->settings;
    // `_maxAeroDrag` keeps the full value, because `UpdateDrag` moves `aeroDrag` itself. A
    // resistance and a power balance of 0.5 give 1.4 + 0.28 + 0.07 = 1.75.
    settings.aeroDrag = _maxAeroDrag = 1.4f + 0.56f * Saturate(aero.maxResistance) + 0.14f * aero.powerBalance;
    settings.downforce = 2 * Saturate(aero.powerBalance * aero.maxDownforce);
    settings.aeroBalance = aero.frontRearBalance;
}

void CarTuneVehicle::SetupBrakesAndAids() {
    VehicleSettings& settings = _vehicleController->settings;
    settings.brakeBalance = config->brake.balance;
    settings.maxBrakeSlip = 2;
    settings.brakeForce = Lerp(1000.f, 10000.f, config->brake.power);
    settings.brakeForceToMaxSlip = 0.2f * settings.brakeForce;
    settings.tractionControlRatio = config->drivingAid.tractionControlRatio;
    settings.brakeAssistRatio = config->drivingAid.brakeAssistRatio;
    settings.handlingBias = config->drivingAid.handlingBias;
}

void CarTuneVehicle::SetupWheelsDrive(WheelDrive wheelDrive) {
    const auto& wheels = _vehicleController->wheels;
    // Both axles are written on every call, so a later call fully replaces an earlier one.
    wheels[Vehicle::FrontLeft]->isDriven = wheels[Vehicle::FrontRight]->isDriven =
        wheelDrive != WheelDrive::RearWheelDrive;
    wheels[Vehicle::RearLeft]->isDriven = wheels[Vehicle::RearRight]->isDriven =
        wheelDrive != WheelDrive::FrontWheelDrive;
}

void CarTuneVehicle::SetupAxle(const CarModelBodywork& bodywork, bool isFront, float stiffness, float distance) {
    // The spring rate divides by the travel, so the floor keeps a travel of zero from making it
    // infinite.
    const float travel = std::max(Lerp(bodywork.minSuspensionDistance, bodywork.maxSuspensionDistance, distance),
                                  MIN_SUSPENSION_DISTANCE);
    // The car's weight takes up half of the travel.
    const float spring = _rb->Mass() / 4 * 2 * Physics::GRAVITY / travel;
    // For 1200 kg and 0.2 m of travel the spring is 300 * 2 * 9.81 / 0.2 = 29430, which carries
    // the wheel's 2943 N at 0.1 m. A stiffness of 0.5 then gives a damper of 0.1125 times that,
    // about 3311, within the limits of 500 and 9600.
    const float damper = Clamp(spring * Lerp(0.025f, 0.2f, stiffness), MIN_DAMPER, 8 * _rb->Mass());

    const size_t left = isFront ? Vehicle::FrontLeft : Vehicle::RearLeft;
    // Counts on each right wheel coming straight after its left one.
    for (const size_t index : {left, left + 1}) {
        SprungWheel& wheel = *_vehicleController->wheels[index];
        wheel.suspensionDistance = travel;
        wheel.spring = spring;
        wheel.damper = damper;
    }
}

void CarTuneVehicle::OnFrame() {
    if (!_initialized) return;
    const float speedKMH = _car->GetStats().speedometer.speedKMH();
    const VehicleInputs& inputs = _vehicleController->inputs;
    VehicleSettings& settings = _vehicleController->settings;

    // Trails the steering by at most 0.5 a second, so full lock from the centre takes two seconds
    // to arrive in full.
    _steeringInertia = MoveTowards(_steeringInertia, inputs.steering, 0.5f * Time::Delta());
    settings.rollingResistance = inputs.throttle != 0 && inputs.brake == 0 ? 0 : 0.05f;
    settings.brakeAssistRatio = 0.9f;
    UpdateTires(speedKMH);
    UpdateDrag();

    const float stability = enableStabilityControl && !_driftState.IsDriftingAfterDonut() ? stabilityControl : 0;
    _isESPActing = stability > 0 && std::abs(_driftAngle) > 1;
    const Vec3 travel = Length(_rb->Velocity()) > STANDING_SPEED ? _rb->Velocity() : Vec3();
    // The sign of the speed swaps nose for tail in reverse, so backing up in a straight line reads
    // 0 and not 180 degrees.
    _driftAngle = SignedAngle(travel, _rb->Rotation() * FORWARD * Sign(speedKMH), UP);
    if (!_car->IsPlayer()) return AssistComputer();

    // The reading is filled by position, so the order must match its fields. Updating before the
    // test below lets the assist follow this frame's state.
    _driftState.Update({speedKMH, inputs.throttle, std::max(inputs.brake, inputs.handbrake), inputs.steering,
                        _steeringInertia, _driftAngle},
                       Time::Delta());
    if (IsDrifting()) {
        AssistDrift(speedKMH);
    } else {
        AssistGrip(speedKMH, Saturate(stability));
    }
    // Comes after the assists, which both set this ratio, so that a car in the air gets no
    // steering help.
    if (!_car->IsAnyWheelGrounded()) settings.steeringAssistRatio = 0;
}

void CarTuneVehicle::UpdateTires(float speedKMH) {
    VehicleSettings& settings = _vehicleController->settings;
    const float front = AxleFriction(config->tire.tireGrip, config->tire.tirePressureFront, speedKMH);
    const float rear = AxleFriction(config->tire.tireGrip, config->tire.tirePressureRear, speedKMH);
    settings.tireFriction = Lerp(0.5f, 3.f, (front + rear) / 2);
    // Front 0.6 against rear 0.4 gives a balance of 0.54. With no friction on either axle the
    // share would divide by zero, so the middle is used.
    settings.tireFrictionBalance = front + rear > 0 ? Lerp(0.3f, 0.7f, front / (front + rear)) : 0.5f;

    settings.maxDriveSlip = Lerp(12.f, 6.f, settings.hasTractionControl ? config->drivingAid.tractionControlRatio : 0);
    settings.driveForceToMaxSlip = 3000;
}

void CarTuneVehicle::UpdateDrag() {
    float target = _maxAeroDrag;
    if (_drafting->isDrafting()) {
        const float remoteness =
            InverseLerp(NEAR_DRAFTING_DISTANCE, _drafting->maxDraftingDistance, _drafting->draftingDistance());
        target *= Mix(0.3f, 0.1f, remoteness);
    }
    float& drag = _vehicleController->settings.aeroDrag;
    // Moves by at most 2 a second, so a slipstream comes and goes gradually; a change of 1 takes
    // half a second.
    drag = MoveTowards(drag, target, 2 * Time::Delta());
}

void CarTuneVehicle::AssistComputer() {
    const VehicleInputs& inputs = _vehicleController->inputs;
    VehicleSettings& settings = _vehicleController->settings;
    const float steer = std::min(std::abs(inputs.steering), 1.f);

    // Driving the front wheels helps to pull a sliding car straight. The tune's own drive returns
    // once the angle is back within 5 degrees.
    SetupWheelsDrive(std::abs(_driftAngle) > 5 ? WheelDrive::FrontWheelDrive : config->wheelDrive);
    settings.tractionControlRatio = 0.9f;
    settings.centerOfMassPosition = inputs.brake > 0 ? 0.3f : 0.5f;
    settings.tireFriction = 2 + steer;
    settings.handlingBias = 0.1f + 0.8f * steer;
    settings.steeringAssistRatio = 0.95f;
    if (std::abs(_driftAngle) > 2) _rb->SetAngularVelocity(_rb->AngularVelocity() * 0.95f);
}

void CarTuneVehicle::AssistDrift(float speedKMH) {
    VehicleSettings& settings = _vehicleController->settings;
    settings.tractionControlRatio = 0;
    settings.steeringAssistRatio = 0.8f;
    settings.offRoadCapability = 1;
    settings.maxDriveSlip = 13;
    settings.centerOfMassPosition = 0.6f;
    settings.handlingBias = Lerp(0.7f, 0.53f, speedKMH / 40);

    // A fresh counter-steer calms the car. Held for long, it swings it over to the other side.
    const float steer = _vehicleController->inputs.steering;
    if (steer * _driftAngle < 0) {
        // The test above rules out zero steering, so the division holds. At 40 km/h with steering
        // 0.8, no inertia gives a weight of 0.5 and a bias of 0.27. Inertia 0.8 gives the full
        // 0.53, and inertia still at -0.8 gives 0.01.
        settings.handlingBias = Lerp(0.01f, settings.handlingBias, (steer + _steeringInertia) / (2 * steer));
    }
    // `AssistGrip` undoes both of these changes, so the two blocks have to stay a pair.
    if (config->wheelDrive == WheelDrive::AllWheelDrive) {
        SetupWheelsDrive(WheelDrive::RearWheelDrive);
        settings.driveBalance = 0.2f;
    }
}

void CarTuneVehicle::AssistGrip(float speedKMH, float stability) {
    VehicleSettings& settings = _vehicleController->settings;
    settings.centerOfMassPosition = 0.5f;
    settings.offRoadCapability = 0;
    settings.tractionControlRatio = Mix(0.9f, 1.f, stability);
    settings.steeringAssistRatio = Mix(0.8f, 0.95f, stability);
    // A tune bias of 0.6, a multiplier of 1.5 and an inertia of 0.5 give 0.6 * 1.25 = 0.75, which
    // full stability halves to 0.375.
    const float bias =
        Saturate(config->drivingAid.handlingBias * Lerp(1.f, handlingBiasMult, std::abs(_steeringInertia)));
    settings.handlingBias = bias * Mix(1.f, 0.5f, stability);
    if (config->wheelDrive == WheelDrive::AllWheelDrive) {
        SetupWheelsDrive(WheelDrive::AllWheelDrive);
        settings.driveBalance = 0.5f;
    }

    // Braking from high speed plants the car, until the driver has kept steering one way for a moment.
    const VehicleInputs& inputs = _vehicleController->inputs;
    float& insistence = _steerAndBrakeInputInertia;
    // Centred or reversed steering makes the product zero or less, and the build-up starts over.
    if (inputs.brake <= 0 || inputs.steering * insistence <= 0) insistence = 0;
    if (inputs.brake <= 0) return;
    insistence = MoveTowards(insistence, inputs.steering, 1.5f * Time::Delta());

    // At 150 km/h with an insistence of 0.5 this is 0.25, which takes the centre of mass from 0.5
    // to 0.45. The lines below blend from the values set above and so must follow them.
    const float planted = InverseLerp(100, 200, std::abs(speedKMH)) * (1 - std::abs(insistence));
    settings.handlingBias = Lerp(settings.handlingBias, 0.05f, planted);
    settings.tractionControlRatio = Lerp(settings.tractionControlRatio, 1.f, planted);
    settings.centerOfMassPosition = Lerp(settings.centerOfMassPosition, 0.3f, planted);
}

}  // namespace vantrel
