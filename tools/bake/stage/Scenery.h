#pragma once

#include <map>

#include "engine/render/model/Model.h"
#include "tools/bake/model/ModelPart.h"

namespace vantrel {

/// A lit vertex. `color` is as it is picked, with the openness to the sky in alpha.
Shape::Vertex VertexAt(Vec3 position, Vec3 normal, Color color, Vec2 uv = {});
/// The corners go round either way; it faces the way that their normals do.
Shape Polygon(std::span<const Shape::Vertex> corners);
inline Shape Polygon(std::initializer_list<Shape::Vertex> corners) {
    return Polygon(std::span(corners));
}
/// A bar of square section between two points.
Shape Beam(Vec3 from, Vec3 to, float thickness, Color color);

/// The fixed geometry of a stage. It is merged into cells, each of which takes one draw for each material.
class Scenery {
public:
    /// What shapes must have in common to be merged.
    struct Group {
        std::string name;
        std::string layer;
        float cellSize = 320;
        bool isDrawn = true;
        bool castsShadows = false;
        std::string surface;  ///< With one, cars collide with the triangles.
    };

    void Add(const Group& group, const std::string& material, const Shape& shape);
    /// Something solid that is not drawn. Boxes hold better than triangles where cars hit hard.
    void AddBox(const std::string& layer, Vec3 center, Vec3 size, Quat rotation);
    /// Stands on the line between two points, and is as thick to either side of it.
    void AddWall(const std::string& layer, Vec3 from, Vec3 to, float height, float thickness);

    /// All that is solid on a layer, boxes aside.
    Shape Solids(const std::string& layer) const;
    ModelNode ToModel() const;

private:
    using CellKey = std::tuple<std::string, int, int>;

    struct Cell {
        Group group;
        ShapesByMaterial shapes;
    };

    /// Moves what would be a draw of its own for a few triangles into the same material of a neighbouring cell.
    static void JoinCrumbs(std::map<CellKey, Cell>& cells);

    std::map<CellKey, Cell> _cells;
    std::map<CellKey, Value> _boxes;
};

/// A map for a generated file.
Value MapValue(std::initializer_list<std::pair<std::string_view, Value>> entries);
/// To the millimetre, which keeps generated files short.
Value RoundedValue(Vec3 vector);

}  // namespace vantrel
