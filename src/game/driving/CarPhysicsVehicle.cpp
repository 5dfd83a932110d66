/*
 * Runs a car on top of a `Vehicle`. `OnCreate` gathers the components of the node and keeps the
 * vehicle off; `StartUp` then waits for the loaders, fits the wheels, switches the vehicle on and
 * frees the body. After that the loader's events switch the vehicle off while the model changes,
 * and on again once its wheels are fitted. `OnFrame` copies speed, gear and rpm into `_stats`. The
 * remaining methods mostly forward to the vehicle's settings and inputs, which hold the state
 * themselves.
 */
#include "game/driving/CarPhysicsVehicle.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/assets/Mesh.h"
#include "game/car/catalogue/tune/CarTuneLoader.h"
#include "game/car/model/CarAudioLoader.h"
#include "game/car/model/CarMaterialLoader.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/CarModelLoader.h"
#include "game/car/model/decals/CarDecalLoader.h"
#include "game/car/model/parts/CarModelWheel.h"
#include "game/common/TransformParams.h"
#include "game/driving/drivetrain/CarNitro.h"
#include "game/driving/drivetrain/CarTransmissionControllerVehicle.h"
#include "game/driving/handling/CarTuneVehicle.h"
#include "game/driving/recovery/CarResetChecker.h"
#include "game/world/cameras/CarCameraSetup.h"
#include "kit/vehicle/DriverInput.h"
#include "kit/vehicle/Vehicle.h"
#include "kit/vehicle/effects/ScrapeSparks.h"
#include "kit/vehicle/effects/TireTraces.h"
#include "kit/vehicle/effects/VehicleSounds.h"

namespace vantrel {
namespace {

// M/s², used for the planning estimates and not for the simulation.
constexpr float PLANNING_GRAVITY = 9.8f;
// Keeps the cornering estimate above zero when slip outweighs friction.
constexpr float MIN_LATERAL_ACCELERATION = 0.5f;
constexpr Vec3 WHEEL_CENTER{0, -0.02f, 0};

// Degrees per second divided by 6 are turns per minute, as a turn has 360 degrees and a minute 60
// seconds: 100 rad/s gives about 955 rpm. A missing wheel gives 0.
float RpmOf(const Ref<SprungWheel>& wheel) {
    return wheel ? wheel->State().angularVelocity * RAD_TO_DEG / 6 : 0;
}

/// A left wheel is a right one turned round. The turn is moved down into its parts, so that both spin the same way.
void Straighten(CarModelWheel& wheel) {
    // The poses of all parts are taken before the wheel's node is turned and put back afterwards.
    // Taken later, they would already include the new rotation, and the parts would face the wrong
    // way.
    std::vector<std::pair<Ref<Node>, TransformParams>> parts;
    for (const Ref<Node>& holder : {wheel.dynamicTransform, wheel.staticTransform}) {
        for (const Ref<Node>& part : holder->Children()) parts.emplace_back(part, TransformParams(*part, false));
    }
    wheel.GetNode().SetLocalRotation({});
    for (const auto& [part, pose] : parts) pose.PasteTo(*part, false);
}

}  // namespace

REGISTER_TYPE(CarPhysicsVehicle);

void CarPhysicsVehicle::OnCreate() {
    _vehicleController = Get<Vehicle>();
    _vehicleAudio = Get<VehicleSounds>();
    // May be absent, so it is tested wherever it is used.
    _vehicleInput = Get<DriverInput>();
    _vehicleTireEffects = Get<TireTraces>();
    _vehicleVisualEffects = Get<ScrapeSparks>();
    _vehicleTransmission = Get<CarTransmissionControllerVehicle>();
    _vehicleTune = Get<CarTuneVehicle>();
    _modelLoader = Get<CarModelLoader>();
    _decalLoader = Get<CarDecalLoader>();
    _materialLoader = Get<CarMaterialLoader>();
    _tuneLoader = Get<CarTuneLoader>();
    _audioLoader = Get<CarAudioLoader>();
    _tune = Get<CarTune>();
    _checker = Get<CarResetChecker>();
    _nitro = Get<CarNitro>();
    _cameraSetup = Get<CarCameraSetup>();
    _rb = Get<RigidBody>();
    // There are no fitted wheels to run on until `StartUp` has the model.
    EnableVehicle(false);
}

void CarPhysicsVehicle::OnEnable() {
    // A new model and a spacers edit begin alike but end differently: the first may bring other
    // wheels, the second only shifts the present ones sideways.
    Listen(_modelLoader->onCarModelLoadStarted, &CarPhysicsVehicle::OnModelChangeStarted);
    Listen(_modelLoader->onCarModelLoadFinished, &CarPhysicsVehicle::OnModelLoadFinished);
    Listen(_modelLoader->onCarModelWheelsSpacersEditStarted, &CarPhysicsVehicle::OnModelChangeStarted);
    Listen(_modelLoader->onCarModelWheelsSpacersEditFinished, &CarPhysicsVehicle::OnSpacersEditFinished);
}

void CarPhysicsVehicle::OnStart() {
    Start(StartUp());
    BecomePlayerIfThereIsNone();
}

// Takes the place only while it is empty, so a second call changes nothing for a car that already
// has it.
void CarPhysicsVehicle::BecomePlayerIfThereIsNone() {
    if (!player && !isComputerCar) player = this;
}

Routine CarPhysicsVehicle::StartUp() {
    // Holds the body still over all the waits below, while no wheels carry it.
    SetKinematic(true);
    co_await _modelLoader->InstantiateConfig();
    // The car that this one replaces may have lasted to the end of its first frame.
    BecomePlayerIfThereIsNone();

    // The model has to sit on the car's node before `SetupWheels`, which reads the world positions
    // of its wheels.
    Node& model = GetModel()->GetNode();
    model.SetParent(GetNode(), Keep::Local);
    model.SetLocalPosition({});
    model.SetLocalRotation({});
    model.SetLocalScale(Vec3(1));

    co_await _decalLoader->InstantiateConfig();
    _tuneLoader->SetupConfig();
    // With audio switched off before this point, its configuration is not instantiated.
    if (_audioLoader->IsEnabled()) co_await _audioLoader->InstantiateConfig();

    SetupWheels();
    EnableVehicle(true);
    // `EnableVehicle` leaves the sounds alone, so they are set here.
    _vehicleAudio->SetEnabled(_audioLoader->IsEnabled());
    // The vehicle gets a frame with its fitted wheels while the body is still held.
    co_await NextFrame();

    SetKinematic(false);
    // Set before the event, so that listeners find the car initialized. From here on the loader's
    // events are acted upon.
    _isInitialized = true;
    onInitialized(*this);
}

void CarPhysicsVehicle::EnableVehicle(bool enable) {
    _vehicleController->SetEnabled(enable);
    // The driver's input comes back only if the last `EnableUserInput` asked for it. Input
    // switched off before a model change therefore stays off after it.
    if (_vehicleInput) _vehicleInput->SetEnabled(enable && _isUserInputWanted && !isComputerCar);
    _vehicleTireEffects->SetEnabled(enable);
    _vehicleVisualEffects->SetEnabled(enable);
}

void CarPhysicsVehicle::SetupWheels() {
    const auto& wheels = _vehicleController->wheels;
    const auto modelWheels = GetModel()->GetWheels();
    // Done before the wheels are placed: they get world positions, and moving their parent
    // afterwards would carry them along.
    wheels[0]->GetNode().Parent()->SetLocalPosition({});

    // Relies on each right wheel following its left one in the index order, and on the model
    // listing its wheels in the order of the vehicle.
    for (const size_t left : {Vehicle::FrontLeft, Vehicle::RearLeft}) {
        const size_t right = left + 1;
        // The left wheel's node tells whether the model has brought new wheels; the right one is
        // taken to have changed with it.
        if (wheels[left]->spinningNode != modelWheels[left]->dynamicTransform) {
            SetupWheels(*modelWheels[left], *modelWheels[right], *wheels[left], *wheels[right]);
        } else {
            // The pair is already bound, so radius and nodes stand and only the place is followed.
            for (const size_t i : {left, right}) wheels[i]->GetNode().SetPosition(modelWheels[i]->GetNode().Position());
        }
    }
}

void CarPhysicsVehicle::SetupWheels(CarModelWheel& leftModelWheel, CarModelWheel& rightModelWheel,
                                    SprungWheel& leftWheel, SprungWheel& rightWheel) {
    // Half the height of the left tyre's mesh serves both wheels of the axle: a mesh 0.66 high
    // gives a radius of 0.33.
    const float radius = leftModelWheel.tire->meshRenderer->mesh->LocalBounds().HalfSize().y;
    const auto bind = [radius](SprungWheel& wheel, const CarModelWheel& modelWheel) {
        wheel.spinningNode = modelWheel.dynamicTransform;
        wheel.caliperNode = modelWheel.staticTransform;
        wheel.SetShape(WHEEL_CENTER, radius);
        wheel.GetNode().SetPosition(wheel.spinningNode->Position());
    };
    bind(leftWheel, leftModelWheel);
    bind(rightWheel, rightModelWheel);
    // The right wheel is not turned round and needs no straightening.
    Straighten(leftModelWheel);
}

void CarPhysicsVehicle::OnModelChangeStarted() {
    // During the start the vehicle is still off, and `StartUp` does the fitting itself.
    if (_isInitialized) EnableVehicle(false);
}

void CarPhysicsVehicle::OnModelLoadFinished() {
    if (!_isInitialized) return;
    // The wheels are bound before the vehicle runs again, or it would go on turning the nodes of
    // the previous model.
    SetupWheels();
    EnableVehicle(true);
}

void CarPhysicsVehicle::OnSpacersEditFinished() {
    if (!_isInitialized) return;
    for (const Ref<SprungWheel>& wheel : _vehicleController->wheels) {
        if (!wheel->spinningNode) continue;
        Vec3 mount = wheel->GetNode().LocalPosition();
        // Only the sideways offset is taken over: a wheel moved out from 0.75 to 0.78 changes its
        // mount's x, while height and length stay. The value is measured in the car's space, so
        // the parent of the wheel nodes must share the car's x axis and origin.
        mount.x = GetNode().PointToLocal(wheel->spinningNode->Position()).x;
        wheel->GetNode().SetLocalPosition(mount);
    }
    EnableVehicle(true);
}

void CarPhysicsVehicle::OnFrame() {
    const float speed = _vehicleController->Speed();
    // Reversing counts as well, but flight does not: 20 m/s either way over 0.02 s adds 0.4.
    if (IsAnyWheelGrounded()) _stats.odometer.distanceUnits += std::abs(speed) * Time::Delta();
    _stats.speedometer = {speed, _vehicleController->settings.topSpeed};
    _stats.gear = _vehicleTransmission->GetGear();
    _stats.rpm = _vehicleTransmission->GetRPM();
    // A transmission that reports no maximum leaves the last good value, which `CarRevving`
    // measures the rpm against.
    if (const float maxRPM = _vehicleTransmission->GetMaxRPM(); maxRPM > 0) _stats.maxRPM = maxRPM;
}

void CarPhysicsVehicle::Reset(Vec3 position, Vec3 forward) {
    // Held before it is moved, so that the car stays at the new place until `ReleaseAfterReset`
    // lets go. A reset at height 10 holds it at 11.6.
    SetKinematic(true);
    SetPosition(position + UP * ResetHeight, true);
    SetForward(forward, true);
    onResetPosition(*this);
    // A reset that comes while an earlier one still holds the car counts its two steps afresh.
    _releasing.Stop();
    _releasing = Start(ReleaseAfterReset());
}

Routine CarPhysicsVehicle::ReleaseAfterReset() {
    co_await PhysicsStep();
    co_await PhysicsStep();
    SetKinematic(false);
}

// Asks the loader on every call, so that the answer follows a change of model. A caller that keeps
// the result may hold the old one.
Ref<CarModel> CarPhysicsVehicle::GetModel() const {
    return _modelLoader->loadedModel();
}

float CarPhysicsVehicle::GetMaxLateralAcceleration() const {
    const VehicleSettings& settings = _vehicleController->settings;
    // A friction of 1.5 with a slip of 4 gives 14.7 - 4 = 10.7. A friction of 0.4 with the same
    // slip would give -0.08 and is raised to 0.5.
    return std::max(settings.tireFriction * PLANNING_GRAVITY - settings.maxDriveSlip, MIN_LATERAL_ACCELERATION);
}

float CarPhysicsVehicle::GetMaxBrakeAcceleration() const {
    // Unlike the cornering estimate this has no lower bound. A friction of 1.5 with a slip of 2
    // gives 12.7.
    return _vehicleController->settings.tireFriction * PLANNING_GRAVITY - _vehicleController->settings.maxBrakeSlip;
}

float CarPhysicsVehicle::GetTireSlip() const {
    if (!_isInitialized) return 0;
    float sum = 0;
    for (const Ref<SprungWheel>& wheel : _vehicleController->wheels) {
        if (!wheel->State().IsOffRoad()) sum += wheel->State().CombinedSlip();
    }
    return sum;
}

void CarPhysicsVehicle::EnableUserInput(bool enable) {
    // Remembered for `EnableVehicle`, which applies it again after a model change.
    _isUserInputWanted = enable;
    if (_vehicleInput) _vehicleInput->SetEnabled(enable);
}

void CarPhysicsVehicle::EnableAudio(bool enable) {
    // The loader keeps the choice, so a call made before the start decides whether `StartUp` loads
    // the audio at all.
    _audioLoader->SetEnabled(enable);
    _vehicleAudio->SetEnabled(enable);
}

float CarPhysicsVehicle::GetAeroDrag() const {
    return _vehicleController->settings.aeroDrag;
}

void CarPhysicsVehicle::EnablePhysics(bool enable) {
    // Touches the simulation alone: effects, driver's input and the body's kinematic state stay as
    // they are.
    _vehicleController->SetEnabled(enable);
}

bool CarPhysicsVehicle::AreLeftWheelsGrounded() const {
    // Both wheels of the side must touch; one in the air gives false. The vehicle must have been
    // fetched by `OnCreate`.
    return GetFrontLeftWheel()->State().isGrounded && GetRearLeftWheel()->State().isGrounded;
}

bool CarPhysicsVehicle::AreRightWheelsGrounded() const {
    return GetFrontRightWheel()->State().isGrounded && GetRearRightWheel()->State().isGrounded;
}

int CarPhysicsVehicle::GetNumWheelsGrounded() const {
    return _vehicleController->GroundedWheelCount();
}

bool CarPhysicsVehicle::IsNeutralGearEnabled() const {
    return _vehicleTransmission->IsNeutralGearEnabled();
}

void CarPhysicsVehicle::EnableNeutralGear(bool enable) {
    _vehicleTransmission->EnableNeutralGear(enable);
}

float CarPhysicsVehicle::GetMaxSteerAngle() const {
    return _vehicleController->settings.maxSteerAngle;
}

float CarPhysicsVehicle::GetSteerInput() const {
    return _vehicleController->inputs.steering;
}

void CarPhysicsVehicle::SetSteerInput(float input) {
    // Stored as given, like the other inputs: nothing here clamps it to the range.
    _vehicleController->inputs.steering = input;
}

float CarPhysicsVehicle::GetGasInput() const {
    return _vehicleController->inputs.throttle;
}

void CarPhysicsVehicle::SetGasInput(float input) {
    _vehicleController->inputs.throttle = input;
}

float CarPhysicsVehicle::GetBrakeInput() const {
    return _vehicleController->inputs.brake;
}

void CarPhysicsVehicle::SetBrakeInput(float input) {
    _vehicleController->inputs.brake = input;
}

float CarPhysicsVehicle::GetHandbrakeInput() const {
    return _vehicleController->inputs.handbrake;
}

void CarPhysicsVehicle::SetHandrakeInput(float input) {
    _vehicleController->inputs.handbrake = input;
}

float CarPhysicsVehicle::GetFrontLeftWheelRPM() const {
    return RpmOf(GetFrontLeftWheel());
}

float CarPhysicsVehicle::GetFrontRightWheelRPM() const {
    return RpmOf(GetFrontRightWheel());
}

float CarPhysicsVehicle::GetRearLeftWheelRPM() const {
    return RpmOf(GetRearLeftWheel());
}

float CarPhysicsVehicle::GetRearRightWheelRPM() const {
    return RpmOf(GetRearRightWheel());
}

bool CarPhysicsVehicle::IsEstabilityControlEnabled() const {
    // This switch lives in the tune, while those for traction control and ABS live in the
    // vehicle's settings.
    return _vehicleTune->enableStabilityControl;
}

void CarPhysicsVehicle::EnableEstabilityControl(bool enable) {
    _vehicleTune->enableStabilityControl = enable;
}

bool CarPhysicsVehicle::IsEstabilityControlInActiveOperation() const {
    return _vehicleTune->IsESPActing();
}

bool CarPhysicsVehicle::IsTractionControlEnabled() const {
    return _vehicleController->settings.hasTractionControl;
}

void CarPhysicsVehicle::EnableTractionControl(bool enable) {
    _vehicleController->settings.hasTractionControl = enable;
}

bool CarPhysicsVehicle::IsTractionControlInActiveOperation() const {
    return _vehicleController->IsTractionControlActing();
}

bool CarPhysicsVehicle::IsABSEnabled() const {
    return _vehicleController->settings.hasBrakeAssist;
}

void CarPhysicsVehicle::EnableABS(bool enable) {
    // The vehicle's brake assist is what the rest of the game knows as ABS.
    _vehicleController->settings.hasBrakeAssist = enable;
}

bool CarPhysicsVehicle::IsABSInActiveOperation() const {
    return _vehicleController->IsBrakeAssistActing();
}

Ref<SprungWheel> CarPhysicsVehicle::GetFrontLeftWheel() const {
    // Null before `OnCreate` has fetched the vehicle, which `RpmOf` turns into 0.
    return _vehicleController ? _vehicleController->wheels[Vehicle::FrontLeft] : nullptr;
}

Ref<SprungWheel> CarPhysicsVehicle::GetFrontRightWheel() const {
    return _vehicleController ? _vehicleController->wheels[Vehicle::FrontRight] : nullptr;
}

Ref<SprungWheel> CarPhysicsVehicle::GetRearLeftWheel() const {
    return _vehicleController ? _vehicleController->wheels[Vehicle::RearLeft] : nullptr;
}

Ref<SprungWheel> CarPhysicsVehicle::GetRearRightWheel() const {
    return _vehicleController ? _vehicleController->wheels[Vehicle::RearRight] : nullptr;
}

}  // namespace vantrel
