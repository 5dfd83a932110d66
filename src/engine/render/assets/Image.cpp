/*
 * Converts between PNG or JPEG bytes and a grid of pixels in memory, and samples, pastes and
 * shrinks such grids. Files hold the top row first while row 0 here is the bottom one, so decoding
 * and encoding both pass through the same flip. Work on colours goes through floats and is rounded
 * back to bytes when a pixel is stored.
 */
#include "engine/render/assets/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/data/Value.h"

namespace vantrel {
namespace {

// Rounds to the nearest step, so 0.5 gives 127.5 and then 128. Values above 1 become 255; negative
// ones and NaN fail the comparison and become 0.
uint8_t ToByte(float value) {
    return value > 0 ? static_cast<uint8_t>(std::lround(std::min(value, 1.f) * 255)) : 0;
}

/// Files hold the top row first.
void FlipRows(Image& image) {
    // Stops at half the height, or each pair would be swapped back. With 5 rows, 0 and 4 then 1
    // and 3 change places and row 2 stays.
    for (int y = 0; y < image.size.y / 2; ++y) {
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + image.size.x, &image.At(0, image.size.y - 1 - y));
    }
}

}  // namespace

Pixel Pixel::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// A negative side counts as 0 and gives an empty image. The pixel count uses the clamped `size`,
// which is declared, and so initialised, before `pixels`.
Image::Image(Int2 pixelSize, Color fill)
    : size(glm::max(pixelSize, 0)), pixels(static_cast<size_t>(size.x) * size.y, Pixel::From(fill)) {}

Image Image::Decode(std::string_view bytes, std::string_view name, int maxSide) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    // stb_image can recognise other formats too, so the leading bytes are compared first to keep
    // to these two.
    const bool isKnown = bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
    Int2 size;
    if (!isKnown || !stbi_info_from_memory(data, length, &size.x, &size.y, nullptr)) {
        throw DataError(fmt::format("{}: not a PNG or JPEG picture", name));
    }
    // The size comes from the picture's header, so an oversized one is refused before memory for
    // its pixels is taken.
    if (std::max(size.x, size.y) > std::min(maxSide, MAX_SIDE)) {
        throw DataError(fmt::format("{}: the picture is {}x{} pixels, more than the {} a side expected", name, size.x,
                                    size.y, std::min(maxSide, MAX_SIDE)));
    }

    // The 4 asks for four channels whatever the file holds, which matches the layout of `Pixel`
    // for the copy below.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, length, &size.x, &size.y, nullptr, 4), stbi_image_free);
    if (!decoded) throw DataError(fmt::format("{}: the picture is damaged", name));

    Image image(size);
    std::memcpy(image.pixels.data(), decoded.get(), image.pixels.size() * sizeof(Pixel));
    FlipRows(image);
    return image;
}

std::string Image::EncodePng() const {
    Image flipped = *this;
    FlipRows(flipped);
    std::string bytes;
    const auto append = [](void* text, void* data, int length) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), length);
    };
    if (empty() || !stbi_write_png_to_func(append, &bytes, size.x, size.y, 4, flipped.pixels.data(), 0)) {
        throw DataError(fmt::format("cannot encode a picture of {}x{} pixels", size.x, size.y));
    }
    return bytes;
}

Color Image::Sample(Vec2 uv) const {
    if (empty()) return Color::WHITE;
    // Pixel centres lie at halves. In a width of 4, u = 0.5 gives 2 - 0.5 = 1.5, an even mix of
    // pixels 1 and 2; u = 0 gives -0.5, which is held at pixel 0.
    const Vec2 place = glm::clamp(uv * Vec2(size) - 0.5f, Vec2(0), Vec2(size - 1));
    const Int2 low(place);
    const Int2 high = glm::min(low + 1, size - 1);
    const Vec2 share = place - Vec2(low);
    return Mix(Mix(Get(low.x, low.y), Get(high.x, low.y), share.x),
               Mix(Get(low.x, high.y), Get(high.x, high.y), share.x), share.y);
}

void Image::Paste(const Image& other, Int2 corner) {
    // Clips to both images. A picture 5 wide pasted at x = -2 fills columns 0 to 2 from its own
    // columns 2 to 4.
    const Int2 low = glm::max(corner, 0);
    const Int2 high = glm::min(corner + other.size, size);
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) At(x, y) = other.At(x - corner.x, y - corner.y);
    }
}

Image Image::Shrunk(int factor) const {
    if (factor <= 1) return *this;
    // The division rounds down: 5 pixels shrunk by 2 give 2, and the last column is dropped.
    Image small(size / factor);
    for (int y = 0; y < small.size.y; ++y) {
        for (int x = 0; x < small.size.x; ++x) {
            Color sum = Color::CLEAR;
            for (int i = 0; i < factor * factor; ++i) {
                const Color color = Get(x * factor + i % factor, y * factor + i / factor);
                // Weighting by alpha keeps the hidden colour of clear pixels out. One opaque red
                // and three clear pixels average to pure red with alpha 0.25.
                sum = sum + color.WithAlpha(1) * color.a;
            }
            // A square without any alpha keeps the clear fill, which also avoids dividing by zero.
            if (sum.a > 0) small.Set(x, y, (sum * (1 / sum.a)).WithAlpha(sum.a / static_cast<float>(factor * factor)));
        }
    }
    return small;
}

}  // namespace vantrel
