#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/render/assets/GpuSlot.h"

namespace vantrel {

/// Triangles, readable and writable at any time. Seen from the front a triangle (a, b, c) runs clockwise: its normal is
/// `Cross(b - a, c - a)`. Each list of vertex data is either empty or as long as `positions`.
class Mesh : public Asset, public std::enable_shared_from_this<Mesh> {
public:
    using Indices = std::vector<uint32_t>;

    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    /// They multiply the material's colour. Lit shaders take alpha as openness to the sky (0 is fully occluded), unlit
    /// ones as opacity.
    std::vector<Color> colors;
    std::vector<Vec2> uvs;  ///< (0, 0) is the bottom left of a texture.
    std::vector<Vec2> uvs2;
    std::vector<Vec4> extras;    ///< For a shader's own purposes. Model files do not hold them.
    std::vector<Indices> parts;  ///< One for each material, three indices for each triangle.

    /// "models/File.glb#Name", or one of the unit shapes "shapes/Box", "shapes/Sphere", "shapes/Cylinder" (along y),
    /// "shapes/Quad" (facing -z) and "shapes/Plane" (facing up). What cannot be loaded is logged and becomes a box.
    static std::shared_ptr<Mesh> Load(const std::string& path);

    /// Call it after changing a mesh that has been drawn or measured.
    void MarkChanged();
    /// Empties every list and keeps its memory.
    void Clear();

    const Bounds& LocalBounds() const { return _bounds ? *_bounds : MeasureBounds(); }
    size_t TriangleCount() const;
    /// Whether the lists agree in length and every index names a vertex.
    bool IsWellFormed() const;

    /// Smooth wherever triangles share a vertex.
    void ComputeNormals();
    /// A mirroring transform keeps the fronts on the outside.
    void Transform(const Mat4& matrix);
    /// Adds the vertices of `other`, transformed, and returns the index of the first. A list that only one of the two
    /// has is filled up with its default.
    uint32_t AppendVertices(const Mesh& other, const Mat4& matrix = {});
    /// Adds `indices`, shifted by `firstVertex`, to a part, which is created if need be.
    void AppendTriangles(size_t part, const Indices& indices, uint32_t firstVertex = 0, bool isMirrored = false);
    /// Adds the whole of `other`, part to part.
    void Append(const Mesh& other, const Mat4& matrix = {});
    void RemoveUnusedVertices();

    GpuSlot gpu;

private:
    const Bounds& MeasureBounds() const;

    mutable std::optional<Bounds> _bounds;
};

inline bool IsMirroring(const Mat4& matrix) {
    return Dot(Cross(Vec3(matrix[0]), Vec3(matrix[1])), Vec3(matrix[2])) < 0;
}

}  // namespace vantrel
