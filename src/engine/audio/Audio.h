#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/MixSnapshot.h"
#include "engine/core/Event.h"
#include "engine/scene/System.h"

namespace vantrel {

class Node;
class Sound;
class SoundDevice;
class SoundSource;
struct ChannelSettings;

/// The mix of every `SoundSource`. What is playing is reckoned on the unscaled game clock, and the device only follows,
/// so a run comes out the same with and without one.
class Audio : public System {
public:
    static constexpr int RECORDING_RATE = 44100;

    /// Raised for every sound that starts, heard or not.
    static inline Event<SoundSource&, const Sound&> onSoundStarted;

    Audio();
    ~Audio() override;

    /// Of everything, 0 to 1.
    static float Volume() { return Get<Audio>()._volume; }
    static void SetVolume(float volume) { Get<Audio>()._volume = Saturate(volume); }
    /// Holds every sound where it is.
    static bool IsPaused() { return Get<Audio>()._isPaused; }
    static void SetPaused(bool isPaused) { Get<Audio>()._isPaused = isPaused; }

    /// In seconds of unscaled time, from the levels as they are now.
    static void FadeTo(const MixSnapshot& snapshot, float seconds);
    static MixLevel LevelOf(MixGroup group);

    /// From now on the mix goes into memory, a frame's worth each frame. Throws when that cannot be set up.
    static void StartRecording();
    /// What has been mixed since the last call, left and right in turn.
    static std::vector<float> TakeRecording();

private:
    friend class SoundSource;

    /// One playing of a sound. It holds a channel of the device only while it can be heard.
    struct Voice {
        Ref<SoundSource> source;
        std::shared_ptr<Sound> sound;
        float gain = 1;
        bool isMain = false;  ///< It plays the source's own sound.
        double position = 0;  ///< Seconds into the sound.
        std::optional<float> lastDistance;
        float recedingSpeed = 0;  ///< Metres a second.
        std::optional<int> channel;
    };

    struct Fade {
        MixLevel from, to;
        float elapsed = 0, duration = 0;
    };

    void AfterLateFrame() override;
    void OpenSpeakers();

    void AddVoice(Voice voice);
    void EndVoices(const SoundSource& source, bool onlyMain);
    bool HasVoice(const SoundSource& source) const;

    /// False once it has ended.
    bool Advance(Voice& voice, const Ref<Node>& ears);
    void Output(Voice& voice, const Ref<Node>& ears);
    static void Place(Voice& voice, const Node& ears, ChannelSettings& settings);
    void Silence(Voice& voice);
    static void Forget(Voice& voice);

    std::vector<Voice> _voices;
    std::array<Fade, 5> _fades;
    float _volume = 1;
    bool _isPaused = false;

    std::unique_ptr<SoundDevice> _device;
    bool _hasTriedSpeakers = false;
    bool _isRecording = false;
    double _framesOwed = 0;
    std::vector<float> _recording;
    Subscription _windowSubscription;
};

}  // namespace vantrel
