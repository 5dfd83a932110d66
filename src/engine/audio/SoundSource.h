#pragma once

#include <memory>

#include "engine/audio/MixSnapshot.h"
#include "engine/audio/Sound.h"
#include "engine/core/Counted.h"
#include "engine/scene/Component.h"

namespace vantrel {

/// Plays sounds, whatever the time scale. The fields may change at any time. Disabling it ends all that it plays, and
/// while it is disabled it plays nothing.
class SoundSource : public Component, public Counted<SoundSource> {
public:
    std::shared_ptr<Sound> sound;  ///< A loop that is playing changes over when this does.
    MixGroup group = MixGroup::Effects;
    float volume = 1;
    float pitch = 1;  ///< A factor on the speed.
    bool loops = false;
    bool playsWhenEnabled = false;

    bool isSpatial = false;   ///< Heard from the node's place, by the main camera.
    float minDistance = 5;    ///< Metres. Beyond it the volume halves as the distance doubles.
    float maxDistance = 150;  ///< Metres, by which it has faded out.
    float doppler = 0;        ///< 1 shifts the pitch as much as in real air.

    void Describe(Fields& fields) override;

    /// `sound`, from the start.
    void Play();
    /// Another sound, over whatever is playing. Null is silent.
    void PlayOnce(const std::shared_ptr<Sound>& once, float gain = 1);
    /// Ends everything that it plays.
    void Stop();
    bool IsPlaying() const;

private:
    friend class Audio;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    int _voiceCount = 0;  ///< Kept by `Audio`.
};

}  // namespace vantrel
