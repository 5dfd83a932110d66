#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/data/Fields.h"

namespace vantrel {

/// Points in a plane, in order.
using Outline = std::vector<Vec2>;

/// A point of a drawing, written [x, y] or [x, y, rounding]. The rounding is how far from the point the curve begins.
struct Corner {
    Vec2 point;
    float rounding = -1;  ///< Negative leaves it to the drawing.
};

DECLARE_CODEC(Corner);

/// Replaces each corner by a curve of `steps` pieces that uses at most half of either side. The ends of an open line
/// stay.
Outline RoundCorners(std::span<const Corner> corners, float defaultRounding, int steps, bool isClosed = true);
/// A smooth open curve through the points, with `steps` pieces between neighbours.
std::vector<Vec3> Spline(std::span<const Vec3> points, int steps);
/// An ellipse around the origin when `squareness` is 2, and ever closer to a rectangle above that.
Outline Oval(Vec2 size, int points, float squareness = 2);

/// Positive when the points go anticlockwise with y up.
float SignedArea(const Outline& outline);
/// Each side moved to its left by `distance`: inwards for an anticlockwise outline.
Outline Inset(const Outline& outline, float distance);
/// Covers an anticlockwise outline, which may be concave, with anticlockwise triangles.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline);
/// Negative inside.
float SignedDistance(const Outline& outline, Vec2 point);

/// A height over a length, drawn as straight lines whose corners are eased so that even the curvature is continuous.
/// A convex drawing gives a convex curve, which is what keeps reflections clean. It goes straight on beyond its ends.
/// Written as one number, or as corners in rising order of x.
class Profile {
public:
    Profile(float level = 0) : _corners{{{0, level}}} {}
    explicit Profile(std::vector<Corner> corners);

    float operator()(float x) const;
    float Slope(float x) const { return ((*this)(x + 0.005f) - (*this)(x - 0.005f)) * 100; }
    const std::vector<Corner>& Corners() const { return _corners; }

private:
    struct Bend {
        float x, slopeChange, reach;
    };

    std::vector<Corner> _corners;
    std::vector<Bend> _bends;
    float _firstSlope = 0;
};

DECLARE_CODEC(Profile);

}  // namespace vantrel
