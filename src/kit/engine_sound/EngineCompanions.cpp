/*
 * Plays the sounds that go with an engine, driven by the bridge found above the node. Turbo and
 * supercharger set the volume and pitch of one held loop in each late frame, while gear shifts
 * arrive as an event and play single sounds. The base class creates the sources on first use and
 * has the engine place them, if there is one.
 */
#include "kit/engine_sound/EngineCompanions.h"

#include "engine/audio/SoundSource.h"

namespace vantrel {

REGISTER_TYPE(TurboSound);
REGISTER_TYPE(SuperchargerSound);
REGISTER_TYPE(ShiftSound);

void EngineCompanion::Describe(Fields& fields) {
    fields("masterVolume", masterVolume);
}

void EngineCompanion::OnEnable() {
    _bridge = GetNode().InParents<EngineSoundBridge>();
    _engine = GetNode().InParents<EngineSound>();
    if (_bridge) Listen(_bridge->onShiftStarted, &EngineCompanion::OnShiftStarted);
}

void EngineCompanion::OnDisable() {
    if (_loop) _loop->volume = 0;
}

const EngineReading* EngineCompanion::Reading() const {
    return _bridge && _bridge->IsFed() ? &_bridge->Reading() : nullptr;
}

void EngineCompanion::Hold(const std::shared_ptr<Sound>& sound, float volume, float pitch) {
    // The loop keeps the sound of the first call. Later calls change only its volume, pitch and
    // placing.
    if (!_loop) _loop = AddCarSource(GetNode(), sound);
    _loop->volume = volume * masterVolume;
    _loop->pitch = pitch;
    if (_engine) _engine->Place(*_loop);
}

void EngineCompanion::PlayOneOf(const std::vector<std::shared_ptr<Sound>>& sounds, float volume) {
    if (sounds.empty()) return;
    if (!_singles) _singles = AddCarSource(GetNode(), nullptr);
    if (_engine) _engine->Place(*_singles);
    // A step of at least 1 from the last index, wrapped round, picks the next sound: with three
    // sounds, a step of 2 from index 2 gives 4 % 3 = 1.
    _lastPlayed = (_lastPlayed + _random.Integer(1, static_cast<int>(sounds.size()))) % sounds.size();
    _singles->PlayOnce(sounds[_lastPlayed], volume * masterVolume);
}

void TurboSound::Describe(Fields& fields) {
    EngineCompanion::Describe(fields);
    fields("whistle", whistle, Required);
    fields("blowOffs", blowOffs);
    fields("spoolTime", spoolTime);
}

void TurboSound::OnLateFrame() {
    const EngineReading* reading = Reading();
    if (!reading) {
        _boost = 0;
        return Hold(whistle, 0, 1);
    }
    // With a maxRpm of 7000 there is no boost up to 1750 rpm, and the load alone decides it from
    // 5600.
    const float target = reading->load * SmoothStep(0.25f, 0.8f, reading->rpm / reading->maxRpm);
    // Pressure builds at the rate set by spoolTime but falls at 5 a second. The floor of 0.01
    // keeps a spoolTime of 0 from dividing by zero.
    _boost = Lerp(_boost, target, FollowShare(target > _boost ? 1 / std::max(spoolTime, 0.01f) : 5, Time::Delta()));

    if (reading->load > 0.5f) _hasVented = false;
    // The exchange comes before the test of the boost, so closing the throttle uses up the chance
    // to vent even when the pressure is too low to be heard. Only a load above 0.5 renews it, so a
    // throttle hovering near 0.2 does not hiss repeatedly.
    if (reading->load < 0.2f && !std::exchange(_hasVented, true) && _boost > 0.3f) PlayOneOf(blowOffs, _boost);
    Hold(whistle, _boost, Lerp(0.45f, 1.15f, _boost));
}

void SuperchargerSound::Describe(Fields& fields) {
    EngineCompanion::Describe(fields);
    fields("whine", whine, Required);
    fields("recordedRpm", recordedRpm);
}

void SuperchargerSound::OnLateFrame() {
    const EngineReading* reading = Reading();
    if (!reading) return Hold(whine, 0, 1);
    _load = MoveTowards(_load, reading->load, Time::Delta() / 0.12f);
    Hold(whine, Lerp(0.2f, 1.f, _load) * Saturate(reading->rpm / reading->maxRpm), reading->rpm / recordedRpm);
}

void ShiftSound::Describe(Fields& fields) {
    EngineCompanion::Describe(fields);
    fields("shifts", shifts, Required);
}

void ShiftSound::OnShiftStarted(const EngineReading& before) {
    // Uses the reading from before the shift, as the load counts as 0 during it. Full load at half
    // of maxRpm gives Lerp(0.4, 1, 0.5) = 0.7.
    PlayOneOf(shifts, Lerp(0.4f, 1.f, before.load * before.rpm / before.maxRpm));
}

}  // namespace vantrel
