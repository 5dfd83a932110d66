#pragma once

#include <optional>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/render/assets/Image.h"

namespace vantrel {

/// One coat of a procedural texture: a colour, laid down where all of its given shapes and its noise agree. With none
/// of them it covers everything. Places are fractions of the texture, from its bottom left.
struct TextureLayer {
    enum class Blend { Over, Multiply, Add, Erase };

    struct Grain {
        int cells = 8;  ///< Across the texture. It tiles.
        int octaves = 4;
        int seed = 0;
        Vec2 range{-0.5f, 0.5f};  ///< The noise values at which the coat starts and is complete.

        void Describe(Fields& fields);
    };

    Color color = Color::WHITE;
    Gradient gradient;  ///< Tints the colour, from `from` to `to`.
    Vec2 from, to{0, 1};
    bool isRadial = false;
    Blend blend = Blend::Over;

    std::optional<Rect> box;
    std::optional<Vec3> disc;   ///< x, y and the radius.
    std::vector<Vec2> polygon;  ///< Filled by the even-odd rule.
    std::vector<Vec2> line;     ///< Has no width until it is grown.
    std::optional<Grain> noise;

    float grow = 0;           ///< Moves the edge outwards, which rounds its corners.
    float outline = 0;        ///< Keeps only a band of this width along the edge.
    float feather = 0;        ///< The width over which the edge fades.
    Int2 repeat{1, 1};        ///< Shapes are drawn in each cell of such a grid.
    int turns = 1;            ///< And this many times around its centre.
    bool isMirrored = false;  ///< And again from right to left.

    void Describe(Fields& fields);
};

struct TextureDesign {
    Int2 size{256, 256};
    std::vector<TextureLayer> layers;  ///< From the bottom up.

    void Describe(Fields& fields);
    Image Paint() const;
};

}  // namespace vantrel
