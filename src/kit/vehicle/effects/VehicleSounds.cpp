/*
 * Each frame hands the engine's speed, throttle and gear to the engine sound, then sets three
 * loops from the wheels and the body, and last looks for a bump. The simulated gearbox runs before
 * the feed, so that the feed gets this frame's values. With it switched off, the last values from
 * `SetEngine` stand.
 */
#include "kit/vehicle/effects/VehicleSounds.h"

#include "engine/audio/SoundSource.h"
#include "engine/physics/RigidBody.h"
#include "kit/engine_sound/EngineSoundBridge.h"
#include "kit/vehicle/Vehicle.h"

namespace vantrel {
namespace {

/// Fades a loop towards a volume. It plays only while it can be heard.
void Fade(SoundSource& loop, float volume, float pitch) {
    // While time stands still the target is silence, so a pause fades the loops out. The share
    // uses unscaled time, as scaled time would not advance the fade then.
    loop.volume = Mix(loop.volume, Time::Scale() > 0 ? volume : 0, FollowShare(14, Time::UnscaledDelta()));
    loop.pitch = pitch;
    const bool isAudible = loop.volume > 0.005f;
    if (isAudible && !loop.IsPlaying()) loop.Play();
    if (!isAudible && loop.IsPlaying()) loop.Stop();
}

}  // namespace

REGISTER_TYPE(VehicleSounds);

void VehicleSounds::Describe(Fields& fields) {
    fields("engine", engine, Required);
    fields("squeal", squeal, Required);
    fields("rolling", rolling, Required);
    fields("wind", wind, Required);
    fields("bump", bump, Required);
}

void VehicleSounds::SetEngine(float rpm, int gear) {
    _rpm = rpm;
    _gear = gear;
}

int VehicleSounds::OffRoadWheelCount() const {
    const auto isOffRoad = [](const Ref<SprungWheel>& wheel) { return wheel->State().IsOffRoad(); };
    return static_cast<int>(std::ranges::count_if(_vehicle->wheels, isOffRoad));
}

void VehicleSounds::OnCreate() {
    _vehicle = Get<Vehicle>();
}

void VehicleSounds::OnDisable() {
    for (const Ref<SoundSource>& loop : {squeal, rolling, wind}) {
        if (!loop) continue;
        loop->Stop();
        // The next fade starts from the loop's present volume, so this lets it rise from silence
        // again.
        loop->volume = 0;
    }
}

void VehicleSounds::OnFrame() {
    if (!_body) _body = Get<RigidBody>();
    if (simulatesEngine) SimulateEngine();
    engine->Feed({_rpm, bands.maxRpm, std::abs(_vehicle->inputs.throttle), std::abs(_vehicle->Speed()), _gear});
    PlayLoops();
    PlayBump();
}

void VehicleSounds::SimulateEngine() {
    const float wheelRpm = std::abs(_vehicle->wheels[Vehicle::RearLeft]->State().angularVelocity) * 30 / PI;
    const float unshifted = bands.idleRpm + wheelRpm * bands.wheelsToEngineRatio;
    const float drop = std::max(bands.gearUpRpm - bands.gearDownRpm, 1.f);
    // Each shift takes off one `drop`. With the default bands, 1200 wheel rpm gives 10300
    // unshifted and a drop of 1750. The excess of 4350 rounds up to 3 shifts, which leaves 5050
    // rpm in gear 4.
    const int shifts = Clamp(CeilToInt((unshifted - bands.gearUpRpm) / drop), 0, bands.gearCount - 1);
    SetEngine(std::min(unshifted - drop * static_cast<float>(shifts), bands.maxRpm),
              _vehicle->Speed() < -1 ? -1 : shifts + 1);
}

void VehicleSounds::PlayLoops() {
    float slip = 0;
    for (const Ref<SprungWheel>& wheel : _vehicle->wheels) {
        // The worst tyre alone sets the squeal, and those off the road are left out.
        if (!wheel->State().IsOffRoad()) slip = std::max(slip, wheel->State().CombinedSlip());
    }
    Fade(*squeal, 0.55f * std::sqrt(InverseLerp(0.8f, 10, slip)), Mix(0.88f, 1.1f, InverseLerp(1, 18, slip)));

    const float speed = Length(_body->Velocity());
    const float contact = static_cast<float>(_vehicle->GroundedWheelCount()) / 4;
    const float roughness = Mix(0.3f, 0.7f, static_cast<float>(OffRoadWheelCount()) / 4);
    Fade(*rolling, contact * roughness * std::sqrt(InverseLerp(0.5f, 40, speed)),
         Mix(0.7f, 1.3f, Saturate(speed / 60)));
    Fade(*wind, 0.6f * Square(InverseLerp(8, 75, speed)), Mix(0.8f, 1.3f, Saturate(speed / 90)));
}

void VehicleSounds::PlayBump() {
    float heaviest = 0;
    for (const Ref<SprungWheel>& wheel : _vehicle->wheels) heaviest = std::max(heaviest, wheel->State().load);
    // The load in units of the car's whole weight. Standing level on four wheels, each carries
    // about 0.25, so the 1.5 below takes a hard landing.
    const float weights = heaviest / (_body->Mass() * Physics::GRAVITY);
    if (weights < 1.5f || Time::Now() - _lastBumpTime < 0.25f) return;

    _lastBumpTime = Time::Now();
    bump->PlayOnce(bump->sound, Mix(0.25f, 1.f, InverseLerp(1.5f, 10, weights)));
}

}  // namespace vantrel
