#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Math.h"

namespace vantrel {

class Sound;

struct ChannelSettings {
    float gain = 1;
    float pitch = 1;
    float treble = 1;
    bool loops = false;
    Vec3 direction = FORWARD;  ///< From the listener.
};

/// The channels of OpenAL, behind a limiter that keeps their sum from clipping. Only `Audio` uses it.
class SoundDevice {
public:
    enum class Kind { Speakers, Memory };

    /// Throws when there is no such device.
    SoundDevice(Kind kind, int sampleRate);
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    /// Empty when every channel is taken. From the middle of a sound it stays silent until the next `Set`, which then
    /// fades it in.
    std::optional<int> Start(const std::shared_ptr<Sound>& sound, double seconds, ChannelSettings settings);
    void Set(int channel, const ChannelSettings& settings);
    /// Both give the channel back.
    void FadeOut(int channel);
    void LetFinish(int channel);

    /// Once a frame.
    void Update(float delta);
    void SetSuspended(bool isSuspended);
    /// Appends stereo frames. Only for `Kind::Memory`.
    void MixInto(std::vector<float>& samples, int frames);

private:
    struct Handles;

    struct Channel {
        unsigned id = 0;
        std::shared_ptr<Sound> sound;      ///< Null while it is free.
        std::optional<float> secondsLeft;  ///< Once it has been given back.
        float treble = 1;
    };

    struct Buffer {
        unsigned id = 0;
        std::weak_ptr<Sound> sound;
    };

    unsigned BufferOf(const std::shared_ptr<Sound>& sound);
    void SetTreble(Channel& channel, float treble);

    std::unique_ptr<Handles> _handles;
    std::vector<Channel> _channels;
    std::vector<Buffer> _buffers;
    unsigned _filter = 0;
};

}  // namespace vantrel
