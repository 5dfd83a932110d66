#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Math.h"

namespace vantrel {

/// As an artist picks it (sRGB), with straight alpha. Channels may exceed 1. The renderer converts to linear light.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static const Color WHITE, BLACK, CLEAR;

    /// "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);
    /// Hue is a fraction of a turn. The result is not limited.
    static Color FromHsv(float hue, float saturation, float value, float alpha = 1);
    static Color FromLinear(Vec4 light);

    Vec3 ToHsv() const;
    Vec4 ToLinear() const;
    Vec4 ToVector() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};

}  // namespace vantrel
