#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/data/Object.h"

namespace vantrel {

/// A recording, mono or stereo, from a WAV, FLAC or Ogg file. Only a mono one can be heard from a place.
class Sound : public Asset {
public:
    /// A file that is missing or cannot be read is logged once, and gives a sound of no length.
    static std::shared_ptr<Sound> Load(const std::string& path);

    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    double Seconds() const { return static_cast<double>(_frames) / _sampleRate; }

    /// Interleaved. It is done anew each time, from the file, and not at all for a sound that is never heard. A file
    /// that can no longer be read gives silence of the same length.
    std::vector<int16_t> Decode() const;

private:
    void ReadHeader(std::string_view file);

    std::string _path;
    int _channels = 1;
    int _sampleRate = 44100;
    int64_t _frames = 0;
};

/// A 16-bit WAV file of interleaved samples from -1 to 1.
std::string EncodeWav(std::span<const float> samples, int channels, int sampleRate);

}  // namespace vantrel
