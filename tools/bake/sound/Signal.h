#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Random.h"

/// The building blocks of the synthesiser.
namespace vantrel::synth {

inline constexpr int RATE = 44100;
inline constexpr float TURN = 2 * PI;

using Samples = std::vector<float>;

inline int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * RATE));
}
inline float FromDecibels(float decibels) {
    return std::pow(10.f, decibels / 20);
}
/// What is left, after `seconds`, of something that dies away (by 60 dB) in `life`.
inline float Decay(float seconds, float life) {
    return std::exp(-6.908f * seconds / std::max(life, 0.0001f));
}
inline float Noise(Random& random) {
    return random.Between(-1, 1);
}
uint64_t SeedOf(std::string_view name);

/// A state-variable filter of 12 dB an octave, which stays stable while it is being swept.
class Filter {
public:
    static constexpr float FLAT = 0.707f;

    Filter() = default;
    explicit Filter(float hz, float resonance = FLAT) { Tune(hz, resonance); }

    void Tune(float hz, float resonance = FLAT);

    float Low(float in) {
        Step(in);
        return _low;
    }
    /// With a gain of 1 at its centre.
    float Band(float in) {
        Step(in);
        return _band * _damping;
    }
    float High(float in) {
        Step(in);
        return in - _band * _damping - _low;
    }

private:
    void Step(float in) {
        // Keeps a long silence from decaying into denormal numbers, which are slow.
        constexpr float FLOOR = 1e-15f;
        _band = (_bandState + _gain * (in + FLOOR - _lowState)) * _scale;
        _low = _lowState + _gain * _band;
        _bandState = 2 * _band - _bandState + FLOOR;
        _lowState = 2 * _low - _lowState;
    }

    float _gain = 0, _damping = 1, _scale = 1;
    float _band = 0, _low = 0, _bandState = 0, _lowState = 0;
};

class Delay {
public:
    explicit Delay(int frames) : _line(std::max(frames, 1)) {}

    /// What the next `Push` replaces.
    float Oldest() const { return _line[_next]; }
    void Push(float in) {
        _line[_next] = in;
        if (++_next == _line.size()) _next = 0;
    }

private:
    Samples _line;
    size_t _next = 0;
};

/// Glides between random values from -1 to 1.
class Wander {
public:
    Wander(float hz, uint64_t seed) : _hz(hz), _random(seed), _from(Noise(_random)), _to(Noise(_random)) {}

    float Advance(float seconds);

private:
    float _hz;
    Random _random;
    float _from, _to, _phase = 0;
};

/// Two channels of one length.
struct Stereo {
    Samples left, right;

    explicit Stereo(int frames = 0) : left(frames), right(frames) {}
    explicit Stereo(const Samples& mono) : left(mono), right(mono) {}

    int Frames() const { return static_cast<int>(left.size()); }
    std::array<Samples*, 2> Channels() { return {&left, &right}; }
    void Resize(int frames);
    void Scale(float gain);
    /// Grows to hold it. `pan` goes from -1 (left) to 1.
    void Add(const Stereo& other, int atFrame = 0, float gain = 1, float pan = 0);
    /// Makes it a loop of `frames` by adding what lies beyond them to the start.
    void WrapTail(int frames);
    /// Makes it a loop of `frames` by cross-fading what lies beyond them into the start.
    void BlendTail(int frames);

    Samples Mono() const;
    float Peak() const;
    /// The root mean square of the loudest stretch of that many seconds.
    float Strength(float window) const;
    /// The same, weighted roughly as the ear does.
    float Loudness(float window) const;
    std::string ToWav() const;
};

/// Replaces each sample of a loop by what `process` makes of it, having first run the loop's end through it, so that
/// whatever state it keeps joins up as well.
template <class Process>
void ProcessLoop(Samples& loop, Process process) {
    for (size_t i = loop.size() - std::min<size_t>(loop.size(), RATE / 2); i < loop.size(); ++i) process(loop[i]);
    for (float& sample : loop) sample = process(sample);
}

/// Only the room's answer, which lasts `life` seconds longer than `dry` and is about as loud.
Stereo Reverberate(const Stereo& dry, float life);
/// Only the repeats, left and right in turn, each duller than the last.
Stereo Echo(const Stereo& dry, float seconds, float feedback);
/// Turns the gain down ahead of each peak above `ceiling`. It treats the sound as a loop.
void LimitPeaks(Stereo& sound, float ceiling);

}  // namespace vantrel::synth
