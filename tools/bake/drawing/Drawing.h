#pragma once

#include <optional>
#include <vector>

#include "engine/render/assets/Image.h"
#include "tools/bake/model/Figure.h"

namespace vantrel {

/// One coat of a drawing: a colour, laid down where its figure and its noise agree. Without a figure it covers all.
struct DrawingLayer : Figure {
    enum class Blend { Over, Multiply, Add, Erase };

    struct Grain {
        int cells = 8;  ///< Across the drawing. It tiles.
        int octaves = 4;
        int seed = 0;
        Vec2 range{-0.5f, 0.5f};  ///< The noise values at which the coat starts and is complete.

        void Describe(Fields& fields);
    };

    Color color = Color::WHITE;
    float blur = 0;     ///< How wide its edge fades.
    Gradient gradient;  ///< Tints the colour, from `from` to `to`.
    Vec2 from{0, -1}, to{0, 1};
    bool isRadial = false;
    std::optional<Grain> noise;
    Blend blend = Blend::Over;

    void Describe(Fields& fields);
};

/// A procedural texture. y runs from -1 at the bottom to 1 at the top, and x in the same units from the middle.
struct Drawing {
    Int2 size{512, 512};
    std::optional<Color> background;
    std::vector<DrawingLayer> layers;  ///< From the bottom up.
    std::string icon;                  ///< The path of a small square copy.

    void Describe(Fields& fields);

    Image Paint() const { return Paint(size, 2.f / static_cast<float>(size.y)); }
    Image Paint(Int2 pixels, float pixelSize) const;
};

}  // namespace vantrel
