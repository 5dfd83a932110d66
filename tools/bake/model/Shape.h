#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace vantrel {

/// Triangles that are being modelled. A triangle a, b, c faces along `Cross(b - a, c - a)`. The operations change the
/// shape in place and can be chained.
struct Shape {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        Vec4 color{1};  ///< The tint in linear light, and in alpha the openness to the sky.

        static Vertex Between(const Vertex& from, const Vertex& to, float t);
    };

    struct Triangle {
        std::array<int, 3> corners;
        int patch = 0;  ///< Which region of a carved surface it belongs to.
    };

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;

    int Add(const Vertex& vertex);
    /// Ignored when two corners are the same vertex.
    void AddTriangle(int a, int b, int c, int patch = 0);
    void AddQuad(int a, int b, int c, int d, int patch = 0);

    bool IsEmpty() const { return triangles.empty(); }
    Bounds GetBounds() const;
    /// As long as twice the triangle's area.
    Vec3 AreaNormal(const Triangle& triangle) const;
    Vec3 Center(const Triangle& triangle) const;
    /// A copy of the chosen triangles and the vertices that they use.
    Shape Select(const std::function<bool(const Triangle&)>& isChosen) const;
    Shape SelectPatch(int patch) const;

    Shape& Append(const Shape& other);
    /// A mirroring transform keeps the outside out.
    Shape& Transform(const Mat4& matrix);
    Shape& Move(Vec3 offset) { return Transform(Compose(offset)); }
    Shape& Turn(Vec3 eulerDegrees) { return Transform(Compose({}, FromEuler(eulerDegrees))); }
    Shape& Scale(Vec3 factors) { return Transform(Compose({}, {}, factors)); }
    /// Moves each vertex along its normal.
    Shape& Inflate(float distance);
    /// Turns it inside out.
    Shape& Flip();
    /// Adds the reflection across x = 0.
    Shape& AddMirrorImage();
    /// Makes `count` of it in all, each `step` on from the one before.
    Shape& Repeat(int count, const Mat4& step);
    Shape& Tint(Color color);
    Shape& SetPatch(int patch);

    /// Averages the normals of the faces that meet at a point, except across edges sharper than `creaseDegrees`.
    /// Large faces count for more, so a flat side stays flat beside its bevel.
    Shape& SmoothNormals(float creaseDegrees = 40);
    /// Joins vertices that agree in everything.
    Shape& Weld();
    /// Maps each face along the axis that it faces most.
    Shape& ProjectUv(float repeatsPerMetre = 1);
};

}  // namespace vantrel
