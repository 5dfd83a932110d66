/*
 * Reads sound files through libsndfile and writes WAV data. Loading opens the file just long
 * enough to check it and note its channels, rate and length; decoding reads it again when the
 * samples are wanted. Both go through a decoder that serves the library from bytes in memory. Data
 * errors end in a log entry and a silent sound, not in an exception for the caller.
 */
#include "engine/audio/Sound.h"

#include <cstdio>
#include <set>

#include <sndfile.h>

#include "engine/content/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"

namespace vantrel {

REGISTER_TYPE(Sound);

namespace {

/// Reads a sound file that is already in memory.
class Decoder {
public:
    explicit Decoder(std::string_view bytes) : _bytes(bytes), _file(sf_open_virtual(&_io, SFM_READ, &_info, this)) {}
    // The library keeps this object's address for its callbacks, and a copy would close the same
    // file twice.
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() {
        if (_file) sf_close(_file);
    }

    bool IsOpen() const { return _file != nullptr; }
    const SF_INFO& Info() const { return _info; }
    int64_t Read(std::vector<int16_t>& samples) { return sf_read_short(_file, samples.data(), std::ssize(samples)); }

private:
    static Decoder& Of(void* self) { return *static_cast<Decoder*>(self); }
    static sf_count_t Size(void* self) { return std::ssize(Of(self)._bytes); }
    static sf_count_t Tell(void* self) { return Of(self)._offset; }
    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Size(self);
        // Holding the offset between 0 and the size matters to Copy, since `string_view::copy`
        // throws when it starts beyond the end. At the end itself it copies nothing and returns 0.
        return Of(self)._offset = Clamp(origin + offset, 0, Size(self));
    }
    static sf_count_t Copy(void* to, sf_count_t count, void* self) {
        const auto copied = static_cast<sf_count_t>(Of(self)._bytes.copy(static_cast<char*>(to), count, Tell(self)));
        Of(self)._offset += copied;
        return copied;
    }

    std::string_view _bytes;
    sf_count_t _offset = 0;
    SF_VIRTUAL_IO _io{Size, Seek, Copy, nullptr, Tell};
    SF_INFO _info{};
    // Declared last because opening already calls back into the bytes, offset and table above,
    // which must be initialised by then.
    SNDFILE* _file;
};

void AppendLittleEndian(std::string& bytes, int64_t value, int size) {
    // Lowest byte first: 300 in two bytes is 44, then 1.
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

void ReportSilence(const std::string& path, const DataError& error) {
    // Shared by loading and decoding, so a path is reported once between them.
    static std::set<std::string> reported;
    if (reported.insert(path).second) Log::Error("The sound {} stays silent: {}", path, error.what());
}

}  // namespace

// Only the header is kept: the sound device holds the samples of whatever plays, and a copy of the file beside them
// would double that.
std::shared_ptr<Sound> Sound::Load(const std::string& path) {
    auto sound = std::make_shared<Sound>();
    try {
        sound->ReadHeader(ContentFiles::Read(path));
        // Set only after the header has passed. A failed sound keeps an empty path and no frames,
        // and Decode returns early for it.
        sound->_path = path;
    } catch (const DataError& error) {
        ReportSilence(path, error);
    }
    return sound;
}

void Sound::ReadHeader(std::string_view file) {
    // Thirty minutes at 48000 frames a second. At 44100 the same count allows about 32 minutes and
    // 39 seconds.
    constexpr int64_t MAX_FRAMES = 48000 * 60 * 30;

    const Decoder decoder(file);
    if (!decoder.IsOpen()) throw DataError("it is not a sound file");
    const SF_INFO& info = decoder.Info();
    if (info.channels > 2) throw DataError("it has more than two channels");
    if (info.frames > MAX_FRAMES) throw DataError("it is too long");
    // The fields change only after every check, so a refused file leaves the defaults in place.
    _channels = info.channels;
    _sampleRate = info.samplerate;
    _frames = info.frames;
}

std::vector<int16_t> Sound::Decode() const {
    // Zeroed from the start, so whatever the decoder does not fill is silence.
    std::vector<int16_t> samples(static_cast<size_t>(_frames * _channels));
    if (_path.empty() || samples.empty()) return samples;
    try {
        // The decoder only views these bytes, so the string has to outlive it.
        const std::string file = ContentFiles::Read(_path);
        if (Decoder decoder(file); decoder.IsOpen()) decoder.Read(samples);
    } catch (const DataError& error) {
        ReportSilence(_path, error);
    }
    return samples;
}

std::string EncodeWav(std::span<const float> samples, int channels, int sampleRate) {
    const int64_t dataSize = std::ssize(samples) * 2;
    std::string bytes = "RIFF";
    // The size counts what follows these first 8 bytes: 36 of header and the data. One second of
    // stereo at 44100 has 176400 bytes of data and gives 176436.
    AppendLittleEndian(bytes, dataSize + 36, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);
    AppendLittleEndian(bytes, 1, 2);  // Plain integers.
    AppendLittleEndian(bytes, channels, 2);
    AppendLittleEndian(bytes, sampleRate, 4);
    // Bytes a second, then bytes a frame: 176400 and 4 for stereo at 44100.
    AppendLittleEndian(bytes, int64_t{sampleRate} * channels * 2, 4);
    AppendLittleEndian(bytes, int64_t{channels} * 2, 2);
    AppendLittleEndian(bytes, 16, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    bytes.reserve(bytes.size() + dataSize);
    // Clamped first, as a louder sample would wrap round in 16 bits. Both 1 and -1 reach the same
    // size, 32767.
    for (const float sample : samples) AppendLittleEndian(bytes, RoundToInt(Clamp(sample, -1, 1) * 32767), 2);
    return bytes;
}

}  // namespace vantrel
