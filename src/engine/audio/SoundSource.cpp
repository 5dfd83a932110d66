/*
 * Lets a component start and end sounds by passing voices to `Audio`, which does the playing and
 * keeps the count that IsPlaying relies on. One main voice follows the `sound` field, and any
 * number of single plays may lie over it.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/Audio.h"

namespace vantrel {

REGISTER_TYPE(SoundSource);

void SoundSource::Describe(Fields& fields) {
    fields("sound", sound);
    fields("group", group);
    fields("volume", volume);
    fields("pitch", pitch);
    fields("loops", loops);
    fields("playsWhenEnabled", playsWhenEnabled);
    fields("isSpatial", isSpatial);
    fields("minDistance", minDistance);
    fields("maxDistance", maxDistance);
    fields("doppler", doppler);
    fields.Method("Play", this, &SoundSource::Play);
    fields.Method("Stop", this, &SoundSource::Stop);
}

void SoundSource::OnEnable() {
    if (playsWhenEnabled) Play();
}

void SoundSource::Play() {
    if (!IsRunning()) return;
    auto& audio = System::Get<Audio>();
    // The old main voice ends first, so playing again restarts the sound instead of doubling it.
    // Single plays carry on.
    audio.EndVoices(*this, true);
    audio.AddVoice({.source = this, .sound = sound, .isMain = true});
}

void SoundSource::PlayOnce(const std::shared_ptr<Sound>& once, float gain) {
    if (IsRunning()) System::Get<Audio>().AddVoice({.source = this, .sound = once, .gain = gain});
}

void SoundSource::Stop() {
    // Not tied to IsRunning, unlike the plays, because disabling the component comes through here
    // too.
    System::Get<Audio>().EndVoices(*this, false);
}

bool SoundSource::IsPlaying() const {
    return System::Get<Audio>().HasVoice(*this);
}

}  // namespace vantrel
