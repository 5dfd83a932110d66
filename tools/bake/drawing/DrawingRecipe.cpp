#include "engine/render/assets/Image.h"
#include "tools/bake/Recipe.h"
#include "tools/bake/model/Figure.h"

namespace vantrel {
namespace {

struct DrawingLayer : Figure {
    Color color = Color::WHITE;
    float blur = 0;  ///< How wide its edge fades.

    void Describe(Fields& fields) {
        Figure::Describe(fields);
        fields("color", color);
        fields("blur", blur);
    }
};

/// y runs from -1 at the bottom to 1 at the top, and x in the same units from the middle.
struct Drawing {
    Int2 size{512, 512};
    std::optional<Color> background;
    std::vector<DrawingLayer> layers;
    std::string icon;  ///< The path of a small square copy.

    void Describe(Fields& fields) {
        fields("size", size);
        fields("background", background);
        fields("layers", layers, Required);
        fields("icon", icon);
    }

    Image Paint(Int2 pixels, float pixelSize) const {
        std::vector<Figure::Distances> figures;
        for (const DrawingLayer& layer : layers) figures.push_back(layer.Compile(4 * pixelSize + layer.blur));
        Image image(pixels);
        for (int y = 0; y < pixels.y; ++y) {
            for (int x = 0; x < pixels.x; ++x) {
                const Vec2 point = (Vec2(x, y) + 0.5f - Vec2(pixels) / 2.f) * pixelSize;
                // Empty pixels have a layer's colour, or filtering would give the edges a dark fringe.
                Color color = background.value_or(layers[0].color.WithAlpha(0));
                for (size_t i = 0; i < layers.size(); ++i) {
                    const float edge = std::max(pixelSize * 0.75f, layers[i].blur / 2);
                    const float cover = SmoothStep(edge, -edge, figures[i](point)) * layers[i].color.a;
                    const float alpha = Mix(color.a, 1.f, cover);
                    if (cover > 0) color = Mix(color, layers[i].color, cover / alpha).WithAlpha(alpha);
                }
                image.Set(x, y, color);
            }
        }
        return image;
    }
};

}  // namespace

/// Textures that are drawn from flat figures, by the path of each.
class DrawingRecipe : public Recipe {
public:
    void Describe(Fields& fields) override { fields("drawings", _drawings, Required); }

    void Bake(Oven& oven) override {
        constexpr int ICON_SIZE = 128;
        for (const auto& [path, drawing] : _drawings) {
            const float pixelSize = 2.f / static_cast<float>(drawing.size.y);
            oven.Write(path, drawing.Paint(drawing.size, pixelSize).EncodePng());
            if (drawing.icon.empty()) continue;
            const float span = pixelSize * static_cast<float>(std::max(drawing.size.x, drawing.size.y));
            oven.Write(drawing.icon, drawing.Paint(Int2(ICON_SIZE), span / ICON_SIZE).EncodePng());
        }
    }

private:
    OrderedMap<std::string, Drawing> _drawings;
};

REGISTER_RECIPE(DrawingRecipe);

}  // namespace vantrel
