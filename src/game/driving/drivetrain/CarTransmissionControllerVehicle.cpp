/*
 * Simulates engine speed and an automatic gearbox, and turns them into the drive force of the
 * `Vehicle`. A finished tune supplies the power curve and gears; until then OnFrame does nothing.
 * Each later frame runs one of three modes: against the limiter, free in neutral or during a
 * shift, or in gear. The mode moves `_rpm`, which OnFrame then clamps and passes to the sounds.
 * Shifts are timed from `_lastShiftingTime`, so any call to Shift also opens the drive for a
 * while.
 */
#include "game/driving/drivetrain/CarTransmissionControllerVehicle.h"

#include "game/car/catalogue/entries/CarDataEngine.h"
#include "game/car/catalogue/tune/CarTuneLoader.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/drivetrain/CarNitro.h"
#include "game/driving/handling/CarTune.h"
#include "kit/touch_controls/VirtualInput.h"
#include "kit/vehicle/Vehicle.h"
#include "kit/vehicle/effects/VehicleSounds.h"

namespace vantrel {
namespace {

constexpr float NEWTONS_PER_HORSEPOWER = 22;
constexpr float FULL_THROTTLE = 0.9f;
constexpr float KICK_DOWN_RPM = 2000;

/// Shares of the greatest rpm.
constexpr float IDLE = 0.1f, LAUNCH_END = 0.5f, SHIFT_DOWN = 0.7f, SHIFT_UP = 0.9f, LIMITER_RELEASE = 0.92f;

}  // namespace

REGISTER_TYPE(CarTransmissionControllerVehicle);

void CarTransmissionControllerVehicle::OnCreate() {
    _car = Get<CarPhysics>();
    _nitro = Get<CarNitro>();
    _controller = Get<Vehicle>();
    _audio = Get<VehicleSounds>();
    // The engine speed is worked out here and handed over in OnFrame through SetEngine.
    _audio->simulatesEngine = false;
}

void CarTransmissionControllerVehicle::OnEnable() {
    Listen(CarTuneLoader::onCarTuneSetupFinished, &CarTransmissionControllerVehicle::OnCarSetupFinished);
}

void CarTransmissionControllerVehicle::OnCarSetupFinished(CarTune& carTune) {
    // The event is shared by all cars.
    if (carTune.GetCar() != _car || !carTune.config) return;
    const CarConfigTune& tune = *carTune.config;
    const std::shared_ptr<CarDataEngine> engine = CarTuneLoader::GetEngine(tune);
    // Leaves before anything is changed, so an earlier tune stays in force, or the car stays
    // uninitialized.
    if (!engine) return Log::Error("{}: the catalogue has no engine \"{}\"", Path(), tune.engine.ident);

    _isAllWheelDrive = tune.wheelDrive == CarConfigTuneWheelDriveEnum::AllWheelDrive;
    // OnFrame updates the factor only for all-wheel drive, so a value from an earlier tune would
    // otherwise linger.
    _maxDriveForceFactor = 1;
    const auto maxRPM = static_cast<float>(tune.engine.maxRPM);
    powerCurve = CarPowerCurve(maxRPM, engine->CreateTorqueCurve(tune.engine.torque, maxRPM));

    const CarConfigTuneTransmission& gears = tune.transmission;
    gearbox = CarGearbox::Create(gears.numGears, gears.gearRatios, gears.reverseRatio, gears.finalDriveRatio);
    // EngineRPMAt indexes the ratios by gear. A car in sixth that gets a five-speed box must drop
    // to fifth.
    _currentGear = std::min(_currentGear, gearbox.GearCount());
    _shiftingDuration = gears.shiftingDuration;
    _initialized = true;
}

void CarTransmissionControllerVehicle::OnFrame() {
    if (!_initialized) return;

    // The force is for each wheel, and four of them share what two would get.
    if (_isAllWheelDrive) _maxDriveForceFactor = Lerp(0.5f, 0.4f, _car->GetStats().speedometer.speedKMH() / 150);

    const float maxRPM = GetMaxRPM();
    // Power sets how fast the engine revs, up to a cap. At 7000 rpm maximum, 200 hp gives 6000 rpm
    // a second, and from about 467 hp the cap of 14000 applies.
    const float step = std::min(2 * maxRPM, 30 * powerCurve.GetMaxPower().HP()) * Time::Delta();
    const bool isDisengaged = _neutralGearEnabled || IsShifting();
    // The flag makes the event fire once for each cut. At 7000 rpm maximum it clears below 6440.
    if (!_revCutout && IsClose(_rpm, maxRPM)) {
        _revCutout = true;
        onRevCutout(*this);
    }

    if (_revCutout) {
        RunAgainstLimiter(step);
    } else if (isDisengaged) {
        RunFree(step);
    } else {
        RunInGear(step);
    }
    // `isDisengaged` was read before the mode ran, so a shift begun in this frame shows as 0 from
    // the next one.
    _showGear = isDisengaged ? 0 : EngagedGear();
    _rpm = Clamp(_rpm, IDLE * maxRPM, maxRPM);

    if (_audio->IsEnabled()) _audio->SetEngine(_rpm, _showGear);
    if (_car->IsPlayer() && VirtualInput::WasPressed(Key::N)) _neutralGearEnabled = !_neutralGearEnabled;
}

void CarTransmissionControllerVehicle::RunAgainstLimiter(float step) {
    _rpm = MoveTowards(_rpm, 0, step);
    if (_rpm < LIMITER_RELEASE * GetMaxRPM()) _revCutout = false;
}

void CarTransmissionControllerVehicle::RunFree(float step) {
    // During a shift the target is 0, so the revs fall until the shift ends or the idle floor in
    // OnFrame stops them. In neutral they follow the pedal, in either direction.
    const float target = _neutralGearEnabled ? std::abs(_controller->inputs.throttle) * GetMaxRPM() : 0;
    _rpm = MoveTowards(_rpm, target, target < _rpm ? 0.7f * step : step);
    _controller->settings.driveForce = 0;
}

void CarTransmissionControllerVehicle::RunInGear(float step) {
    const float throttle = _controller->inputs.throttle, wheelsRPM = CalcWheelsRPM();
    // Direction changes only once the wheels already turn the way the throttle asks. Reverse
    // throttle while rolling forwards therefore keeps the forward gear.
    if (throttle > 0 && wheelsRPM > 0) ShiftDrive();
    if (throttle < 0 && wheelsRPM < 0) ShiftReverse();

    const float coupledRPM = EngineRPMAt(wheelsRPM, EngagedGear());
    const bool isLaunching = (_reverse || _currentGear == 1) && std::abs(throttle) > FULL_THROTTLE;
    // The slip fades as the car gathers speed. At 7000 rpm maximum, wheels that match 1750 rpm
    // give 0.5 and a target of 4375; at 3500 the engine is fully coupled.
    _clutch = isLaunching ? InverseLerp(LAUNCH_END * GetMaxRPM(), 0, coupledRPM) : 0;
    _rpm = MoveTowards(_rpm, Mix(coupledRPM, GetMaxRPM(), _clutch), step);
    if (!_reverse) ChooseGear(throttle, wheelsRPM);

    const float extraTorque = _nitro->IsNitroEnabled() ? _nitro->GetNitroTorque() : 0;
    _controller->settings.driveForce =
        _maxDriveForceFactor * NEWTONS_PER_HORSEPOWER * powerCurve.GetPower(_rpm, extraTorque).HP();
}

void CarTransmissionControllerVehicle::ChooseGear(float throttle, float wheelsRPM) {
    // Shifts are judged by wheel speed, not `_rpm`, so an engine running ahead during a launch
    // does not cause an upshift.
    const float coupledRPM = EngineRPMAt(wheelsRPM, _currentGear);
    const bool hasLowerGear = _currentGear > 1;
    if (throttle > FULL_THROTTLE && coupledRPM < KICK_DOWN_RPM && hasLowerGear && Time::Now() - _lastShiftingTime > 1) {
        ShiftDown();
    } else if (throttle > 0 && coupledRPM > SHIFT_UP * GetMaxRPM()) {
        // Upshifts come above 90%, while easing off shifts down only if the lower gear would stay
        // within 70%. The gap keeps the box from hunting. With ratios 1.5 and 2.5 and 7000 rpm
        // maximum, 2800 rpm in second means 4667 in first, which is under 4900, so it shifts.
        ShiftUp();
    } else if (throttle < 0.5f && hasLowerGear &&
               EngineRPMAt(wheelsRPM, _currentGear - 1) <= SHIFT_DOWN * GetMaxRPM()) {
        ShiftDown();
    }
}

float CarTransmissionControllerVehicle::EngineRPMAt(float wheelsRPM, int gear) const {
    // `gear` must not be 0, which would index before the first ratio. EngagedGear gives -1 or a
    // forward gear.
    const float ratio = gear < 0 ? gearbox.reverseRatio : gearbox.gearRatios[gear - 1];
    return std::abs(wheelsRPM) * ratio * gearbox.finalDriveRatio;
}

float CarTransmissionControllerVehicle::CalcWheelsRPM() const {
    float sum = 0, count = 0;
    for (const Ref<SprungWheel>& wheel : _controller->wheels) {
        if (!wheel->isDriven) continue;
        sum += wheel->State().angularVelocity;
        ++count;
    }
    // Converts radians a second to rpm, as one rpm is 6 degrees a second: 100 rad/s is about 955
    // rpm. Without driven wheels the result is 0.
    return count > 0 ? sum / count * RAD_TO_DEG / 6 : 0;
}

void CarTransmissionControllerVehicle::ShiftDrive() {
    // RunInGear calls this every frame, so only a real change of direction may restart the shift
    // timer.
    if (std::exchange(_reverse, false)) Shift(1);
}

void CarTransmissionControllerVehicle::ShiftReverse() {
    if (!std::exchange(_reverse, true)) Shift(1);
}

void CarTransmissionControllerVehicle::ShiftDown() {
    if (_currentGear > 1) Shift(_currentGear - 1);
}

void CarTransmissionControllerVehicle::ShiftUp() {
    if (_currentGear < gearbox.GearCount()) Shift(_currentGear + 1);
}

void CarTransmissionControllerVehicle::Shift(int gear) {
    _currentGear = gear;
    _lastShiftingTime = Time::Now();
}

}  // namespace vantrel
