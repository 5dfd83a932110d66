#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace vantrel {

class CarNitro;
class CarPhysics;
class ParticleEmitter;
class Sound;
class SoundSource;
class Template;

/// Backfires, nitro flames and idle smoke at each of a car's exhaust outlets.
class CarExhaustEffects : public Component {
public:
    std::shared_ptr<Template> idleSmokeParticlesPrefab, startSmokeParticlesPrefab;
    std::shared_ptr<Template> spitFlamePrefab, boostPrefab, boostLoopPrefab;
    Ref<SoundSource> audioSource;  ///< Heard only on the player's car.
    std::vector<std::shared_ptr<Sound>> crackleAudioClips;

    void Describe(Fields& fields) override;

private:
    using Emitters = std::vector<Ref<ParticleEmitter>>;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void OnCarInitialized(CarPhysics& car);
    void OnNitro(const CarNitro& nitro, bool isBurning);
    void UpdateBackfire(int gear);
    void UpdateSmoke();
    void SpitFlame();

    Ref<CarPhysics> _car;
    Emitters _idleSmokeParticles, _startSmokeParticles, _spitFlameParticles, _boostParticles, _boostLoopParticles;
    int _lastGear = -1;
    float _lastTime = 0;            ///< Of the last backfire.
    float _nextPauseRevCutout = 0;  ///< Seconds.
    bool _initialized = false, _revCutout = false;
    bool _smokeIdlePlaying = false, _boostPlaying = false, _enableSmokeIdle = false;
};

}  // namespace vantrel
