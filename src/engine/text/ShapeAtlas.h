#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/System.h"
#include "engine/text/Contours.h"

namespace vantrel {

class ByteTexture;

/// One picture that holds the distance field of every glyph and icon that has been drawn. A texel is 0.5 on a shape's
/// edge, and 0 or 1 at `REACH` outside or inside it.
class ShapeAtlas : public System {
public:
    static constexpr int SIZE = 2048;
    static constexpr float REACH = 1.f / 7;  ///< Ems.
    /// A place that is wholly inside a shape.
    static constexpr Vec2 SOLID_UV{2.f / SIZE, 2.f / SIZE};

    struct Entry {
        Rect box;  ///< In ems, with the margin. Empty for a shape that shows nothing.
        Rect uv;
    };

    /// Shapes that are drawn large get a finer field, which keeps their corners sharp.
    Entry Find(uint64_t shapeId, float pixelsPerEm, const std::function<Contours()>& makeContours);

    /// Changes when the atlas was full and has been emptied, which voids every entry.
    int Generation() const { return _generation; }

    const std::shared_ptr<ByteTexture>& GetTexture();

private:
    struct Shelf {
        int y, height, usedWidth;
    };

    void Clear();
    Entry Add(Contours contours, float texelsPerEm);
    Int2 Allocate(Int2 size);

    std::shared_ptr<ByteTexture> _texture;
    std::vector<Shelf> _shelves;
    std::map<std::pair<uint64_t, bool>, Entry> _entries;
    int _generation = 0;
};

}  // namespace vantrel
