/*
 * Steers a free-look camera from the player's car, which arrives through
 * `CarPhysics::onInitialized`; until then the frames do nothing. The shake follows speed and nitro
 * at once, while field of view and orbit angle move to their targets at a limited rate.
 */
#include "game/world/cameras/CarCameraRig.h"

#include "game/driving/CarPhysics.h"
#include "game/driving/drivetrain/CarNitro.h"
#include "kit/camera_rig/FreeLookCamera.h"

namespace vantrel {
namespace {

/// Degrees a second.
constexpr float ZOOM_SPEED = 90, SWING_SPEED = 600;

}  // namespace

REGISTER_TYPE(CarCameraRig);

void CarCameraRig::Describe(Fields& fields) {
    fields("freeLook", freeLook, Required);
    fields("fov", fov);
    fields("fovNitro", fovNitro);
    fields("noiseMinSpeedKMH", noiseMinSpeedKMH);
    fields("noiseMaxSpeedKMH", noiseMaxSpeedKMH);
    fields("noiseMaxFrequency", noiseMaxFrequency);
}

void CarCameraRig::OnEnable() {
    Listen(CarPhysics::onInitialized, &CarCameraRig::OnCarInitialized);
}

void CarCameraRig::OnCarInitialized(CarPhysics& car) {
    if (!car.IsPlayer()) return;
    _car = car;
    freeLook->follow = freeLook->lookAt = car.GetNode();
}

void CarCameraRig::OnFrame() {
    if (!_car) return;
    const bool isBurning = _car->GetNitro()->IsNitroEnabled();
    const CarStats& stats = _car->GetStats();
    const float kmh = stats.speedometer.speedKMH();

    // With the default fields, 200 km/h is halfway from 150 to 250 and gives 0.5 * 2 = 1; burning
    // nitro adds 1 more.
    freeLook->orbits[1].noise.frequencyGain =
        (isBurning ? 1.f : 0.f) + InverseLerp(noiseMinSpeedKMH, noiseMaxSpeedKMH, kmh) * noiseMaxFrequency;
    freeLook->fieldOfView = MoveTowards(freeLook->fieldOfView, isBurning ? fovNitro : fov, ZOOM_SPEED * Time::Delta());

    // Two thresholds keep the view from flipping near standstill: it turns back below -5 km/h, but
    // forward again only above 10 km/h in a gear above 0.
    if (_isReversing) {
        _isReversing = kmh <= 10 || stats.gear <= 0;
    } else {
        _isReversing = kmh < -5 && stats.gear <= 0 && _car->GetGasInput() < 0;
    }
    freeLook->orbitAngle = MoveTowards(freeLook->orbitAngle, _isReversing ? 180.f : 0.f, SWING_SPEED * Time::Delta());
}

}  // namespace vantrel
