/*
 * Creates particle emitters at every exhaust outlet once the car's model is ready, then plays them
 * from events and per-frame state. Nitro events switch the boost effects directly. A rev cutout
 * only sets a flag, which the next OnFrame uses for a backfire and clears. Gear changes and idling
 * are found by comparing the current state with that of the frame before. Flames show on any car,
 * while smoke and crackles are for the player's.
 */
#include "game/driving/effects/CarExhaustEffects.h"

#include "engine/audio/SoundSource.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/Template.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/parts/CarModelBoltOns.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/drivetrain/CarNitro.h"
#include "game/driving/drivetrain/CarTransmissionController.h"
#include "game/missions/MissionManager.h"

namespace vantrel {
namespace {

void SetPlaying(const std::vector<Ref<ParticleEmitter>>& emitters, bool isPlaying) {
    for (const Ref<ParticleEmitter>& emitter : emitters) {
        if (emitter) isPlaying ? emitter->Play() : emitter->Stop();
    }
}

}  // namespace

REGISTER_TYPE(CarExhaustEffects);

void CarExhaustEffects::Describe(Fields& fields) {
    fields("idleSmokeParticlesPrefab", idleSmokeParticlesPrefab, Required);
    fields("startSmokeParticlesPrefab", startSmokeParticlesPrefab, Required);
    fields("spitFlamePrefab", spitFlamePrefab, Required);
    fields("boostPrefab", boostPrefab, Required);
    fields("boostLoopPrefab", boostLoopPrefab, Required);
    fields("audioSource", audioSource, Required);
    fields("crackleAudioClips", crackleAudioClips);
}

void CarExhaustEffects::OnCreate() {
    _car = GetNode().InParents<CarPhysics>();
}

void CarExhaustEffects::OnEnable() {
    Listen(CarPhysics::onInitialized, &CarExhaustEffects::OnCarInitialized);
    Listen(CarNitro::onNitroEnabled, [this](CarNitro& nitro) { OnNitro(nitro, true); });
    Listen(CarNitro::onNitroDisabled, [this](CarNitro& nitro) { OnNitro(nitro, false); });
    Listen(CarTransmissionController::onRevCutout, [this](CarTransmissionController& transmission) {
        if (transmission.GetCar() == _car) _revCutout = true;
    });
    // Idle smoke is allowed only between these two events.
    Listen(MissionManager::onMissionInitialized, [this] { _enableSmokeIdle = true; });
    Listen(MissionManager::onMissionFinished, [this] { _enableSmokeIdle = false; });
}

void CarExhaustEffects::OnCarInitialized(CarPhysics& car) {
    if (_car != &car) return;
    for (const Ref<CarModelMuffler>& muffler : car.GetModel()->mufflers) {
        Node& node = muffler->GetNode();
        for (const MufflerExhaustPoint& outlet : muffler->exhaustPoints) {
            const Ray out{outlet.GetWorldPosition(node), outlet.GetWorldDirection(node)};
            // The effect is a child of the muffler's node and so moves with it. It is stopped at
            // once, so that nothing plays before it is asked to.
            const auto add = [&](Emitters& emitters, const std::shared_ptr<Template>& prefab, float distance = 0) {
                Node& effect = Instantiate(prefab, out.At(distance), LookRotation(out.direction), node);
                emitters.push_back(effect.Get<ParticleEmitter>());
                emitters.back()->Stop();
            };
            add(_idleSmokeParticles, idleSmokeParticlesPrefab, 0.07f);
            add(_startSmokeParticles, startSmokeParticlesPrefab);
            add(_spitFlameParticles, spitFlamePrefab);
            add(_boostParticles, boostPrefab);
            add(_boostLoopParticles, boostLoopPrefab);
        }
    }
    _initialized = true;
}

void CarExhaustEffects::OnNitro(const CarNitro& nitro, bool isBurning) {
    // Events come from all cars, and a repeated state is ignored so that the burst does not start
    // again.
    if (nitro.GetCar() != _car || _boostPlaying == isBurning) return;
    _boostPlaying = isBurning;
    // The burst is started but not stopped here; the loop follows the burn.
    if (isBurning) SetPlaying(_boostParticles, true);
    SetPlaying(_boostLoopParticles, isBurning);
}

void CarExhaustEffects::OnFrame() {
    if (!_initialized) return;
    const int gear = _car->GetStats().gear;
    // There are no backfires during a nitro burn. This must run before `_lastGear` is updated, or
    // no gear change would be seen.
    if (!_boostPlaying) UpdateBackfire(gear);
    if (_car->IsPlayer()) UpdateSmoke();
    // The gear reads 0 for the length of a shift, which would hide every change between forward gears.
    if (gear != 0) _lastGear = gear;
    // Cleared even if no flame came, so a cutout during a pause or a nitro burn is not saved up.
    _revCutout = false;
}

void CarExhaustEffects::UpdateBackfire(int gear) {
    Random& random = Random::Shared();
    // The random pause keeps flames on the limiter irregular. It counts from the last flame of
    // either kind.
    if (_revCutout && Time::Now() - _lastTime > _nextPauseRevCutout) {
        SpitFlame();
        _nextPauseRevCutout = random.Between(0.05f, 0.5f);
    }
    // Matches shifts up and down between forward gears, but not to or from reverse. Going from 2
    // through 0 to 3 counts once, when 3 appears.
    if (gear != _lastGear && gear >= 1 && _lastGear >= 1 && Time::Now() - _lastTime > 1) {
        const float revs = _car->GetStats().rpm / _car->GetStats().maxRPM;
        // At 90% of the greatest rpm the chance is 27%; at 70% or less there is none.
        if (revs > 0.7f && random.Chance(0.3f * revs)) SpitFlame();
    }
}

void CarExhaustEffects::SpitFlame() {
    _lastTime = Time::Now();
    SetPlaying(_spitFlameParticles, true);
    // The clips are optional, and an empty list leaves the flame silent.
    if (!_car->IsPlayer() || crackleAudioClips.empty()) return;
    audioSource->PlayOnce(crackleAudioClips[Random::Shared().Integer(0, static_cast<int>(crackleAudioClips.size()))]);
}

void CarExhaustEffects::UpdateSmoke() {
    const float gas = _car->GetGasInput();
    // Tests the flag before it is updated below, so pulling away gives one puff. Gas of 0.05 ends
    // the idling without a puff, and pressing further then gives none either.
    if (_smokeIdlePlaying && gas > 0.1f) SetPlaying(_startSmokeParticles, true);

    const bool isIdling = _enableSmokeIdle && _car->GetStats().speedometer.speedKMH() < 2 && gas == 0;
    // Plays or stops the smoke only when the state changes, not in every frame.
    if (std::exchange(_smokeIdlePlaying, isIdling) != isIdling) SetPlaying(_idleSmokeParticles, isIdling);
}

}  // namespace vantrel
