/*
 * Turns shapes, lines, letters and icons into triangles at the end of one painting, closing a run
 * after each step so that it gets the right filling. Polygons, borders, glows and lines start from
 * joints, which are points with a normal, and AddBands widens these into strips whose alpha fades
 * out to smooth the edge. Letters and icons are single quads over distance fields in the atlas,
 * placed by AddField. KeepSide and KeepSector cut everything painted so far, so they have to be
 * called after the shapes that they should cut.
 */
#include "engine/ui/drawing/Painter.h"

#include "engine/text/Font.h"
#include "engine/text/Icons.h"
#include "engine/ui/Graphic.h"

namespace vantrel {
namespace {

// A field has the level 0.5 on the outline and falls to 0 at a distance of REACH, which gives this
// slope in levels per em.
constexpr float LEVELS_PER_EM = 0.5f / ShapeAtlas::REACH;
constexpr float MAX_MITRE = 2;
constexpr float GLOW_CORNER_STEP = 0.5f;

// Turns a direction clockwise by a quarter: (1, 0) becomes (0, -1). Along a counter-clockwise
// outline this points outwards.
Vec2 RightOf(Vec2 direction) {
    return {direction.y, -direction.x};
}

/// Straight colours, as the device blends them.
Vec4 Over(Vec4 top, Vec4 below) {
    const float alpha = top.a + below.a * (1 - top.a);
    if (alpha <= 0) return {};
    // Dividing by the joint alpha undoes the weighting. White at half opacity over solid black
    // gives the alpha 1 and the grey 0.5; with no alpha at all there would be nothing to divide
    // by.
    return {(Vec3(top) * top.a + Vec3(below) * (below.a * (1 - top.a))) / alpha, alpha};
}

ShapeAtlas::Entry FieldOf(const Icon::Layer& layer, float pixelsPerEm) {
    return System::Get<ShapeAtlas>().Find(layer.shapeId, pixelsPerEm, [&] { return layer.contours; });
}

}  // namespace

Brush Brush::Over(const Rect& rect, Color color, const ColorPair& blend, bool isSideways) {
    const Vec2 topLeft(rect.min.x, rect.max.y);
    // The gradient starts at the top left corner and runs along one side, to the top right if
    // sideways and otherwise to the bottom left.
    return {color * blend.from, topLeft, color * blend.to, isSideways ? rect.max : rect.min};
}

Color Brush::At(Vec2 point) const {
    // Projects the point onto the line from start to end. With start (0, 10) and end (0, 0), the
    // point (3, 4) gives 60 / 100 = 0.6, whatever its x. A brush of one colour skips the division,
    // so its ends may coincide.
    return from == to ? from : Mix(from, to, Dot(point - start, end - start) / LengthSquared(end - start));
}

void Painter::SetPicture(std::shared_ptr<Texture> picture, const Rect& rect, const Rect& uv) {
    _picture = std::move(picture);
    _pictureRect = rect;
    _pictureUv = uv;
}

void Painter::Rectangle(const Rect& rect, const Brush& brush) {
    if (rect.IsEmpty()) return;
    // A line thinner than a pixel could fall between two rows.
    const Vec2 half = glm::max(rect.Size(), _pixel) / 2.f;
    const Vec2 low = rect.Center() - half, high = rect.Center() + half;
    const Vec2 corners[] = {low, {high.x, low.y}, high, {low.x, high.y}};
    // Polygon adds the soft edge that slanted sides need; otherwise two plain triangles are
    // enough. The corners run counter-clockwise, as its normals require.
    if (_isTurned) return Polygon(corners, brush);

    const auto first = static_cast<uint32_t>(_painting.vertices.size());
    for (const Vec2& corner : corners) AddVertex(corner, brush);
    AddQuad(first, first + 1, first + 2, first + 3);
    _painting.CloseRun(_picture, false);
}

void Painter::Triangle(Vec2 a, Vec2 b, Vec2 c, const Brush& brush) {
    for (const Vec2& corner : {a, b, c}) _painting.indices.push_back(AddVertex(corner, brush));
    _painting.CloseRun(_picture, false);
}

void Painter::Polygon(std::span<const Vec2> outline, const Brush& brush) {
    if (outline.size() < 3) return;
    // Each corner gets an inner, solid vertex and an outer, clear one, half a pixel to either side
    // of the outline. The fan uses the inner ones, hence the steps of two: four corners give (0,
    // 2, 4) and (0, 4, 6).
    const uint32_t first = AddBands(JointsOf(outline, true), true, {{-_pixel / 2, 1}, {_pixel / 2, 0}}, brush);
    for (uint32_t i = 2; i < outline.size(); ++i) {
        _painting.indices.insert(_painting.indices.end(), {first, first + 2 * (i - 1), first + 2 * i});
    }
    _painting.CloseRun(_picture, false);
}

void Painter::Border(std::span<const Vec2> outline, float width, const Brush& brush) {
    if (outline.size() < 3) return;
    // A border thinner than a pixel is drawn a pixel wide but fainter. With pixels of 1, a width
    // of 3 puts the stops at -3.5, -2.5, -0.5 and 0.5, and a width of 0.5 gives the alpha 0.5.
    const float half = _pixel / 2, inner = -std::max(width, _pixel), alpha = Saturate(width / _pixel);
    AddBands(JointsOf(outline, true), true, {{inner - half, 0}, {inner + half, alpha}, {-half, alpha}, {half, 0}},
             brush);
}

void Painter::BorderedPolygon(std::span<const Vec2> outline, const Brush& fill, float width, const Brush& border) {
    if (outline.size() < 3) return;
    const float half = _pixel / 2, inner = -std::max(width, _pixel), alpha = Saturate(width / _pixel);
    const std::vector<Joint> joints = JointsOf(outline, true);

    const auto inside = static_cast<uint32_t>(_painting.vertices.size());
    for (const Joint& joint : joints) AddVertex(joint.point - joint.normal * half, fill);
    for (uint32_t i = 2; i < joints.size(); ++i) {
        _painting.indices.insert(_painting.indices.end(), {inside, inside + i - 1, inside + i});
    }
    _painting.CloseRun(_picture, false);
    AddBands(joints, true, {{inner - half, 0}, {inner + half, alpha}, {-half, alpha}}, border);

    // The outermost pixel is a band of its own, in the colour that fill and border make together.
    // If each of them faded out separately, the fill would shine through along the rim.
    const auto edge = static_cast<uint32_t>(_painting.vertices.size());
    for (const Joint& joint : joints) {
        const Vec2 within = joint.point - joint.normal * half, beyond = joint.point + joint.normal * half;
        const Vec4 both = Over(border.At(within).ToVector() * Vec4(1, 1, 1, alpha), fill.At(within).ToVector());
        _painting.vertices.push_back({within, ShapeAtlas::SOLID_UV, both});
        _painting.vertices.push_back({beyond, ShapeAtlas::SOLID_UV, Vec4(Vec3(both), 0)});
    }
    const auto count = static_cast<uint32_t>(joints.size());
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t here = edge + 2 * i, next = edge + 2 * ((i + 1) % count);
        AddQuad(here, here + 1, next + 1, next);
    }
    _painting.CloseRun(_picture, false);
}

void Painter::Glow(std::span<const Vec2> outline, float reach, Color color) {
    if (outline.size() < 3) return;
    // A mitre would draw each corner of the halo out into a point, so the normal is swept around it.
    std::vector<Joint> joints;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 before = RightOf(Normalize(outline[i] - outline[(i + outline.size() - 1) % outline.size()]));
        const Vec2 after = RightOf(Normalize(outline[(i + 1) % outline.size()] - outline[i]));
        // A right angle puts the normals 1.41 apart, which gives 4 steps and so 5 joints. Where
        // the outline runs straight on there are no steps, and the single joint takes the middle
        // normal.
        const int steps = FloorToInt(Distance(before, after) / GLOW_CORNER_STEP * 1.5f);
        for (int step = 0; step <= steps; ++step) {
            const float share = steps == 0 ? 0.5f : static_cast<float>(step) / static_cast<float>(steps);
            joints.push_back({outline[i], Normalize(Mix(before, after, share))});
        }
    }
    // The halo falls off quickly at first and then slowly: with a reach of 20, the alpha is 0.48
    // at 5, 0.14 at 11.6 and 0 at 20.
    AddBands(joints, true, {{-_pixel / 2, 1}, {reach * 0.25f, 0.48f}, {reach * 0.58f, 0.14f}, {reach, 0}}, color);
}

void Painter::Line(std::span<const Vec2> points, float width, const Brush& brush) {
    if (points.size() < 2) return;
    // Each side fades over a whole pixel centred on the line's true edge. With pixels of 1, a
    // width of 3 is solid to 1 on either side and clear at 2, so it is half gone at 1.5.
    const float core = std::max(width - _pixel, 0.f) / 2, alpha = Saturate(width / _pixel);
    AddBands(JointsOf(points, false), false, {{-core - _pixel, 0}, {-core, alpha}, {core, alpha}, {core + _pixel, 0}},
             brush);
}

void Painter::Glyph(const Font& font, uint32_t glyph, const Stamp& stamp, const Brush& brush) {
    // Passed as a function, so the contours are worked out only if the atlas asks for them.
    const auto contours = [&] { return font.ContoursOf(glyph); };
    AddField(System::Get<ShapeAtlas>().Find(font.ShapeId(glyph), stamp.size / _pixel, contours), stamp, brush,
             Color::WHITE);
}

void Painter::DrawIcon(const Icon& icon, const Rect& square, const Brush& tint) {
    const float side = square.Width();
    for (const Icon::Layer& layer : icon.layers) {
        const ShapeAtlas::Entry entry = FieldOf(layer, side / _pixel);
        // The atlas box has a margin of REACH on every side. It is taken off here so that the
        // layer's gradient spans the shape itself and not the empty space around it.
        const Rect inked{square.min + (entry.box.min + ShapeAtlas::REACH) * side,
                         square.min + (entry.box.max - ShapeAtlas::REACH) * side};
        const Brush brush = Brush::Over(inked, Color::WHITE, {layer.top, layer.bottom}, false);
        AddField(entry, {square.min, side, 0, layer.grow, layer.blur}, brush, tint);
    }
}

void Painter::Silhouette(const Icon& icon, const Rect& square, Color color, float grow, float blur) {
    // The back layer of a coloured icon is its whole shape.
    for (const Icon::Layer& layer : std::span(icon.layers).first(icon.isColored ? 1 : icon.layers.size())) {
        AddField(FieldOf(layer, square.Width() / _pixel), {square.min, square.Width(), 0, layer.grow + grow, blur},
                 color, Color::WHITE);
    }
}

void Painter::KeepSide(const HalfPlane& side) {
    // Clipping appends its result to `_painting`, so it has to read from a copy.
    const Painting whole = _painting;
    _painting.Clear();
    _painting.AppendClipped(whole, {&side, 1});
}

void Painter::KeepSector(Vec2 center, Vec2 from, Vec2 to) {
    const HalfPlane afterStart = HalfPlane::Through(center, RightOf(from));
    const HalfPlane beforeEnd = HalfPlane::Through(center, -RightOf(to));
    const Painting whole = _painting;
    _painting.Clear();
    // The sector runs clockwise. Up to half a turn, it is where both half-planes meet: from (0, 1)
    // to (1, 0), that is the upper right quarter.
    if (Dot(RightOf(from), to) >= 0) return _painting.AppendClipped(whole, std::array{afterStart, beforeEnd});

    // A larger sector is not convex, so it is put together from the half after the start and the
    // rest beyond it. The two do not overlap, which would darken translucent colours.
    _painting.AppendClipped(whole, {&afterStart, 1});
    _painting.AppendClipped(whole, std::array{HalfPlane::Through(center, -RightOf(from)), beforeEnd});
}

std::vector<Painter::Joint> Painter::JointsOf(std::span<const Vec2> points, bool isClosed) {
    const size_t count = points.size();
    const auto normalAfter = [&](size_t i) { return RightOf(Normalize(points[(i + 1) % count] - points[i])); };

    std::vector<Joint> joints;
    for (size_t i = 0; i < count; ++i) {
        // The ends of an open line have one neighbouring segment, whose normal serves for both
        // sides.
        const Vec2 before = normalAfter(isClosed || i > 0 ? (i + count - 1) % count : i);
        const Vec2 after = normalAfter(isClosed || i + 1 < count ? i : i - 1);
        // Lengthens the normal so that both adjoining edges move by the full offset: it is 1 on a
        // straight stretch and 1.41 at a right angle. The lower bound and the limit keep a sharp
        // corner from shooting far out.
        const Vec2 mitre = (before + after) / std::max(1 + Dot(before, after), 0.01f);
        joints.push_back({points[i], LimitLength(mitre, MAX_MITRE)});
    }
    return joints;
}

uint32_t Painter::AddVertex(Vec2 position, const Brush& brush, float alpha) {
    // Without a picture, vertices point at the atlas's solid spot, which is why plain colour can
    // be drawn together with text.
    const Vec2 uv = _picture ? _pictureUv.min + (position - _pictureRect.min) / _pictureRect.Size() * _pictureUv.Size()
                             : ShapeAtlas::SOLID_UV;
    _painting.vertices.push_back({position, uv, brush.At(position).ToVector() * Vec4(1, 1, 1, alpha)});
    return static_cast<uint32_t>(_painting.vertices.size() - 1);
}

uint32_t Painter::AddBands(std::span<const Joint> joints, bool isClosed, std::initializer_list<Stop> stops,
                           const Brush& brush) {
    const auto first = static_cast<uint32_t>(_painting.vertices.size());
    for (const Joint& joint : joints) {
        for (const Stop& stop : stops) AddVertex(joint.point + joint.normal * stop.offset, brush, stop.alpha);
    }
    const auto count = static_cast<uint32_t>(joints.size()), width = static_cast<uint32_t>(stops.size());
    for (uint32_t i = 0; i < (isClosed ? count : count - 1); ++i) {
        // Vertices lie joint by joint with one for each stop, an order that Polygon also relies
        // on. The remainder leads the last joint of a closed outline back to the first.
        const uint32_t here = first + i * width, next = first + (i + 1) % count * width;
        for (uint32_t band = 0; band + 1 < width; ++band)
            AddQuad(here + band, here + band + 1, next + band + 1, next + band);
    }
    _painting.CloseRun(_picture, false);
    return first;
}

void Painter::AddField(const ShapeAtlas::Entry& entry, const Stamp& stamp, const Brush& brush, const Brush& tint) {
    if (entry.box.IsEmpty() || stamp.size <= 0) return;

    // The quad leaves out as much of the field's margin as shows nothing.
    const float blur = std::min(stamp.blur, 2 * ShapeAtlas::REACH);
    const float grow = std::min(stamp.grow, ShapeAtlas::REACH * 0.9f - blur / 2);
    const float trim = Clamp(ShapeAtlas::REACH - grow - blur / 2 - _pixel / stamp.size, 0.01f, ShapeAtlas::REACH);
    const Vec2 low = entry.box.min + trim, high = entry.box.max - trim;

    const auto first = static_cast<uint32_t>(_painting.vertices.size());
    for (const Vec2& corner : {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)}) {
        // Letters lean about the middle of their capitals, so that a slanted text stays where it was placed.
        const Vec2 position = stamp.origin + Vec2(corner.x + (corner.y - 0.35f) * stamp.slant, corner.y) * stamp.size;
        const Vec2 uv = entry.uv.min + (corner - entry.box.min) / entry.box.Size() * entry.uv.Size();
        // Growing lowers the level at which the shape begins: growth by half of REACH moves it
        // from 0.5 to 0.25. The slope is divided by the size to make it levels per unit, which
        // Composition later adapts to the node's scale.
        _painting.vertices.push_back({position, uv, (brush.At(position) * tint.At(position)).ToVector(),
                                      0.5f - grow * LEVELS_PER_EM, LEVELS_PER_EM / stamp.size, blur * LEVELS_PER_EM});
    }
    AddQuad(first, first + 1, first + 2, first + 3);
    _painting.CloseRun(nullptr, true);
}

void Painter::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // The corners must follow one another around the quad, because it is split along the diagonal
    // from a to c.
    _painting.indices.insert(_painting.indices.end(), {a, b, c, a, c, d});
}

}  // namespace vantrel
