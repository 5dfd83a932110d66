/*
 * Wraps an OpenAL device, for speakers or for memory, as a fixed set of channels made in advance.
 * Starting a sound takes a channel that holds none and gives it a buffer, decoded on first use and
 * shared by later plays. A channel given back keeps its sound for a short countdown, and Update,
 * called each frame, then stops and frees it. Buffers go once nothing holds their sound any more.
 */
#include "engine/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <algorithm>
#include <stdexcept>
#include <utility>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include "engine/audio/Sound.h"

namespace vantrel {

namespace {

constexpr int CHANNEL_COUNT = 96;
/// Makes up for what panning takes from a sound straight ahead, so that mono and stereo files are equally loud.
constexpr float MONO_GAIN = 1.65f;
/// Long enough for the mixer's thread to have ramped the gain down, or to have caught up with the game.
constexpr float FADE_OUT_SECONDS = 0.08f, FINISH_SECONDS = 0.5f;

/// The default, linear interpolation, makes pitched loops grainy.
void UseCubicResampler(ALuint source) {
    // Without the extension the source keeps the default resampler.
    if (!alIsExtensionPresent("AL_SOFT_source_resampler")) return;
    for (int i = 0; i < alGetInteger(AL_NUM_RESAMPLERS_SOFT); ++i) {
        const std::string_view name = alGetStringiSOFT(AL_RESAMPLER_NAME_SOFT, i);
        if (name.starts_with("Cubic")) alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, i);
    }
}

}  // namespace

// A member of its own, so that a constructor that throws halfway still closes what it has opened.
// The order counts: the context is released, then destroyed, and only then is the device closed.
struct SoundDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    ~Handles() {
        if (context) alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

SoundDevice::SoundDevice(Kind kind, int sampleRate) : _handles(std::make_unique<Handles>()) {
    _handles->device = kind == Kind::Speakers ? alcOpenDevice(nullptr) : alcLoopbackOpenDeviceSOFT(nullptr);
    if (!_handles->device) throw std::runtime_error("there is no sound device");

    // Pairs of name and value, ended by the single 0 that is added below.
    std::vector<ALCint> attributes{ALC_FREQUENCY, sampleRate,    ALC_OUTPUT_LIMITER_SOFT,
                                   ALC_TRUE,      ALC_HRTF_SOFT, ALC_FALSE};
    if (kind == Kind::Memory) {
        attributes.insert(attributes.end(),
                          {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    attributes.push_back(0);
    _handles->context = alcCreateContext(_handles->device, attributes.data());
    if (!_handles->context || !alcMakeContextCurrent(_handles->context)) {
        throw std::runtime_error("the sound device cannot be used");
    }

    // `Audio` has already worked distance into the gain, and OpenAL would otherwise weaken it
    // again.
    alDistanceModel(AL_NONE);
    // One filter is enough for every channel, because a source takes a copy of its settings when
    // it is attached.
    alGenFilters(1, &_filter);
    alFilteri(_filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    _channels.resize(CHANNEL_COUNT);
    for (Channel& channel : _channels) {
        alGenSources(1, &channel.id);
        // Positions are taken from the listener, who stays at the origin, so moving the camera
        // needs no call here.
        alSourcei(channel.id, AL_SOURCE_RELATIVE, AL_TRUE);
        // Stereo files go straight to the left and right outputs instead of being placed in space.
        alSourcei(channel.id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        // The default ceiling is 1, which would hold back louder gains.
        alSourcef(channel.id, AL_MAX_GAIN, 4);
        UseCubicResampler(channel.id);
    }
}

SoundDevice::~SoundDevice() {
    // This runs before the handles are destroyed, while the context is still there. Sources go
    // first, since a buffer cannot be deleted while a source uses it.
    for (const Channel& channel : _channels) alDeleteSources(1, &channel.id);
    for (const Buffer& buffer : _buffers) alDeleteBuffers(1, &buffer.id);
    alDeleteFilters(1, &_filter);
}

std::optional<int> SoundDevice::Start(const std::shared_ptr<Sound>& sound, double seconds, ChannelSettings settings) {
    // A channel that is fading out still has its sound, so it is not taken before Update has freed
    // it.
    const auto channel = std::ranges::find_if(_channels, [](const Channel& c) { return !c.sound; });
    if (channel == _channels.end()) return std::nullopt;
    const auto index = static_cast<int>(channel - _channels.begin());

    channel->sound = sound;
    if (seconds > 0) settings.gain = 0;
    alSourcei(channel->id, AL_BUFFER, static_cast<ALint>(BufferOf(sound)));
    // Counted in sample frames, so 1.5 seconds at 44100 is 66150.
    alSourcei(channel->id, AL_SAMPLE_OFFSET, static_cast<ALint>(seconds * sound->SampleRate()));
    // Set before playing, so the first samples do not sound with what the channel's last user left
    // behind.
    Set(index, settings);
    alSourcePlay(channel->id);
    return index;
}

void SoundDevice::Set(int channel, const ChannelSettings& settings) {
    const ALuint id = _channels[channel].id;
    alSourcef(id, AL_GAIN, settings.gain * (_channels[channel].sound->Channels() == 1 ? MONO_GAIN : 1));
    alSourcef(id, AL_PITCH, settings.pitch);
    alSourcei(id, AL_LOOPING, settings.loops);
    // OpenAL looks along negative z, while the engine's forward is positive z.
    alSource3f(id, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
    SetTreble(_channels[channel], settings.treble);
}

void SoundDevice::SetTreble(Channel& channel, float treble) {
    // Skips the filter when nothing has changed. A reused channel keeps both its filter and this
    // value, so the two still agree.
    if (std::exchange(channel.treble, treble) == treble) return;
    alFilterf(_filter, AL_LOWPASS_GAINHF, treble);
    // Attached anew after each change, as a source does not notice later changes to the filter
    // object.
    alSourcei(channel.id, AL_DIRECT_FILTER, static_cast<ALint>(_filter));
}

void SoundDevice::FadeOut(int channel) {
    alSourcef(_channels[channel].id, AL_GAIN, 0);
    _channels[channel].secondsLeft = FADE_OUT_SECONDS;
}

void SoundDevice::LetFinish(int channel) {
    _channels[channel].secondsLeft = FINISH_SECONDS;
}

void SoundDevice::Update(float delta) {
    for (Channel& channel : _channels) {
        // Empty both for a free channel and for one in use; only those given back count down.
        if (!channel.secondsLeft) continue;
        if (*channel.secondsLeft > 0) {
            *channel.secondsLeft -= std::min(delta, FADE_OUT_SECONDS / 2);
            // Each step is at most 0.04 seconds, so one long frame cannot use up the fade. Its
            // 0.08 seconds take at least two updates, and the stop comes in a later one.
            continue;
        }
        // The source has to stop first, as OpenAL refuses to change the buffer of one that is
        // playing.
        alSourceStop(channel.id);
        alSourcei(channel.id, AL_BUFFER, 0);
        channel.sound.reset();
        channel.secondsLeft.reset();
    }
    // Comes after the loop, so a sound released just now can lose its buffer in the same call. A
    // channel that still plays holds its sound, which keeps the buffer.
    std::erase_if(_buffers, [](const Buffer& buffer) {
        if (buffer.sound.expired()) alDeleteBuffers(1, &buffer.id);
        return buffer.sound.expired();
    });
}

void SoundDevice::SetSuspended(bool isSuspended) {
    (isSuspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_handles->device);
}

void SoundDevice::MixInto(std::vector<float>& samples, int frames) {
    const size_t start = samples.size();
    // Two floats a frame: 735 frames add 1470.
    samples.resize(start + 2 * static_cast<size_t>(frames));
    if (frames > 0) alcRenderSamplesSOFT(_handles->device, &samples[start], frames);
}

unsigned SoundDevice::BufferOf(const std::shared_ptr<Sound>& sound) {
    // Compared by identity. An expired entry locks to null and so does not match a living sound.
    const auto found = std::ranges::find_if(_buffers, [&](const Buffer& b) { return b.sound.lock() == sound; });
    if (found != _buffers.end()) return found->id;

    Buffer buffer{0, sound};
    alGenBuffers(1, &buffer.id);
    const std::vector<int16_t> samples = sound->Decode();
    // OpenAL copies the samples, so the vector may go at the end of this call.
    alBufferData(buffer.id, sound->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), sound->SampleRate());
    return _buffers.emplace_back(buffer).id;
}

}  // namespace vantrel
