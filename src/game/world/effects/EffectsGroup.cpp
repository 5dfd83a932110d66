/*
 * Plays emitters, delayed spawns and one sound together. The emitters are spawned once at creation
 * and reused by each `Play`, while every effect loop runs as its own routine and leaves new copies
 * under this node. `_playing` links the two ends: `Play` sets it and only `Stop` clears it.
 */
#include "game/world/effects/EffectsGroup.h"

#include "engine/audio/SoundSource.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/Template.h"

namespace vantrel {

REGISTER_TYPE(EffectsGroup);

void EffectsGroup::EffectLoop::Describe(Fields& fields) {
    fields("prefab", prefab, Required);
    fields("firstDelay", firstDelay);
    fields("loops", loops);
    fields("loopsDelay", loopsDelay);
}

void EffectsGroup::AudioEffect::Describe(Fields& fields) {
    fields("clip", clip);
    fields("randomPitchOffset", randomPitchOffset);
}

void EffectsGroup::Describe(Fields& fields) {
    fields("particlesPrefabs", particlesPrefabs);
    fields("effects", effects);
    fields("audioEffect", audioEffect);
    fields("audioEffectMultiplier", audioEffectMultiplier);
    fields("autoPlay", autoPlay);
    fields("stopAfterDelay", stopAfterDelay);
    fields("destroyAfterDelay", destroyAfterDelay);
    fields.Method("Play", this, &EffectsGroup::Play);
    fields.Method("Stop", this, &EffectsGroup::Stop);
}

void EffectsGroup::OnCreate() {
    for (const std::shared_ptr<Template>& prefab : particlesPrefabs) {
        _particles.push_back(Spawn(prefab).Get<ParticleEmitter>());
        // Each prefab must carry a `ParticleEmitter`, which is held still until `Play`.
        _particles.back()->Stop();
    }
}

void EffectsGroup::OnStart() {
    if (!autoPlay) return;
    // `Play` cancels this component's routines, so the two timers must be started after it.
    Play(false);
    if (stopAfterDelay > 0) Start(StopLater());
    if (destroyAfterDelay > 0) Start(DestroyLater());
}

void EffectsGroup::Play(bool force) {
    // The flag stays set when the loops have run out, so a replay needs `Stop` first, or `force`.
    if (_playing && !force) return;
    StopRoutines();
    _loops.clear();
    for (const Ref<ParticleEmitter>& particles : _particles) {
        // An emitter may have been destroyed since it was spawned, as `ParticleSystemAutoDestroy`
        // does.
        if (!particles) continue;
        particles->Stop();
        particles->Play();
    }
    for (const EffectLoop& loop : effects) _loops.push_back(Start(RunLoop(loop)));
    PlaySound();
    _playing = true;
}

void EffectsGroup::Stop() {
    if (!_playing) return;
    for (const Ref<ParticleEmitter>& particles : _particles) {
        if (particles) particles->Stop();
    }
    // Only the loops are ended here; a pending `DestroyLater` runs on.
    for (const RoutineHandle& loop : _loops) loop.Stop();
    _playing = false;
}

Node& EffectsGroup::Spawn(const std::shared_ptr<Template>& prefab) {
    Node& copy = Instantiate(prefab, GetNode());
    copy.SetLocalPosition({});
    return copy;
}

void EffectsGroup::PlaySound() {
    const Ref<SoundSource> source = Get<SoundSource>();
    if (!audioEffect || !audioEffect->clip || !source) return;
    source->sound = audioEffect->clip;
    source->volume *= audioEffectMultiplier;
    source->pitch += Random::Shared().Between(-audioEffect->randomPitchOffset, audioEffect->randomPitchOffset);
    source->Play();
}

// With a first delay of 0.5, 2 loops and a loop delay of 1, copies appear at 0.5, 1.5 and 2.5 s.
// The entry is taken by value, so the routine does not depend on `effects` while it waits.
Routine EffectsGroup::RunLoop(EffectLoop loop) {
    if (loop.firstDelay > 0) co_await Seconds(loop.firstDelay);
    Spawn(loop.prefab);
    for (int done = 0; loop.loops <= 0 || done < loop.loops; ++done) {
        co_await Seconds(loop.loopsDelay);
        Spawn(loop.prefab);
    }
}

Routine EffectsGroup::StopLater() {
    co_await Seconds(stopAfterDelay);
    Stop();
}

Routine EffectsGroup::DestroyLater() {
    co_await Seconds(destroyAfterDelay);
    GetNode().Destroy();
}

}  // namespace vantrel
