#pragma once

#include "tools/bake/model/Outline.h"
#include "tools/bake/model/Shape.h"

/// Shapes that come out facing outwards, with normals that are smooth up to `crease` degrees.
namespace vantrel::Solids {

inline constexpr float CREASE = 50;

enum class Ends { Open, Capped };

/// A skin over closed rings with equally many points, which may go round either way. u runs round and v along, 0 to 1.
Shape Loft(const std::vector<std::vector<Vec3>>& rings, Ends ends = Ends::Capped, float crease = CREASE);

/// An open sheet through rows of equally many points. It faces along `Cross(along a row, on to the next row)`.
Shape Sheet(const std::vector<std::vector<Vec3>>& rows, float crease = CREASE);

/// Turns (radius, height) points about y. A rising stretch faces away from the axis, so a solid is drawn from its
/// bottom, round its outside, to its top. u runs round and v along the profile's length, 0 to 1.
Shape Lathe(const Outline& profile, int sides, float crease = CREASE, float degrees = 360);

/// Draws a section along a path without twisting. It starts with its y towards `up`. `scales` is spread evenly over
/// the path.
Shape Sweep(const Outline& section, std::span<const Vec3> path, std::span<const float> scales = {}, Vec3 up = UP,
            Ends ends = Ends::Capped, float crease = CREASE);

/// An outline in the x-y plane, `depth` thick about z = 0, with both rims cut back by `bevel`.
Shape Extrude(const Outline& outline, float depth, float bevel = 0, float crease = CREASE);

/// All of these are centred on the origin; the round ones stand along y.
Shape Box(Vec3 size, float bevel = 0);
Shape Cylinder(float radius, float height, int sides = 16, float bevel = 0);
Shape Cone(float bottomRadius, float topRadius, float height, int sides = 16);
Shape Sphere(float radius, int sides = 16);
Shape Torus(float radius, float tubeRadius, int sides = 24, int tubeSides = 8);
/// Faces up.
Shape Grid(Vec2 size, Int2 cells = {1, 1});

}  // namespace vantrel::Solids
