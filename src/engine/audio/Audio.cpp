/*
 * Keeps a list of voices, one for each playing of a sound, and moves them on once a frame by the
 * unscaled clock. Each frame the fades advance first, then every voice works out its gain, pitch
 * and direction and passes them to a device channel, and last the device is updated and, while
 * recording, mixed into memory. A voice without a channel still keeps its position, so a sound can
 * fall silent, lose its channel and come back at the right place. Ended voices are only marked by
 * an empty source and are erased after the loop.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/SoundDevice.h"
#include "engine/audio/SoundSource.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"

namespace vantrel {

REGISTER_SYSTEM(Audio);

namespace {

constexpr float INAUDIBLE = 0.0005f;
constexpr float SPEED_OF_SOUND = 343;

/// Also keeps what is not a number away from the device.
float Limit(float value, float low, float high) {
    // A comparison with NaN is false, so NaN comes out as `low`.
    return value > low ? std::min(value, high) : low;
}

float SpeedOf(const SoundSource& source) {
    return Limit(source.pitch, 0.05f, 8);
}

float GainAt(const SoundSource& source, float distance) {
    const float spread = distance > source.minDistance ? source.minDistance / distance : 1;
    // With distances of 5 and 150, a source 10 metres away plays at 5 / 10 = 0.5. The fade to
    // nothing starts at 75 metres and is complete at 150.
    return spread * (1 - SmoothStep(source.maxDistance / 2, source.maxDistance, distance));
}

}  // namespace

Audio::Audio()
    : _windowSubscription(Application::onWindowEvent.Subscribe([this](const WindowEvent& event) {
          // A recording is left running in the background, since its frames are drawn by the
          // game's clock and not by the speakers.
          if (!_device || _isRecording) return;
          if (event.kind == WindowEvent::Kind::EnteredBackground) _device->SetSuspended(true);
          if (event.kind == WindowEvent::Kind::EnteredForeground) _device->SetSuspended(false);
      })) {}

Audio::~Audio() {
    // The sources may outlive the mixer.
    for (Voice& voice : _voices) Forget(voice);
}

void Audio::FadeTo(const MixSnapshot& snapshot, float seconds) {
    for (const auto& [group, level] : snapshot.levels) {
        // The start is the level at this moment, so a fade that interrupts another does not jump:
        // halfway from 1 to 0 the new one sets out from 0.5.
        Get<Audio>()._fades.at(static_cast<size_t>(group)) = {LevelOf(group), level, 0, seconds};
    }
}

MixLevel Audio::LevelOf(MixGroup group) {
    const Fade& fade = Get<Audio>()._fades.at(static_cast<size_t>(group));
    // This also covers a duration of zero, which would otherwise divide by zero, and groups that
    // have never been faded, which stay at the default level.
    if (fade.elapsed >= fade.duration) return fade.to;
    const float t = fade.elapsed / fade.duration;
    return {Lerp(fade.from.volume, fade.to.volume, t), Lerp(fade.from.treble, fade.to.treble, t)};
}

void Audio::StartRecording() {
    Audio& self = Get<Audio>();
    self._recording.clear();
    if (self._isRecording) return;
    // Channel numbers mean nothing to the next device, so they are dropped together with the old
    // one. The voices live on and ask for new channels in the next frame.
    for (Voice& voice : self._voices) voice.channel.reset();
    self._device.reset();
    self._device = std::make_unique<SoundDevice>(SoundDevice::Kind::Memory, RECORDING_RATE);
    // Set only once the device exists, because a recording frame uses it without a test.
    self._hasTriedSpeakers = self._isRecording = true;
}

std::vector<float> Audio::TakeRecording() {
    return std::exchange(Get<Audio>()._recording, {});
}

void Audio::AfterLateFrame() {
    if (!_hasTriedSpeakers) OpenSpeakers();
    for (Fade& fade : _fades) fade.elapsed += Time::UnscaledDelta();

    const Ref<Camera> camera = _device ? Camera::Main() : nullptr;
    const Ref<Node> ears = camera ? &camera->GetNode() : nullptr;
    for (Voice& voice : _voices) {
        if (!Advance(voice, ears)) Forget(voice);
    }
    std::erase_if(_voices, [](const Voice& voice) { return !voice.source; });

    if (_device) _device->Update(Time::UnscaledDelta());
    if (_isRecording) {
        // The fraction is carried over so that the recording keeps pace with the clock. At 144
        // frames a second each one owes 306.25 sample frames: three give 306 and the fourth 307.
        _framesOwed += static_cast<double>(Time::UnscaledDelta()) * RECORDING_RATE;
        const auto frames = static_cast<int>(_framesOwed);
        _framesOwed -= frames;
        _device->MixInto(_recording, frames);
    }
}

void Audio::OpenSpeakers() {
    _hasTriedSpeakers = true;
    if (!Application::GetPlatform().hasSpeakers) return;
    try {
        _device = std::make_unique<SoundDevice>(SoundDevice::Kind::Speakers, RECORDING_RATE);
    } catch (const std::runtime_error& error) {
        Log::Warning("Playing on in silence: {}", error.what());
    }
}

void Audio::AddVoice(Voice voice) {
    // A sound of no length is turned away here, as a loop takes the remainder of its position by
    // that length.
    if (!voice.sound || voice.sound->Seconds() <= 0) return;
    _voices.push_back(voice);
    ++voice.source->_voiceCount;
    // Raised from the parameter and not from the stored copy, so a listener may start another
    // sound even if that moves the vector.
    onSoundStarted(*voice.source, *voice.sound);
}

void Audio::EndVoices(const SoundSource& source, bool onlyMain) {
    for (Voice& voice : _voices) {
        // The entry stays in the list until the next frame's sweep. Its source is empty by then,
        // so a second call passes over it and the count is not lowered twice.
        if (voice.source != &source || (onlyMain && !voice.isMain)) continue;
        Silence(voice);
        Forget(voice);
    }
}

void Audio::Forget(Voice& voice) {
    if (SoundSource* source = voice.source.Get()) --source->_voiceCount;
    voice.source = nullptr;
}

bool Audio::HasVoice(const SoundSource& source) const {
    return source._voiceCount > 0;
}

bool Audio::Advance(Voice& voice, const Ref<Node>& ears) {
    if (!voice.source) return false;
    const SoundSource& source = *voice.source;
    const bool loops = voice.isMain && source.loops;
    // The position carries over into the new sound and is wrapped to its length: 5 seconds into a
    // sound of 2 seconds becomes 1.
    if (loops && voice.sound != source.sound) {
        Silence(voice);
        if (!source.sound || source.sound->Seconds() <= 0) return false;
        voice.sound = source.sound;
    }
    // Within one round of the loop, as it nearly always is, the position is its own remainder.
    if (loops && !(std::abs(voice.position) < voice.sound->Seconds()))
        voice.position = std::fmod(voice.position, voice.sound->Seconds());

    // Output comes before the step forward, so a new voice reaches the device at position 0 and
    // its attack is not muted.
    if (_device) Output(voice, ears);
    if (!_isPaused) voice.position += Time::UnscaledDelta() * SpeedOf(source);
    if (loops || voice.position < voice.sound->Seconds()) return true;

    // The device runs a little behind the game's clock.
    if (voice.channel) _device->LetFinish(*voice.channel);
    return false;
}

void Audio::Output(Voice& voice, const Ref<Node>& ears) {
    const SoundSource& source = *voice.source;
    const MixLevel level = LevelOf(source.group);
    // Pausing takes the gain to 0, which gives the channel back below. The position stands still
    // meanwhile, and a new channel picks up from there.
    ChannelSettings settings{.gain = _isPaused ? 0 : _volume * level.volume * source.volume * voice.gain,
                             .pitch = SpeedOf(source),
                             .treble = Limit(level.treble, 0, 1),
                             .loops = voice.isMain && source.loops};
    if (source.isSpatial && ears) Place(voice, *ears, settings);
    if (source.isSpatial && !ears) settings.gain = 0;
    settings.gain = Limit(settings.gain, 0, 4);

    if (settings.gain < INAUDIBLE) return Silence(voice);
    if (voice.channel) return _device->Set(*voice.channel, settings);
    // When no channel is free this stays empty, and the next frame tries again from the position
    // reached by then.
    voice.channel = _device->Start(voice.sound, voice.position, settings);
}

void Audio::Place(Voice& voice, const Node& ears, ChannelSettings& settings) {
    const SoundSource& source = *voice.source;
    const Vec3 offset = ears.DirectionToLocal(source.GetNode().Position() - ears.Position());
    if (!IsFinite(offset)) {
        settings.gain = 0;
        return;
    }
    const float distance = Length(offset);
    // The direction below only pans. Distance is heard through this gain alone, as the device
    // applies no falloff of its own.
    settings.gain *= GainAt(source, distance);
    // Leaning forward keeps a little of the sound in the far ear, and a source next to the camera from flapping.
    settings.direction = Normalize(Vec3(offset.x, 0, std::abs(offset.z) + 0.3f * distance + 1));

    const float delta = Time::UnscaledDelta();
    if (voice.lastDistance && delta > 0) {
        const float speed = (distance - *voice.lastDistance) / delta;
        // A jump of more than 171.5 metres a second is taken for a cut. The old speed is kept, but
        // the new distance is stored, so the next frame measures from there.
        const bool isCameraCut = std::abs(speed) > SPEED_OF_SOUND / 2;
        if (!isCameraCut) voice.recedingSpeed = Lerp(voice.recedingSpeed, speed, FollowShare(12, delta));
    }
    voice.lastDistance = distance;
    // Receding at 34.3 metres a second with a doppler of 1 gives 343 / 377.3, or about 0.91 of the
    // pitch.
    settings.pitch *= Limit(SPEED_OF_SOUND / (SPEED_OF_SOUND + voice.recedingSpeed * source.doppler), 0.5f, 2);
}

void Audio::Silence(Voice& voice) {
    // The voice lets go of the number as it gives the channel back, since the device may hand it
    // to another voice later.
    if (voice.channel) _device->FadeOut(*std::exchange(voice.channel, std::nullopt));
}

}  // namespace vantrel
