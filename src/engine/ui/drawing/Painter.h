#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/text/ShapeAtlas.h"
#include "engine/ui/drawing/Painting.h"

namespace vantrel {

struct ColorPair;
class Font;
struct Icon;

/// A colour, or a gradient between two points that goes on beyond them.
struct Brush {
    Color from, to;
    Vec2 start, end{0, 1};

    Brush(Color color) : from(color), to(color) {}
    Brush(Color first, Vec2 firstPoint, Color last, Vec2 lastPoint)
        : from(first), to(last), start(firstPoint), end(lastPoint) {}

    /// Down the rectangle, or across it.
    static Brush Over(const Rect& rect, Color color, const ColorPair& blend, bool isSideways);

    Color At(Vec2 point) const;
};

/// Turns shapes into a painting. Edges are smoothed with a strip one pixel wide, so a filled shape needs no texture.
/// Outlines are convex and anticlockwise.
class Painter {
public:
    /// Where a glyph goes. The last three are in ems.
    struct Stamp {
        Vec2 origin;
        float size = 1;
        float slant = 0, grow = 0, blur = 0;
    };

    Painter(Painting& painting, float pixelSize, bool isTurned)
        : _painting(painting), _pixel(pixelSize), _isTurned(isTurned) {}

    /// In the units that it paints in.
    float PixelSize() const { return _pixel; }

    /// The shapes that follow show this picture, with the part `uv` laid over `rect`; null goes back to plain colour.
    void SetPicture(std::shared_ptr<Texture> picture, const Rect& rect = {}, const Rect& uv = {{0, 0}, {1, 1}});

    /// Its edges are hard unless the node is turned, so that neighbours meet without a seam.
    void Rectangle(const Rect& rect, const Brush& brush);
    /// With hard edges.
    void Triangle(Vec2 a, Vec2 b, Vec2 c, const Brush& brush);
    void Polygon(std::span<const Vec2> outline, const Brush& brush);
    /// Along the inside of the outline.
    void Border(std::span<const Vec2> outline, float width, const Brush& brush);
    /// A polygon in plain colour with a border over it: the same as the two, with the edge that they share smoothed
    /// once, by a strip in the colour of one over the other.
    void BorderedPolygon(std::span<const Vec2> outline, const Brush& fill, float width, const Brush& border);
    /// Around the outside only.
    void Glow(std::span<const Vec2> outline, float reach, Color color);
    void Line(std::span<const Vec2> points, float width, const Brush& brush);

    void Glyph(const Font& font, uint32_t glyph, const Stamp& stamp, const Brush& brush);
    void DrawIcon(const Icon& icon, const Rect& square, const Brush& tint);
    /// The icon's shape in one colour. `grow` and `blur` are shares of its side.
    void Silhouette(const Icon& icon, const Rect& square, Color color, float grow, float blur);

    /// These cut away all that has been painted elsewhere. A sector goes clockwise from one direction to the other.
    void KeepSide(const HalfPlane& side);
    void KeepSector(Vec2 center, Vec2 from, Vec2 to);

private:
    /// A point of a line, and the step that moves the line by one unit to its right.
    struct Joint {
        Vec2 point, normal;
    };
    struct Stop {
        float offset, alpha;
    };

    static std::vector<Joint> JointsOf(std::span<const Vec2> points, bool isClosed);
    uint32_t AddVertex(Vec2 position, const Brush& brush, float alpha = 1);
    /// Strips that run beside the line, from each stop to the next. Returns the first vertex.
    uint32_t AddBands(std::span<const Joint> joints, bool isClosed, std::initializer_list<Stop> stops,
                      const Brush& brush);
    void AddField(const ShapeAtlas::Entry& entry, const Stamp& stamp, const Brush& brush, const Brush& tint);
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);

    Painting& _painting;
    float _pixel;
    bool _isTurned;
    std::shared_ptr<Texture> _picture;
    Rect _pictureRect, _pictureUv;
};

}  // namespace vantrel
