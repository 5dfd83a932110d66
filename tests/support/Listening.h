#pragma once

#include <span>
#include <vector>

namespace vantrel {

class GameDriver;

/// Runs the game and returns its mix, at `Audio::RECORDING_RATE`.
struct Recording {
    std::vector<float> left, right;

    Recording(GameDriver& game, double seconds);
};

float RootMeanSquare(std::span<const float> samples);
float Peak(std::span<const float> samples);
/// The amplitude of the part of the sound that is at that frequency.
float AmplitudeAt(std::span<const float> samples, float hz);
/// The strongest frequency between the two, to a quarter of a percent.
float StrongestFrequency(std::span<const float> samples, float lowHz, float highHz);
/// The largest difference between two neighbours, which a click stands out in.
float LargestStep(std::span<const float> samples);

}  // namespace vantrel
