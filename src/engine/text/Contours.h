#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Shapes.h"

namespace vantrel {

/// A flat shape whose curves have been cut into straight pieces. It covers whatever its lines wind around, or, with a
/// `strokeWidth`, the lines themselves.
struct Contours {
    std::vector<std::vector<Vec2>> lines;
    float strokeWidth = 0;

    /// Reads "M x y", "L x y", "H x", "V y", "Q cx cy x y", "C ax ay bx by x y", "Z" (back to the start),
    /// "O x y radius" (a circle; with a negative radius it is a hole) and "A x y radius from to" (goes on along an
    /// arc, in degrees from +x towards +y). Throws `DataError`.
    static Contours Parse(std::string_view path);

    void MoveTo(Vec2 point) { lines.push_back({point}); }
    void LineTo(Vec2 point) { lines.back().push_back(point); }
    void CurveTo(Vec2 control, Vec2 point);
    void CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 point);

    /// Scales, then moves.
    void Transform(Vec2 scale, Vec2 shift);
    /// Empty for a shape without lines.
    Rect Box() const;
    /// The signed distance to the edge, positive inside and limited to `reach`, at the middle of each unit square of a
    /// grid that starts at the origin. Row by row.
    std::vector<float> Distances(Int2 size, float reach) const;
};

}  // namespace vantrel
