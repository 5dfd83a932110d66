#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace vantrel {

class Font;
struct Icon;

/// What decides where the letters of a text go.
struct TextFormat {
    std::shared_ptr<Font> font;
    float size = 32;
    float tracking = 0;        ///< Ems added between letters.
    float lineSpacing = 1.2f;  ///< Ems.
    float minScale = 0.6f;     ///< How far a text shrinks to fit its box; 1 keeps its size.
    bool wrap = false;
    bool upper = false;
    bool rich = true;  ///< Whether tags count.

    bool operator==(const TextFormat&) const = default;
};

/// A text that has been shaped, and can be measured and placed in boxes without being shaped again.
class TextLayout {
public:
    /// A sprite's side, in ems.
    static constexpr float SPRITE_SIZE = 1.1f;

    /// A glyph, a sprite or a space.
    struct Piece {
        char32_t character = 0;
        uint32_t glyph = 0;
        std::shared_ptr<const Icon> sprite;
        float size = 0;
        Vec2 position;  ///< On the baseline.
        float advance = 0;
        std::optional<Color> color;
        bool isStruck = false;
    };

    struct Placed {
        std::vector<Piece> pieces;
        Rect bounds;       ///< From the first line's capitals to the last baseline.
        float scale = 1;   ///< How far it was shrunk.
        bool fits = true;  ///< False when it overflows even so.
    };

    TextLayout(std::string_view text, TextFormat format);

    /// At full size, with lines no longer than `width` if the format wraps.
    Vec2 Measure(float width) const;
    /// `alignment` goes from (0, 0), the bottom left, to (1, 1).
    Placed Place(const Rect& box, Vec2 alignment) const;

private:
    struct Line {
        size_t first = 0, end = 0;
        float width = 0, size = 0;
    };

    struct Block {
        std::vector<Line> lines;
        Vec2 size;
        bool splitsWord = false;
    };

    Block Break(float width) const;
    Line MakeLine(size_t first, size_t end) const;
    bool Fits(const Block& block, Vec2 room) const;
    float FindScale(Vec2 room) const;

    TextFormat _format;
    std::vector<Piece> _pieces;
};

}  // namespace vantrel
