/*
 * Paints a drawing pixel by pixel, laying its layers over each other from the bottom up. For each
 * layer the distance to its figure gives the cover, noise may thin it, the gradient gives the
 * tint, and the blend mode joins the result to what lies below. Figures are compiled once, before
 * the pixel loop.
 */
#include "tools/bake/drawing/Drawing.h"

#include "engine/data/Fields.h"
#include "engine/math/Noise.h"

namespace vantrel {
namespace {

float GrainAt(const DrawingLayer::Grain& grain, Vec2 uv) {
    float sum = 0, strength = 1;
    for (int octave = 0; octave < grain.octaves; ++octave, strength *= 0.55f) {
        // The cells double with each octave while the weight falls: 8, 16, 32 with 1, 0.55, 0.30.
        // Passing the cell count as the period is what lets each octave tile.
        const int cells = grain.cells << octave;
        sum += Noise::Tiled(uv * static_cast<float>(cells), cells, grain.seed + octave) * strength;
    }
    return SmoothStep(grain.range.x, grain.range.y, sum);
}

Color TintAt(const DrawingLayer& layer, Vec2 point) {
    const Vec2 span = layer.to - layer.from;
    const float along = layer.isRadial ? Distance(point, layer.from) : Dot(point - layer.from, Normalize(span));
    return layer.color * layer.gradient.Evaluate(InverseLerp(0, Length(span), along));
}

Color Apply(DrawingLayer::Blend blend, Color below, Color coat) {
    switch (blend) {
        case DrawingLayer::Blend::Multiply: return Lerp(below, below * coat, coat.a).WithAlpha(below.a);
        case DrawingLayer::Blend::Add: return (below + coat * coat.a).WithAlpha(below.a);
        case DrawingLayer::Blend::Erase: return below.WithAlpha(below.a * (1 - coat.a));
        case DrawingLayer::Blend::Over: break;
    }
    // Over an empty pixel a coat of 0.5 gives alpha 0.5 and the coat's full colour, as 0.5 / 0.5
    // is 1. Coats of zero alpha must stay out, or this could divide zero by zero; Paint drops
    // them.
    const float alpha = Mix(below.a, 1.f, coat.a);
    return Mix(below, coat, coat.a / alpha).WithAlpha(alpha);
}

Figure::Distances Compile(const DrawingLayer& layer, float pixelSize) {
    const bool hasFigure = !layer.outline.empty() || !layer.line.empty() || layer.circle || !layer.plus.empty();
    if (hasFigure) return layer.Compile(4 * pixelSize + layer.blur);
    // Distances are negative inside a figure, so this value means deep inside and gives full
    // cover.
    return [](Vec2) { return std::numeric_limits<float>::lowest(); };
}

}  // namespace

void DrawingLayer::Grain::Describe(Fields& fields) {
    fields("cells", cells);
    fields("octaves", octaves);
    fields("seed", seed);
    fields("range", range);
}

void DrawingLayer::Describe(Fields& fields) {
    Figure::Describe(fields);
    fields("color", color);
    fields("blur", blur);
    fields("gradient", gradient);
    fields("from", from);
    fields("to", to);
    fields("isRadial", isRadial);
    fields("noise", noise);
    fields("blend", blend);
}

void Drawing::Describe(Fields& fields) {
    fields("size", size);
    fields("background", background);
    fields("layers", layers, Required);
    fields("icon", icon);
}

Image Drawing::Paint(Int2 pixels, float pixelSize) const {
    std::vector<Figure::Distances> figures;
    for (const DrawingLayer& layer : layers) figures.push_back(Compile(layer, pixelSize));

    Image image(pixels);
    for (int y = 0; y < pixels.y; ++y) {
        for (int x = 0; x < pixels.x; ++x) {
            const Vec2 centre = Vec2(x, y) + 0.5f;
            const Vec2 point = (centre - Vec2(pixels) / 2.f) * pixelSize;
            // Empty pixels have a layer's colour, or filtering would give the edges a dark fringe.
            Color color = background.value_or(layers[0].color.WithAlpha(0));
            for (size_t i = 0; i < layers.size(); ++i) {
                const DrawingLayer& layer = layers[i];
                const float edge = std::max(pixelSize * 0.75f, layer.blur / 2);
                // The swapped edges make the cover fall as the distance grows: 1 at -edge, 0.5 on
                // the outline, 0 at +edge.
                const float cover = SmoothStep(edge, -edge, figures[i](point));
                if (cover == 0) continue;
                Color coat = TintAt(layer, point);
                // Grain is looked up by the fraction of the image rather than in figure units, so
                // that it tiles at the image's own borders.
                coat.a *= cover * (layer.noise ? GrainAt(*layer.noise, centre / Vec2(pixels)) : 1);
                if (coat.a > 0) color = Apply(layer.blend, color, coat);
            }
            image.Set(x, y, color);
        }
    }
    return image;
}

}  // namespace vantrel
