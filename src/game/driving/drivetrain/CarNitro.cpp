/*
 * Keeps a nitro charge as a fill from 0 to 1 and, while burning, as seconds spent out of a
 * duration. A car's tune sets torque and duration and fills the charge; EnableNitro starts a burn,
 * and OnFrame then either spends the charge or refills it. Events announce the start, the end and
 * a completed refill.
 */
#include "game/driving/drivetrain/CarNitro.h"

#include "engine/audio/SoundSource.h"
#include "game/car/catalogue/tune/CarTuneLoader.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/handling/CarTune.h"

namespace vantrel {
namespace {

/// Shares of the charge a second: at a standstill, and for each km/h.
constexpr float REFILL_RATE = 0.02f, REFILL_RATE_PER_KMH = 0.0001f;

}  // namespace

REGISTER_TYPE(CarNitro);

void CarNitro::Describe(Fields& fields) {
    fields("audioSourceNitroStart", audioSourceNitroStart, Required);
    fields("audioSourceNitroLoop", audioSourceNitroLoop, Required);
    fields("audioSourceNitroEnd", audioSourceNitroEnd, Required);
}

void CarNitro::OnCreate() {
    _car = Get<CarPhysics>();
}

void CarNitro::OnEnable() {
    Listen(CarTuneLoader::onCarTuneSetupFinished, &CarNitro::OnCarTuneSetupFinished);
}

void CarNitro::OnCarTuneSetupFinished(CarTune& carTune) {
    if (carTune.GetCar() != _car || !carTune.config) return;
    const CarConfigTuneEngine& engine = carTune.config->engine;
    // The balance trades strength for length: 0 gives half the torque for the full duration, 1 the
    // full torque for half of it, and 0.5 gives 75% of both.
    _nitroTorque = engine.nitroTorque * Lerp(0.5f, 1.f, engine.nitroBalance);
    _nitroDuration = engine.nitroDuration * Lerp(0.5f, 1.f, 1 - engine.nitroBalance);
    // OnFrame does nothing without a duration, so a burn cut off by such a tune would never end.
    // This must come before the refill below, because EndBurn empties the charge.
    if (_isNitroEnabled && !IsNitroAvailable()) EndBurn();
    _elapsedNitro = 0;
    _nitroFill = 1;
}

void CarNitro::EnableNitro() {
    if (_isNitroEnabled || _nitroFill <= 0 || !IsNitroAvailable()) return;
    _isNitroEnabled = true;
    // A part charge starts part-way through: with a fill of 0.4 and a duration of 5 s, 3 s count
    // as spent and 2 s remain.
    _elapsedNitro = (1 - _nitroFill) * _nitroDuration;
    if (_car->IsPlayer()) {
        audioSourceNitroStart->Play();
        audioSourceNitroLoop->Play();
    }
    onNitroEnabled(*this);
}

void CarNitro::OnFrame() {
    if (!IsNitroAvailable()) return;
    if (!_isNitroEnabled) return Refill();
    if (_elapsedNitro >= _nitroDuration) return EndBurn();

    _nitroFill = (_nitroDuration - _elapsedNitro) / _nitroDuration;
    _elapsedNitro += Time::Delta();
}

void CarNitro::EndBurn() {
    _isNitroEnabled = false;
    _elapsedNitro = _nitroFill = 0;
    audioSourceNitroLoop->Stop();
    if (_car->IsPlayer()) audioSourceNitroEnd->Play();
    onNitroDisabled(*this);
}

void CarNitro::Refill() {
    if (_nitroFill >= 1) return;
    // An empty charge takes 50 s to fill at a standstill and about 33 s at 100 km/h, where the
    // rate is 0.03.
    const float rate = REFILL_RATE + REFILL_RATE_PER_KMH * _car->GetStats().speedometer.speedKMH();
    _nitroFill = MoveTowards(_nitroFill, 1, rate * Time::Delta());
    if (_nitroFill >= 1) onNitroFilled(*this);
}

}  // namespace vantrel
