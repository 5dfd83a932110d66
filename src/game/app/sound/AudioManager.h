#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class SoundSource;

/// Holds the master volume and the source of the interface's sounds.
class AudioManager : public Component {
public:
    static inline Ref<AudioManager> instance;
    static inline Event<> onMasterVolumeChanged;

    Ref<SoundSource> oneShotSourceUI;

    void Describe(Fields& fields) override;
    void CheckOptions();

private:
    void OnCreate() override;
    void OnEnable() override;
};

/// Keeps a music source at the player's music volume.
class MusicController : public Component {
public:
    static inline Event<> onMusicOptionsChanged;

    Ref<SoundSource> audioSource;

    void Describe(Fields& fields) override;
    void CheckOptions();

private:
    void OnEnable() override;
};

}  // namespace vantrel
