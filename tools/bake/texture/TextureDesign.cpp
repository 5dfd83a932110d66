/*
 * Paints an image from a stack of layers and lets a recipe write it out as a PNG. For each pixel,
 * Paint goes through the layers in order; CoatAt gives a layer's colour there, with an alpha that
 * combines its shapes and its grain, and Apply blends it onto what lies below. Shapes are handled
 * as signed distances, negative inside, which makes growing, outlining and softening them simple
 * arithmetic.
 */
#include "tools/bake/texture/TextureDesign.h"

#include "engine/math/Noise.h"
#include "tools/bake/Recipe.h"

namespace vantrel {
namespace {

// Far beyond the distances within a tile, whose sides are 1 long.
constexpr float FAR = 1000;

float DistanceToPath(Vec2 point, const std::vector<Vec2>& path, bool isClosed) {
    float nearest = FAR;
    bool isInside = false;
    for (size_t i = isClosed ? 0 : 1; i < path.size(); ++i) {
        const Vec2 a = path[(i + path.size() - 1) % path.size()], b = path[i];
        const Vec3 flat(point, 0);
        nearest = std::min(nearest, Distance(flat, ClosestOnSegment(flat, Vec3(a, 0), Vec3(b, 0))));
        // Counts the edges crossed on the way to the right, so parts that a path covers twice are
        // outside. The first test skips level edges, which would divide by zero, and counts a
        // corner shared by two edges only once.
        if ((a.y > point.y) != (b.y > point.y) && point.x < Mix(a.x, b.x, InverseLerp(a.y, b.y, point.y))) {
            isInside = !isInside;
        }
    }
    return isClosed && isInside ? -nearest : nearest;
}

/// Negative inside.
float DistanceToShapes(const TextureLayer& layer, Vec2 point) {
    // Taking the maximum keeps only what lies in all the given shapes. A layer without shapes
    // stays at -FAR and covers everything.
    float distance = -FAR;
    if (layer.box) {
        const Vec2 beyond = glm::abs(point - layer.box->Center()) - layer.box->Size() * 0.5f;
        // For a box from 0.2 to 0.8, the point (0.9, 0.5) gives 0.1 and the centre gives -0.3.
        distance = Length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f);
    }
    if (layer.disc) distance = std::max(distance, Distance(point, Vec2(*layer.disc)) - layer.disc->z);
    if (!layer.polygon.empty()) distance = std::max(distance, DistanceToPath(point, layer.polygon, true));
    if (!layer.line.empty()) distance = std::max(distance, DistanceToPath(point, layer.line, false));
    // A line has no inside, so it gets its width from here: a `grow` of 0.02 draws it 0.04 wide.
    return distance - layer.grow;
}

float Coverage(const TextureLayer& layer, Vec2 uv, float pixel) {
    // Measured from the middle of the tile, about which the copies turn. Each tile sees only its
    // own shapes, so what sticks out is cut off.
    const Vec2 offset = glm::fract(uv * Vec2(layer.repeat)) - 0.5f;
    float distance = FAR;
    for (int turn = 0; turn < layer.turns; ++turn) {
        const float angle = 2 * PI * static_cast<float>(turn) / static_cast<float>(layer.turns);
        const Vec2 turned = glm::mat2(std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle)) * offset;
        distance = std::min(distance, DistanceToShapes(layer, turned + 0.5f));
        if (layer.isMirrored) distance = std::min(distance, DistanceToShapes(layer, Vec2(-turned.x, turned.y) + 0.5f));
    }
    // Keeps a band centred on the edge, half inside and half outside.
    if (layer.outline > 0) distance = std::abs(distance) - layer.outline / 2;

    // Distances are in tiles, so a pixel counts for more when the tile repeats: 4 repeats across
    // 512 pixels give a soft edge of 1.5 * 4 / 512, about 0.012.
    const float edge = std::max(layer.feather, 1.5f * pixel * static_cast<float>(layer.repeat.x)) / 2;
    return SmoothStep(edge, -edge, distance);
}

float GrainAt(const TextureLayer::Grain& grain, Vec2 uv) {
    float sum = 0;
    for (int octave = 0; octave < grain.octaves; ++octave) {
        // Doubling a whole number of cells keeps every octave tiling. Their weights are 1, 0.55,
        // 0.3 and so on.
        const int cells = grain.cells << octave;
        sum += Noise::Tiled(uv * static_cast<float>(cells), cells, grain.seed + octave) * std::pow(0.55f, octave);
    }
    return SmoothStep(grain.range.x, grain.range.y, sum);
}

// Gradient and grain follow the whole image, not the repeated tile.
Color CoatAt(const TextureLayer& layer, Vec2 uv, float pixel) {
    const Vec2 span = layer.to - layer.from;
    const float along = layer.isRadial ? Distance(uv, layer.from) : Dot(uv - layer.from, Normalize(span));
    Color coat = layer.color * layer.gradient.Evaluate(InverseLerp(0, Length(span), along));
    coat.a *= Coverage(layer, uv, pixel) * (layer.noise ? GrainAt(*layer.noise, uv) : 1);
    return coat;
}

Color Apply(TextureLayer::Blend blend, Color below, Color coat) {
    switch (blend) {
        // Multiply and Add keep the alpha below, so they cannot make a clear pixel visible.
        case TextureLayer::Blend::Multiply: return Lerp(below, below * coat, coat.a).WithAlpha(below.a);
        case TextureLayer::Blend::Add: return (below + coat * coat.a).WithAlpha(below.a);
        case TextureLayer::Blend::Erase: return below.WithAlpha(below.a * (1 - coat.a));
        case TextureLayer::Blend::Over: break;
    }
    // Clear pixels take the coat's colour too, so that filtering draws no dark fringe around a shape.
    const float alpha = coat.a + below.a * (1 - coat.a);
    // Half a coat over half a layer gives an alpha of 0.75, of which the coat's colour makes up
    // two thirds.
    return Lerp(below, coat, alpha > 0 ? coat.a / alpha : 1).WithAlpha(alpha);
}

/// Writes a design to `output` as a PNG file.
class TextureRecipe : public Recipe {
public:
    void Describe(Fields& fields) override {
        fields("output", _output, Required);
        _design.Describe(fields);
    }

    void Bake(Oven& oven) override { oven.Write(_output, _design.Paint().EncodePng()); }

private:
    std::string _output;
    TextureDesign _design;
};

}  // namespace

REGISTER_RECIPE(TextureRecipe);

void TextureLayer::Grain::Describe(Fields& fields) {
    fields("cells", cells);
    fields("octaves", octaves);
    fields("seed", seed);
    fields("range", range);
}

void TextureLayer::Describe(Fields& fields) {
    fields("color", color);
    fields("gradient", gradient);
    fields("from", from);
    fields("to", to);
    fields("isRadial", isRadial);
    fields("blend", blend);
    fields("box", box);
    fields("disc", disc);
    fields("polygon", polygon);
    fields("line", line);
    fields("noise", noise);
    fields("grow", grow);
    fields("outline", outline);
    fields("feather", feather);
    fields("repeat", repeat);
    fields("turns", turns);
    fields("isMirrored", isMirrored);
}

void TextureDesign::Describe(Fields& fields) {
    fields("size", size);
    fields("layers", layers, Required);
}

Image TextureDesign::Paint() const {
    Image image(size);
    // The longer side sets the pixel size, as uv runs from 0 to 1 along both.
    const float pixel = 1.f / static_cast<float>(std::max(size.x, size.y));
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vec2 uv = (Vec2(x, y) + 0.5f) / Vec2(size);
            Color color = Color::CLEAR;
            for (const TextureLayer& layer : layers) color = Apply(layer.blend, color, CoatAt(layer, uv, pixel));
            image.Set(x, y, color);
        }
    }
    return image;
}

}  // namespace vantrel
