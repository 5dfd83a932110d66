/*
 * Creates looping sources for the layers and the wind on start, then sets their volume and pitch
 * in each late frame from the bridge's reading. The smoothed rpm and load decide the blend, and
 * Drive scales it by a presence that fades with the feed. Companions share AddCarSource and Place,
 * so they are heard over the same distances as the engine.
 */
#include "kit/engine_sound/EngineSound.h"

#include "engine/audio/SoundSource.h"

namespace vantrel {

REGISTER_TYPE(EngineSound);

SoundSource& AddCarSource(Node& node, const std::shared_ptr<Sound>& sound) {
    auto& source = node.Add<SoundSource>();
    source.sound = sound;
    source.group = MixGroup::Cars;
    // A loop starts mute until Drive or Hold gives it a volume. A source for single sounds stays
    // at 1, as each PlayOnce brings its own.
    source.volume = sound ? 0 : 1;
    source.loops = source.playsWhenEnabled = sound != nullptr;
    source.Play();
    return source;
}

void EngineSoundLayer::Describe(Fields& fields) {
    fields("rpm", rpm);
    fields("onLoad", onLoad, Required);
    fields("offLoad", offLoad);
}

void EngineSound::Describe(Fields& fields) {
    fields("layers", layers, Required);
    fields("masterVolume", masterVolume);
    fields("minDistance", minDistance);
    fields("variant", variant);
    fields("hasWindNoise", hasWindNoise);
    fields("wind", wind);
}

void EngineSound::Place(SoundSource& source) const {
    constexpr float CHASE_DISTANCE = 9;

    const bool isPlayer = variant == Variant::Player;
    source.isSpatial = true;
    // With a minDistance of 5, the player's car gets 9 and an opponent's keeps 5.
    source.minDistance = isPlayer ? std::max(minDistance, CHASE_DISTANCE) : minDistance;
    source.maxDistance = isPlayer ? 400 : 120;
    source.doppler = isPlayer ? 0 : 0.8f;
}

void EngineSound::OnStart() {
    _bridge = GetNode().InParents<EngineSoundBridge>();
    for (const EngineSoundLayer& layer : layers) {
        _sources.push_back(
            {AddCarSource(GetNode(), layer.onLoad), layer.offLoad ? &AddCarSource(GetNode(), layer.offLoad) : nullptr});
    }
    if (wind) _windSource = AddCarSource(GetNode(), wind);
}

void EngineSound::OnLateFrame() {
    if (!_bridge) return;
    const EngineReading& reading = _bridge->Reading();
    // Unscaled time lets the fades run at their normal pace in slow motion and in a pause.
    const float delta = Time::UnscaledDelta();
    // While nothing is heard the rpm jumps to the reading, so an engine does not fade in gliding
    // from an old note. This must come before _presence is raised below.
    _rpm = _presence > 0 ? Lerp(_rpm, reading.rpm, FollowShare(30, delta)) : reading.rpm;
    _load = MoveTowards(_load, reading.load, delta / 0.08f);
    _presence = MoveTowards(_presence, _bridge->IsFed() ? 1.f : 0.f, delta / 0.15f);

    // Slow motion deepens the note. A pause leaves it alone, as the mix fades it out.
    const float slowMotion = Time::Scale() > 0 ? Lerp(0.55f, 1.f, Time::Scale()) : 1;
    // Each layer rises as the one below it passes, so each boundary is measured once for the two.
    float risen = 1;
    for (size_t i = 0; i < _sources.size(); ++i) {
        const float passed = i + 1 < layers.size() ? Progress(i) : 0;
        // The shares of all layers add up to 1, and the root keeps the power even through a
        // cross-fade. With layers at 1000, 2000 and 4000 and 2828 rpm, the shares are 0, 0.5 and
        // 0.5, so the upper two play at about 0.71.
        const float volume = std::sqrt(Saturate(risen - passed)), pitch = _rpm / layers[i].rpm * slowMotion;
        risen = passed;
        Drive(_sources[i].onLoad, volume * (_sources[i].offLoad ? std::sqrt(_load) : Lerp(0.5f, 1.f, _load)), pitch);
        Drive(_sources[i].offLoad, volume * std::sqrt(1 - _load), pitch);
    }
    const float rush = InverseLerp(10, 70, std::abs(reading.speed));
    Drive(_windSource, hasWindNoise ? Square(rush) : 0, Lerp(0.8f, 1.3f, rush));
}

void EngineSound::OnDisable() {
    _presence = 0;
    // Reaches all sources on this node, not only those listed in _sources. With the presence at 0,
    // the engine fades in again once it is enabled and fed.
    for (const Ref<SoundSource>& source : GetNode().All<SoundSource>()) source->volume = 0;
}

float EngineSound::Progress(size_t lower) const {
    // Two loops at one pitch beat against each other, so they overlap only around the middle of their interval.
    const float t =
        std::log(std::max(_rpm, 1.f) / layers[lower].rpm) / std::log(layers[lower + 1].rpm / layers[lower].rpm);
    // The logarithms measure the interval as the ear does: between 2000 and 4000 rpm the middle is
    // 2828, not 3000. Neighbouring layers need different rpms, as the log of their ratio is the
    // divisor.
    return SmoothStep(0.2f, 0.8f, t);
}

void EngineSound::Drive(const Ref<SoundSource>& source, float volume, float pitch) const {
    if (!source) return;
    source->volume = volume * masterVolume * _presence;
    source->pitch = pitch;
    Place(*source);
}

}  // namespace vantrel
