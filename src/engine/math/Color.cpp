/*
 * Converts colors between hex text, HSV and linear light, leaving alpha as it is.
 */
#include "engine/math/Color.h"

#include <charconv>

namespace vantrel {
namespace {

float ToLight(float channel) {
    // The sRGB curve: a straight piece near black, a power above it. 0.5 becomes about 0.214.
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float FromLight(float light) {
    return light <= 0.0031308f ? light * 12.92f : 1.055f * std::pow(light, 1 / 2.4f) - 0.055f;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    // Stopping short of the end means a character that is no hex digit, as in "#12345G".
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Without alpha the color is opaque: FF8000 becomes FF8000FF.
    if (text.size() == 7) bits = bits << 8 | 0xFF;

    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Color::FromHsv(float hue, float saturation, float value, float alpha) {
    const auto channel = [&](float sector) {
        const float k = Wrap(sector + hue * 6, 6);
        // Hue 1/3 at full saturation and value gives k = 1, 5 and 3 for red, green and blue, hence
        // 0, 1 and 0.
        return value - value * saturation * Saturate(std::min(k, 4 - k));
    };
    return {channel(5), channel(3), channel(1), alpha};
}

Color Color::FromLinear(Vec4 light) {
    return {FromLight(light.x), FromLight(light.y), FromLight(light.z), light.w};
}

Vec3 Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float range = value - std::min({r, g, b});
    // Greys and black have no hue, and the divisions below would be by zero.
    if (range == 0 || value == 0) return {0, 0, value};
    const float sector = value == r ? (g - b) / range : value == g ? 2 + (b - r) / range : 4 + (r - g) / range;
    return {Wrap(sector / 6, 1), range / value, value};
}

Vec4 Color::ToLinear() const {
    return {ToLight(r), ToLight(g), ToLight(b), a};
}

}  // namespace vantrel
