/*
 * Records the game's mix and measures it, so that tests can put numbers to loudness, pitch and
 * clicks.
 */
#include "tests/support/Listening.h"

#include "engine/audio/Audio.h"
#include "tools/playtest/GameDriver.h"

namespace vantrel {

Recording::Recording(GameDriver& game, double seconds) {
    Audio::StartRecording();
    game.RunFor(seconds);
    const std::vector<float> mix = Audio::TakeRecording();
    // The mix alternates left and right samples, so even indexes go left.
    for (size_t i = 0; i < mix.size(); ++i) (i % 2 == 0 ? left : right).push_back(mix[i]);
}

float RootMeanSquare(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += Square(sample);
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Goertzel's algorithm: a two-term recurrence picks out one frequency without a full transform.
// The scale 2 / size makes a sine of amplitude 0.5 over whole cycles come out as about 0.5.
float AmplitudeAt(std::span<const float> samples, float hz) {
    const double factor = 2 * std::cos(2 * std::numbers::pi * hz / Audio::RECORDING_RATE);
    double last = 0, beforeLast = 0;
    for (const float sample : samples) beforeLast = std::exchange(last, sample + factor * last - beforeLast);
    const double power = last * last + beforeLast * beforeLast - factor * last * beforeLast;
    return static_cast<float>(2 * std::sqrt(power) / static_cast<double>(samples.size()));
}

float StrongestFrequency(std::span<const float> samples, float lowHz, float highHz) {
    float strongest = lowHz, most = 0;
    // Steps grow with the frequency: 100, 100.25, 100.5006 and so on. lowHz must be above zero, or
    // the loop would not advance. Silence returns lowHz.
    for (float hz = lowHz; hz < highHz; hz *= 1.0025f) {
        const float amplitude = AmplitudeAt(samples, hz);
        if (amplitude > most) strongest = hz;
        most = std::max(most, amplitude);
    }
    return strongest;
}

float LargestStep(std::span<const float> samples) {
    float largest = 0;
    // Starting at 1 gives each sample a predecessor; fewer than two samples yield 0.
    for (size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

}  // namespace vantrel
