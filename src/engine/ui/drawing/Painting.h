#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/Shapes.h"

namespace vantrel {

class Texture;

/// The side of a line that `normal` points to.
struct HalfPlane {
    Vec2 normal;
    float offset = 0;

    static HalfPlane Through(Vec2 point, Vec2 normal) { return {normal, -Dot(point, normal)}; }

    /// Positive inside.
    float Depth(Vec2 point) const { return Dot(point, normal) + offset; }
    bool operator==(const HalfPlane&) const = default;
};

/// The triangles of one graphic.
struct Painting {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Vec4 color;
        float edge = 0.5f;  ///< The level of the distance field at which the shape ends.
        float slope = 0;    ///< How much the field changes over one unit of the position.
        float blur = 0;     ///< The least range of levels over which the edge fades.
    };

    /// Triangles that are filled in the same way.
    struct Run {
        std::shared_ptr<Texture> picture;
        bool usesAtlas = false;  ///< With neither, they are plain colour.
        size_t end = 0;          ///< Of its indices.
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Run> runs;
    int version = 0;

    void Clear();
    /// Ends a run with the indices that have been added since the last one.
    void CloseRun(const std::shared_ptr<Texture>& picture, bool usesAtlas);
    /// Adds what lies inside all of the planes.
    void AppendClipped(const Painting& other, std::span<const HalfPlane> planes);
    Rect Box() const;
};

}  // namespace vantrel
