/*
 * Shapes, joins and measures the sounds that the recipes make. A sound is usually mixed with room
 * for its tail, closed into a loop by WrapTail or BlendTail, scaled by its measured Loudness, and
 * limited last, since the ceiling is absolute and scaling afterwards would move the peaks.
 */
#include "tools/bake/sound/Signal.h"

#include <utility>

#include "engine/audio/Sound.h"

namespace vantrel::synth {

// Each letter is stirred into the seed so far, so order counts: "ab" and "ba" differ. The cast
// gives the same seed whether or not char is signed.
uint64_t SeedOf(std::string_view name) {
    uint64_t seed = 0;
    for (const char letter : name) seed = Random(seed + static_cast<uint8_t>(letter)).Bits();
    return seed;
}

void Filter::Tune(float hz, float resonance) {
    // The tangent runs off to infinity at half the sample rate, hence the upper clamp. The
    // filter's state is left alone, so it can be retuned between samples.
    _gain = std::tan(PI * Clamp(hz, 5, RATE * 0.47f) / RATE);
    _damping = 1 / resonance;
    _scale = 1 / (1 + _gain * (_gain + _damping));
}

float Wander::Advance(float seconds) {
    // Steps past as many targets as the time covers: at 4 Hz, half a second draws two. The old
    // target becomes the new start, so the curve never jumps.
    for (_phase += _hz * seconds; _phase >= 1; --_phase) _from = std::exchange(_to, Noise(_random));
    return Mix(_from, _to, SmoothStep(0, 1, _phase));
}

void Stereo::Resize(int frames) {
    for (Samples* channel : Channels()) channel->resize(frames);
}

void Stereo::Scale(float gain) {
    for (Samples* channel : Channels()) {
        for (float& sample : *channel) sample *= gain;
    }
}

void Stereo::Add(const Stereo& other, int atFrame, float gain, float pan) {
    const int count = other.Frames();
    if (atFrame + count > Frames()) Resize(atFrame + count);
    // The squares of the two gains add up to the same at any pan, which keeps the power steady. In
    // the middle both are `gain`; at 1 the right has 1.41 times that and the left nothing.
    const float leftGain = gain * std::sqrt(1 - pan), rightGain = gain * std::sqrt(1 + pan);
    for (int i = 0; i < count; ++i) left[atFrame + i] += other.left[i] * leftGain;
    for (int i = 0; i < count; ++i) right[atFrame + i] += other.right[i] * rightGain;
}

void Stereo::WrapTail(int frames) {
    for (Samples* channel : Channels()) {
        // A tail longer than the loop goes round again: in a loop of 100, frame 250 is added to
        // frame 50.
        for (size_t i = frames; i < channel->size(); ++i) (*channel)[i % frames] += (*channel)[i];
    }
    Resize(frames);
}

void Stereo::BlendTail(int frames) {
    // The sound must be at least `frames` long. The fade is no longer than the loop itself, so
    // head and tail stay apart.
    const int overlap = std::min(Frames() - frames, frames);
    for (Samples* channel : Channels()) {
        const std::span<float> head(channel->data(), overlap), tail(channel->data() + frames, overlap);
        // The tiny total keeps silence from dividing by zero.
        double shared = 0, total = 1e-12;
        for (int i = 0; i < overlap; ++i) {
            shared += 2 * head[i] * tail[i];
            total += Square(head[i]) + Square(tail[i]);
        }
        // Noise adds up in power and a steady note in amplitude: the likeness of the two ends keeps the level of both.
        const float likeness = std::max(static_cast<float>(shared / total), -0.5f);
        // The first frame is all tail, which carries straight on from the loop's last frame.
        // Halfway, equal ends divide by 1 and unrelated ones by 0.71. The floor of -0.5 keeps the
        // divisor from nearing zero when the ends cancel.
        for (int i = 0; i < overlap; ++i) {
            const float in = SmoothStep(0, static_cast<float>(overlap), static_cast<float>(i)), out = 1 - in;
            head[i] = (head[i] * in + tail[i] * out) / std::sqrt(in * in + out * out + 2 * likeness * in * out);
        }
    }
    Resize(frames);
}

Samples Stereo::Mono() const {
    Samples mono(left.size());
    for (size_t i = 0; i < mono.size(); ++i) mono[i] = (left[i] + right[i]) / 2;
    return mono;
}

float Stereo::Peak() const {
    float peak = 0;
    for (size_t i = 0; i < left.size(); ++i) peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
    return peak;
}

float Stereo::Strength(float window) const {
    const size_t width = FramesIn(window);
    const auto power = [this](size_t i) { return static_cast<double>(Square(left[i]) + Square(right[i])) / 2; };
    double sum = 0, most = 0;
    for (size_t i = 0; i < left.size(); ++i) {
        // A running sum: the newest frame enters as the one `width` back leaves. A sound shorter
        // than the window is still divided by the full width, so it measures weaker.
        sum += power(i) - (i >= width ? power(i - width) : 0);
        most = std::max(most, sum);
    }
    // Never zero, so callers can divide by it even for silence.
    return std::max(static_cast<float>(std::sqrt(most / static_cast<double>(width))), 1e-9f);
}

float Stereo::Loudness(float window) const {
    Stereo weighted = *this;
    for (Samples* channel : weighted.Channels()) {
        Filter bass(70, 0.5f), presence(3500, 0.5f);
        for (float& sample : *channel) sample = bass.High(sample + 0.7f * presence.Band(sample));
    }
    return weighted.Strength(window);
}

std::string Stereo::ToWav() const {
    Samples interleaved(2 * left.size());
    for (size_t i = 0; i < left.size(); ++i) {
        interleaved[2 * i] = left[i];
        interleaved[2 * i + 1] = right[i];
    }
    return EncodeWav(interleaved, 2, RATE);
}

Stereo Reverberate(const Stereo& dry, float life) {
    // A feedback delay network. The lengths share no factor, so that the echoes never line up.
    constexpr std::array<int, 8> LENGTHS{1237, 1583, 1949, 2269, 2677, 3061, 3499, 3919};
    std::vector<Delay> lines(LENGTHS.begin(), LENGTHS.end()), diffusers{Delay(211), Delay(337), Delay(557)};
    std::array<float, 8> kept{}, dulled{};
    // A longer line is heard fewer times a second, so it loses more on each pass and all fade at
    // one rate. For a life of 2 seconds the shortest keeps 0.91 and the longest 0.74.
    for (size_t k = 0; k < 8; ++k) kept[k] = Decay(static_cast<float>(LENGTHS[k]) / RATE, life);
    const float level = std::sqrt(1 - Square(kept[4])) * 0.7f;
    Filter lowCut(220);

    Stereo wet(dry.Frames() + FramesIn(life));
    for (int i = 0; i < wet.Frames(); ++i) {
        float in = lowCut.High(i < dry.Frames() ? (dry.left[i] + dry.right[i]) / 2 : 0) + 1e-15f;
        for (Delay& diffuser : diffusers) {
            // Flat in level but smeared in time, which thickens the echoes. Both reads of the
            // oldest sample must come before the push that replaces it.
            const float fed = in + 0.62f * diffuser.Oldest();
            in = diffuser.Oldest() - 0.62f * fed;
            diffuser.Push(fed);
        }
        float sum = 0;
        // Each line is dulled on every pass, so the highs die away sooner.
        for (size_t k = 0; k < 8; ++k) sum += dulled[k] += 0.55f * (lines[k].Oldest() * kept[k] - dulled[k]);
        // Taking a quarter of the sum from each of eight lines keeps their total energy, so only
        // `kept` and the dulling make the sound fade. It needs the full sum, hence a second loop.
        for (size_t k = 0; k < 8; ++k) lines[k].Push(dulled[(k + 3) % 8] - sum / 4 + (k % 3 == 0 ? -in : in));
        wet.left[i] = (dulled[0] - dulled[2] + dulled[5] - dulled[7]) * level;
        wet.right[i] = (dulled[1] - dulled[3] + dulled[4] - dulled[6]) * level;
    }
    return wet;
}

Stereo Echo(const Stereo& dry, float seconds, float feedback) {
    constexpr int REPEATS = 8;
    Delay left(FramesIn(seconds)), right(FramesIn(seconds));
    Filter dull(3800), thin(280);
    Stereo wet(dry.Frames() + REPEATS * FramesIn(seconds));
    for (int i = 0; i < wet.Frames(); ++i) {
        const float in = i < dry.Frames() ? (dry.left[i] + dry.right[i]) / 2 : 0;
        wet.left[i] = left.Oldest();
        wet.right[i] = right.Oldest();
        // Left takes the input and what right gives back, and right takes only left, so the
        // repeats swing from side to side.
        left.Push(dull.Low(thin.High(in + wet.right[i] * feedback)));
        right.Push(wet.left[i] * std::sqrt(feedback));
    }
    return wet;
}

void LimitPeaks(Stereo& sound, float ceiling) {
    constexpr float ATTACK = 1 / (0.004f * RATE), RECOVERY = 1 / (0.15f * RATE);
    const int frames = sound.Frames();
    Samples gains(frames);
    for (int i = 0; i < frames; ++i) {
        // What each frame needs by itself: 1 below the ceiling, 0.5 for a peak of twice the
        // ceiling. The passes below only lower these gains, so the ceiling holds.
        gains[i] = ceiling / std::max({ceiling, std::abs(sound.left[i]), std::abs(sound.right[i])});
    }
    float gain = 1;
    // Limits how fast the gain recovers: from 0.5 to 1 takes 75 ms. The second lap carries the
    // gain at the loop's end into its start.
    for (int lap = 0; lap < 2; ++lap) {
        for (int i = 0; i < frames; ++i) gain = gains[i] = std::min(gains[i], gain + RECOVERY);
    }
    // Runs backwards, so the gain is already falling before a peak: from 1 to 0.5 in 2 ms.
    for (int lap = 0; lap < 2; ++lap) {
        for (int i = frames - 1; i >= 0; --i) gain = gains[i] = std::min(gains[i], gain + ATTACK);
    }
    for (Samples* channel : sound.Channels()) {
        for (int i = 0; i < frames; ++i) (*channel)[i] *= gains[i];
    }
}

}  // namespace vantrel::synth
