/*
 * Draws a shape, a picture or an icon, and shows part of it when it serves as a bar or a dial.
 * `CheckForChanges` compares the public fields with a copy, since setting them tells nobody.
 * `Paint` picks one of four ways: an icon, nine slices, a shortened bar, or a shape that may hold
 * a picture. All but the shortened bar then pass through `CutToFill`, which trims what has been
 * painted.
 */
#include "engine/ui/ImageBox.h"

#include "engine/ui/drawing/Painter.h"

namespace vantrel {

REGISTER_TYPE(ImageBox);

namespace {

/// How far, in pixels, a round corner may stray inside its curve. Its edge is smoothed over a pixel, which hides that,
/// and every piece that it is made of costs a software rasteriser more triangles.
constexpr float CURVE_TOLERANCE = 0.3f;

/// Of a quarter of a circle with that radius in pixels.
int PiecesOfQuarter(float radius) {
    // Also keeps `acos` within its domain, as a radius under 0.15 would pass it less than -1.
    if (radius <= CURVE_TOLERANCE) return 1;
    // A chord over twice the angle a strays r * (1 - cos a) from the curve. For a radius of 30
    // pixels a is acos(0.99), about 0.1415, and 0.785 / 0.1415 rounds up to 6 pieces.
    return CeilToInt(PI / 4 / std::acos(1 - CURVE_TOLERANCE / radius));
}

/// Degrees clockwise from the top.
Vec2 ClockDirection(float degrees) {
    return {std::sin(degrees * DEG_TO_RAD), std::cos(degrees * DEG_TO_RAD)};
}

}  // namespace

std::vector<Vec2> ImageLook::Outline(const Rect& rect, float pixelSize) const {
    // Leaning moves the top and bottom sideways, so the upright shape is made narrower first. In
    // 100 by 40 with a slant of 0.5 half the width is 40, and the top edge shifts by 10 to end at
    // 50.
    const Vec2 half = glm::max(rect.Size() - Vec2(std::abs(slant) * rect.Height(), 0), 0.f) / 2.f;
    const float largest = std::min(half.x, half.y);
    const Vec2 sides[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};

    std::vector<Vec2> outline;
    for (int corner = 3; corner >= 0; --corner) {
        const float reach = std::min(std::max(radius[corner], cut[corner]), largest);
        // One piece is a straight cut, and none a single sharp point.
        const int pieces = reach <= 0 ? 0 : cut[corner] > 0 ? 1 : PiecesOfQuarter(reach / std::max(pixelSize, 1e-4f));
        for (int i = 0; i <= pieces; ++i) {
            const float share = pieces == 0 ? 0 : static_cast<float>(i) / static_cast<float>(pieces);
            Vec2 point =
                sides[corner] * (half - reach) + ClockDirection(90 * (static_cast<float>(corner) - share)) * reach;
            point = rect.Center() + Vec2(point.x + point.y * slant, point.y);
            // Corners that meet, as in a circle, would repeat a point.
            if (outline.empty() || Distance(point, outline.back()) > 0.01f) outline.push_back(point);
        }
    }
    if (outline.size() > 1 && Distance(outline.front(), outline.back()) <= 0.01f) outline.pop_back();
    return outline;
}

void ImageBox::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("keepAspect", keepAspect);
    fields("slice", slice);
    fields("uv", uv);
    fields("radius", radius);
    fields("cut", cut);
    fields("slant", slant);
    fields("stroke", stroke);
    fields("gradient", gradient);
    fields("sideways", sideways);
    fields("border", border);
    fields("borderColor", borderColor);
    fields("glow", glow);
    fields("glowColor", glowColor);
    fields("fill", fill);
    fields("fillAmount", fillAmount);
    fields("arc", arc);
}

void ImageBox::CheckForChanges() {
    const ImageLook& look = *this;
    if (look == _painted) return;
    _painted = look;
    Repaint();
}

void ImageBox::Paint(Painter& painter) {
    const Rect rect = ShownRect();
    if (rect.IsEmpty() || (fill != Fill::None && !(fillAmount > 0))) return;

    if (sprite && sprite->icon) {
        const float halo = glow / rect.Width();
        if (glow > 0) painter.Silhouette(*sprite->icon, rect, glowColor, halo / 2, halo);
        painter.DrawIcon(*sprite->icon, rect, Brush::Over(rect, color.WithAlpha(1), gradient, sideways));
    } else if (sprite && slice != Insets()) {
        PaintSlices(painter, rect);
    } else if (!sprite && (fill == Fill::FromLeft || fill == Fill::FromRight)) {
        // A plain bar is drawn shorter rather than cut, which keeps its end shaped and smooth.
        const float empty = (rect.Width() - std::abs(slant) * rect.Height()) * (1 - Saturate(fillAmount));
        // At 200 by 20 with a slant of 0.5 and a quarter filled, 190 * 0.75 = 142.5 is left off,
        // so 57.5 remains, 10 of it lean.
        const Rect filled = fill == Fill::FromLeft ? Rect{rect.min, rect.max - Vec2(empty, 0)}
                                                   : Rect{rect.min + Vec2(empty, 0), rect.max};
        // The gradient still spans the full rectangle, so colours stay in place as the bar's end
        // moves.
        return PaintShape(painter, filled, rect);
    } else {
        PaintShape(painter, rect, rect);
    }
    CutToFill(painter, rect);
}

Rect ImageBox::ShownRect() const {
    const Rect rect = GetWidget().LocalRect();
    if (!sprite || !(keepAspect || sprite->icon)) return rect;
    // `uv` may be flipped, hence the absolute size. A part of 200 by 100 in a box of 80 by 80
    // scales by 0.4 to 80 by 40.
    const Vec2 shape = glm::abs(sprite->Size() * uv.Size());
    const Vec2 half = shape * std::min(rect.Width() / shape.x, rect.Height() / shape.y) / 2.f;
    return {rect.Center() - half, rect.Center() + half};
}

void ImageBox::PaintShape(Painter& painter, const Rect& rect, const Rect& gradientRect) const {
    const Brush brush = Brush::Over(gradientRect, color.WithAlpha(1), gradient, sideways);
    const std::vector<Vec2> outline = Outline(rect, painter.PixelSize());
    if (glow > 0) painter.Glow(outline, glow, glowColor);

    painter.SetPicture(sprite ? sprite->texture : nullptr, rect, uv);
    // Corners cut to the middle leave four points too, as a diamond, so `cut` is tested as well.
    const bool isRectangle = outline.size() == 4 && slant == 0 && cut == Vec4();
    if (stroke > 0) {
        painter.Border(outline, stroke, brush);
    } else if (isRectangle) {
        painter.Rectangle(rect, brush);
    } else if (border > 0 && !sprite) {
        // Round buttons are mostly edge, and this smooths the edge that the fill and the border share once.
        return painter.BorderedPolygon(outline, brush, border, borderColor);
    } else {
        painter.Polygon(outline, brush);
    }
    painter.SetPicture(nullptr);
    if (border > 0) painter.Border(outline, border, borderColor);
}

void ImageBox::PaintSlices(Painter& painter, const Rect& rect) const {
    const Brush brush = Brush::Over(rect, color.WithAlpha(1), gradient, sideways);
    const Vec2 low(slice.left, slice.bottom), high(slice.right, slice.top);
    // Edges too large for the box shrink together: 20 and 20 texels in a width of 30 become 15
    // each, with no middle. Their part of the picture stays whole.
    const Vec2 squeeze = glm::min(rect.Size() / glm::max(slice.Total(), 1.f), 1.f);
    const Vec2 places[] = {rect.min, rect.min + low * squeeze, rect.max - high * squeeze, rect.max};
    const Vec2 uvs[] = {uv.min, uv.min + low / sprite->Size(), uv.max - high / sprite->Size(), uv.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect part{{places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y}};
            painter.SetPicture(sprite->texture, part, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
            painter.Rectangle(part, brush);
        }
    }
}

void ImageBox::CutToFill(Painter& painter, const Rect& rect) const {
    const float amount = Saturate(fillAmount);
    if (fill == Fill::Round) {
        const float sweep = std::min(std::abs(arc.y) * amount, 360.f);
        // A negative sweep ends at `arc.x` instead of starting there: for (0, -180) half full, the
        // sector runs clockwise from -90 to 0.
        const float start = arc.y < 0 ? arc.x - sweep : arc.x;
        if (sweep < 360) painter.KeepSector(rect.Center(), ClockDirection(start), ClockDirection(start + sweep));
    } else if (fill != Fill::None && amount < 1) {
        const bool isAcross = fill == Fill::FromLeft || fill == Fill::FromRight;
        const float direction = fill == Fill::FromLeft || fill == Fill::FromBottom ? 1 : -1;
        const Vec2 span = isAcross ? Vec2(rect.Width() - std::abs(slant) * rect.Height(), 0) : Vec2(0, rect.Height());
        // At right angles to the leaning side, whose direction is (slant, 1).
        const Vec2 forward = isAcross ? Vec2(1, -slant) : Vec2(0, 1);
        // From the left at a quarter of 200, the line goes through 50 left of the centre. The
        // normal points to the side that is kept.
        painter.KeepSide(HalfPlane::Through(rect.Center() + span * direction * (amount - 0.5f), -forward * direction));
    }
}

}  // namespace vantrel
