#pragma once

#include <span>

#include "tools/bake/model/Shape.h"

/// Free-form surfaces. A form is written as a field and meshed finely, regions are cut into it as patches, `Simplify`
/// brings it down to its budget, and `Emboss` sinks the patches in.
namespace vantrel {

/// Negative inside, and roughly the distance to the surface.
using Field = std::function<float(Vec3)>;

/// What is inside both, with the edge rounded to about `radius`.
inline float Intersect(float a, float b, float radius) {
    const float reach = radius * 1.75f;
    const float near = std::max(1 - std::abs(a - b) / reach, 0.f);
    return std::max(a, b) + near * near * near * reach / 6;
}
/// What is inside either, with a fillet of about `radius`.
inline float Unite(float a, float b, float radius) {
    return -Intersect(-a, -b, radius);
}

/// How fast it grows along each axis.
Vec3 FieldSlope(const Field& field, Vec3 point);
Vec3 FieldNormal(const Field& field, Vec3 point);

/// The surface inside `bounds`, with the field's own normals and finer triangles where it bends sharply. It is open
/// where it leaves the bounds. Nothing may be thinner than two cells.
Shape MeshField(const Field& field, const Bounds& bounds, float cellSize);

/// Splits the triangles along the edge of the region, and replaces the patch of each one inside by what `repatch`
/// makes of it. Parts of the region down to a fifth of a triangle's size are found.
void Cut(Shape& shape, const Field& region, const std::function<int(int patch)>& repatch);
void Cut(Shape& shape, const Field& region, int patch);
/// Keeps only what is inside the region.
void Trim(Shape& shape, const Field& region);

/// Turns the edges inside each patch so that they run along the field's creases rather than across them.
void AlignEdges(Shape& shape, const Field& field, float normalWeight);

/// How one patch lies in its surface.
struct Relief {
    float depth = 0;      ///< Metres in; negative stands proud.
    Vec3 direction;       ///< Which way is in. Zero goes against the normals.
    float draft = 0;      ///< Metres by which its edge draws in towards the bottom.
    int wallPatch = 0;    ///< For the walls between it and a neighbour that lies nearer the surface.
    bool isHole = false;  ///< Only its walls remain.
};

/// Sinks each patch as `reliefs[patch]` says and joins the steps with walls.
Shape Emboss(const Shape& surface, std::span<const Relief> reliefs);

/// Lays a surface that has one open edge and no handles flat in the circle inside the unit square, without a seam or
/// an overlap.
void Unwrap(Shape& shape);

}  // namespace vantrel
