/*
 * Bakes square textures from tiling noise and writes one of them as a PNG. Octaves sums the noise,
 * Soft and Lumpy choose how its layers are bent, and Levelled samples a pattern over the picture
 * and fixes its mean and spread. Clouds, Grain and Puff build their channels from such grids, and
 * Bake picks one of the three by the recipe's field.
 */
#include "engine/math/Noise.h"
#include "engine/render/assets/Image.h"
#include "engine/render/terrain/HeightField.h"
#include "tools/bake/Recipe.h"

namespace vantrel {
namespace {

/// Noise that repeats with the picture. `shape` bends each octave before it is added.
template <class Shape>
float Octaves(Vec2 uv, int period, int count, float gain, uint32_t seed, Shape shape) {
    float sum = 0, strength = 1;
    for (int octave = 0; octave < count; ++octave, period *= 2, strength *= gain) {
        // The noise spans `period` units and repeats after as many, so opposite edges meet; both
        // double from one octave to the next. The seed grows with the octave, so calls that should
        // differ need seeds at least `count` apart: 31 with six octaves uses 31 to 36.
        sum += strength * shape(Noise::Tiled(uv * static_cast<float>(period), period, seed + octave));
    }
    return sum;
}

float Soft(Vec2 uv, int period, int count, float gain, uint32_t seed) {
    return Octaves(uv, period, count, gain, seed, [](float noise) { return noise; });
}

/// Rounded lumps with creases between them.
float Lumpy(Vec2 uv, int period, int count, float gain, uint32_t seed) {
    return Octaves(uv, period, count, gain, seed, [](float noise) { return std::abs(noise); });
}

/// The pattern at every pixel, shifted and scaled to a mean of one half and the given deviation.
template <class Pattern>
Grid<float> Levelled(int side, float deviation, Pattern pattern) {
    Grid<float> grid(side);
    double sum = 0, squares = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float value = grid.At(x, y) = pattern(Vec2(x, y) / static_cast<float>(side));
            sum += value;
            squares += value * value;
        }
    }
    const double count = side * side, mean = sum / count;
    // The pattern must vary, since a flat one has no deviation to divide by. Nothing is clamped
    // here: with a deviation of 0.16, 0 and 1 lie just over three deviations from the mean.
    const double scale = deviation / std::sqrt(squares / count - mean * mean);
    for (float& value : grid.values) value = static_cast<float>(0.5 + (value - mean) * scale);
    return grid;
}

Image Clouds(int side) {
    const Grid<float> density =
        Levelled(side, 0.16f, [](Vec2 uv) { return Soft(uv, 6, 2, 1.2f, 11) + 0.9f * Lumpy(uv, 20, 4, 0.55f, 23); });
    // Wraps around the edges so that the slopes tile too. Adding `side` once is enough for x down
    // to -side, and the longest reach is 7.
    const auto at = [&](int x, int y) { return density.At((x + side) % side, (y + side) % side); };
    Image image{Int2(side)};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            Vec2 slope;
            for (const int reach : {2, 4, 7}) {
                slope += Vec2(at(x + reach, y) - at(x - reach, y), at(x, y + reach) - at(x, y - reach));
            }
            // A flat spot stores 0.5, and a summed slope of -0.5 stores 0.3.
            image.Set(x, y, {at(x, y), 0.5f + slope.x * 0.4f, 0.5f + slope.y * 0.4f});
        }
    }
    return image;
}

Image Grain(int side) {
    const Grid<float> grass = Levelled(
        side, 0.105f, [](Vec2 uv) { return 0.4f * Soft(uv, 5, 3, 0.9f, 1) + 0.8f * Soft(uv, 48, 3, 1.1f, 5); });
    const Grid<float> soil = Levelled(side, 0.075f, [](Vec2 uv) {
        return 0.6f * Soft(uv, 5, 6, 0.85f, 31) + 1.2f * SmoothStep(0.4f, 0.55f, Soft(uv, 90, 1, 1, 41));
    });
    const Grid<float> rock = Levelled(side, 0.12f, [](Vec2 uv) {
        // The shift itself tiles, so the bent pattern still does.
        const Vec2 bent = uv + 0.03f * Vec2(Soft(uv, 9, 3, 0.5f, 51), Soft(uv, 9, 3, 0.5f, 55));
        return std::sqrt(Lumpy(bent, 3, 2, 0.6f, 61)) + 0.2f * Soft(uv, 10, 5, 0.75f, 71);
    });
    const Grid<float> sand = Levelled(side, 0.04f, [](Vec2 uv) {
        // 18 and 7 are whole numbers of waves across the picture, which lets the ripples meet at
        // its edges.
        return 0.5f * std::sin(2 * PI * (18 * uv.x + 7 * uv.y + 2 * Soft(uv, 4, 2, 0.4f, 81))) +
               Soft(uv, 6, 6, 0.95f, 91);
    });
    Image image{Int2(side)};
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        image.pixels[i] = Pixel::From({grass.values[i], soil.values[i], rock.values[i], sand.values[i]});
    }
    return image;
}

Image Puff(int side) {
    const Grid<float> lumps = Levelled(side, 0.18f, [](Vec2 uv) { return Lumpy(uv, 3, 4, 0.55f, 7); });
    Image image{Int2(side)};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float radius = Length((Vec2(x, y) + 0.5f) / static_cast<float>(side) * 2.f - 1.f);
            const float lump = lumps.At(x, y);
            const float grey = 0.84f + 0.22f * lump;
            // Alpha falls to 0 at a radius of 0.98, just inside the picture's border, and the
            // lumps thin or thicken it on the way.
            image.Set(x, y, {grey, grey, grey, SmoothStep(0.98f, 0.1f, radius) * (0.35f + lump)});
        }
    }
    return image;
}

/// The textures that the base shaders and materials rely on.
class PatternRecipe : public Recipe {
public:
    enum class Pattern {
        Clouds,  ///< Density in red, and its slope in green and blue.
        Grain,   ///< Grass, soil, rock and sand, one in each channel.
        Puff,    ///< Of smoke or dust.
    };

    Pattern pattern = Pattern::Clouds;
    int size = 512;
    std::string output;

    void Describe(Fields& fields) override {
        fields("pattern", pattern);
        fields("size", size);
        fields("output", output, Required);
    }

    void Bake(Oven& oven) override {
        // Whatever is neither Clouds nor Grain is painted as Puff, so a new pattern needs its own
        // case here.
        const auto paint = pattern == Pattern::Clouds ? Clouds : pattern == Pattern::Grain ? Grain : Puff;
        oven.Write(output, paint(size).EncodePng());
    }
};

}  // namespace

REGISTER_RECIPE(PatternRecipe);

}  // namespace vantrel
