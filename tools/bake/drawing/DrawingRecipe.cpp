/*
 * Paints each listed drawing at its own size and, where an icon path is given, paints it again as
 * a small square.
 */
#include "tools/bake/Recipe.h"
#include "tools/bake/drawing/Drawing.h"

namespace vantrel {

/// Textures that are drawn from flat figures, by the path of each.
class DrawingRecipe : public Recipe {
public:
    void Describe(Fields& fields) override { fields("drawings", _drawings, Required); }

    void Bake(Oven& oven) override {
        constexpr int ICON_SIZE = 128;
        for (const auto& [path, drawing] : _drawings) {
            const float pixelSize = 2.f / static_cast<float>(drawing.size.y);
            oven.Write(path, drawing.Paint().EncodePng());
            if (drawing.icon.empty()) continue;
            // The longer side decides, so that the whole drawing fits: at 1024 x 512 the span is 4
            // units, or 0.031 for each icon pixel.
            const float span = pixelSize * static_cast<float>(std::max(drawing.size.x, drawing.size.y));
            oven.Write(drawing.icon, drawing.Paint(Int2(ICON_SIZE), span / ICON_SIZE).EncodePng());
        }
    }

private:
    OrderedMap<std::string, Drawing> _drawings;
};

REGISTER_RECIPE(DrawingRecipe);

}  // namespace vantrel
