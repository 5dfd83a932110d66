#pragma once

#include <cstdint>

#include "engine/math/Math.h"

/// Smooth noise, the same for the same arguments. Features are about one unit apart; values lie within -1..1.
namespace vantrel::Noise {

float At(Vec2 point, uint32_t seed = 0);
float At(Vec3 point, uint32_t seed = 0);
/// Repeats every `period` units along both axes.
float Tiled(Vec2 point, int period, uint32_t seed = 0);
/// Each octave has twice the detail and `gain` times the strength of the one before.
float Fractal(Vec2 point, int octaves, uint32_t seed = 0, float gain = 0.5f);

}  // namespace vantrel::Noise
