/*
 * Applies the saved volumes: one component sets the master volume, the other a music source. Both
 * read the settings when enabled and again on their event, so a new value must be in the settings
 * before the event is raised.
 */
#include "game/app/sound/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SoundSource.h"
#include "game/common/Singleton.h"
#include "game/save/player/SaveSettings.h"

namespace vantrel {

REGISTER_TYPE(AudioManager);
REGISTER_TYPE(MusicController);

void AudioManager::Describe(Fields& fields) {
    fields("oneShotSourceUI", oneShotSourceUI, Required);
}

void AudioManager::OnCreate() {
    BecomeInstance(instance, *this);
}

void AudioManager::OnEnable() {
    Listen(onMasterVolumeChanged, &AudioManager::CheckOptions);
    CheckOptions();
}

void AudioManager::CheckOptions() {
    Audio::SetVolume(SaveSettings::Load(ReadOnly)->masterVolume);
}

void MusicController::Describe(Fields& fields) {
    fields("audioSource", audioSource, Required);
}

void MusicController::OnEnable() {
    Listen(onMusicOptionsChanged, &MusicController::CheckOptions);
    CheckOptions();
}

void MusicController::CheckOptions() {
    // Saturate keeps the volume between 0 and 1, so a saved 1.3 plays at 1.
    audioSource->volume = Saturate(SaveSettings::Load(ReadOnly)->musicVolume);
}

}  // namespace vantrel
