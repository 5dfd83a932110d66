#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace vantrel {

/// sRGB with straight alpha.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory. As on the screen y points up: row 0 is the bottom one.
struct Image {
    Int2 size;
    std::vector<Pixel> pixels;  ///< Row by row.

    Image() = default;
    explicit Image(Int2 pixelSize, Color fill = Color::CLEAR);

    static constexpr int MAX_SIDE = 16384;

    /// PNG or JPEG. Throws `DataError`, with `name` in its text, also for a picture wider or higher than `maxSide`,
    /// which is not decoded at all.
    static Image Decode(std::string_view bytes, std::string_view name, int maxSide = MAX_SIDE);
    std::string EncodePng() const;

    bool empty() const { return pixels.empty(); }
    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }
    Color Get(int x, int y) const { return At(x, y).ToColor(); }
    void Set(int x, int y, Color color) { At(x, y) = Pixel::From(color); }
    /// Blends the four nearest pixels, holding the edges.
    Color Sample(Vec2 uv) const;

    /// Copies `other` with its bottom left corner at `corner`. What falls outside is dropped.
    void Paste(const Image& other, Int2 corner);
    /// Averages squares of `factor` by `factor` pixels, weighting colours by their alpha.
    Image Shrunk(int factor) const;
};

}  // namespace vantrel
