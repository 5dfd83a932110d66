#include "tools/bake/stage/Scenery.h"

#include "kit/mesh/Simplify.h"
#include "tools/bake/model/Solids.h"

namespace vantrel {
namespace {

constexpr float BOX_CELL_SIZE = 80;
/// Fewer triangles than this of one material cost less drawn with a neighbour's than as a draw of their own, which
/// the road's stubs at a junction and the corners of areas that reach into a cell would otherwise take.
constexpr size_t CRUMB_TRIANGLES = 100;

/// A cell gives way to coarser copies of itself as it fills less of the height of the view. Each copy strays from the
/// surfaces by no more than about a pixel on the near side of the cell, at the lines of the first-run picture, and
/// keeps the seams between colours, which carry the stripes and windows, where they were.
constexpr float COARSER_SCREEN_HEIGHTS[] = {0.5f, 0.25f, 0.12f};
constexpr float STRAY_PIXELS = 1, REFERENCE_LINES = 720;
/// A copy that keeps more than this share of the triangles of the level before it is not worth its memory.
constexpr float WORTHWHILE_SHARE = 0.75f;
constexpr size_t WORTHWHILE_TRIANGLES = 150;

std::tuple<std::string, int, int> KeyOf(const std::string& name, Vec3 position, float cellSize) {
    return {name, RoundToInt(position.x / cellSize), RoundToInt(position.z / cellSize)};
}

std::string NameOf(const std::tuple<std::string, int, int>& key) {
    return fmt::format("{} {} {}", std::get<0>(key), std::get<1>(key), std::get<2>(key));
}

/// The error that a level first shown at `screenHeight` may have, as a share of the cell's longest side. Its near side
/// lies closer than its centre, by up to about `screenHeight` of the distance for a view of 60 degrees.
float StrayAt(float screenHeight) {
    return STRAY_PIXELS * (1 - screenHeight) / (REFERENCE_LINES * screenHeight);
}

/// Gives a drawn cell coarser copies of itself as children, and the levels that choose among them.
void AddCoarserLevels(ModelNode& node) {
    std::vector<std::pair<float, std::string>> shown{{0.f, "."}};  // From what screen height on, and which node.
    std::shared_ptr<Mesh> finer = node.mesh;
    for (const float screenHeight : COARSER_SCREEN_HEIGHTS) {
        auto coarser = std::make_shared<Mesh>(SimplifiedWithin(*finer, StrayAt(screenHeight)));
        const size_t kept = coarser->TriangleCount(), before = finer->TriangleCount();
        // Thin things may go altogether, which shows at a distance where they still cover a pixel.
        if (kept == 0 || kept > static_cast<size_t>(static_cast<float>(before) * WORTHWHILE_SHARE) ||
            before - kept < WORTHWHILE_TRIANGLES)
            continue;
        ModelNode copy{.name = fmt::format("{} coarser {}", node.name, shown.size()),
                       .mesh = coarser,
                       .materials = node.materials,
                       .extras = MapValue({{"layer", node.extras.At("layer")}})};
        if (const Value* renderer = node.extras.Find("MeshRenderer")) copy.extras.Set("MeshRenderer", *renderer);
        shown.back().first = screenHeight;
        shown.emplace_back(0.f, copy.name);
        node.children.push_back(std::move(copy));
        finer = std::move(coarser);
    }
    if (shown.size() == 1) return;
    Value levels = Value::List();
    for (const auto& [screenHeight, name] : shown) {
        levels.Append(MapValue({{"screenHeight", screenHeight}, {"renderers", Value::List({name})}}));
    }
    node.extras.Set("DetailLevels", MapValue({{"levels", levels}}));
}

}  // namespace

Shape::Vertex VertexAt(Vec3 position, Vec3 normal, Color color, Vec2 uv) {
    return {position, normal, uv, color.ToLinear()};
}

Shape Polygon(std::span<const Shape::Vertex> corners) {
    Shape shape;
    for (const Shape::Vertex& corner : corners) shape.Add(corner);
    for (int i = 2; i < static_cast<int>(corners.size()); ++i) {
        const Vec3 facing = shape.AreaNormal({{0, i - 1, i}});
        if (LengthSquared(facing) < 1e-10f) continue;
        const bool isReversed = Dot(facing, corners[0].normal + corners[i].normal) < 0;
        shape.AddTriangle(0, isReversed ? i : i - 1, isReversed ? i - 1 : i);
    }
    return shape;
}

Shape Beam(Vec3 from, Vec3 to, float thickness, Color color) {
    Shape bar = Solids::Box({thickness, thickness, Distance(from, to)});
    bar = bar.Select([&](const Shape::Triangle& triangle) { return std::abs(bar.AreaNormal(triangle).z) < 1e-6f; });
    return bar.Tint(color).Transform(Compose((from + to) / 2.f, LookRotation(to - from)));
}

Value MapValue(std::initializer_list<std::pair<std::string_view, Value>> entries) {
    Value map = Value::Map();
    for (const auto& [key, value] : entries) map.Set(key, value);
    return map;
}

Value RoundedValue(Vec3 vector) {
    return WriteValue(glm::round(vector * 1000.f) / 1000.f);
}

void Scenery::Add(const Group& group, const std::string& material, const Shape& shape) {
    if (shape.IsEmpty()) return;
    Cell& cell = _cells[KeyOf(group.name, shape.GetBounds().Center(), group.cellSize)];
    if (cell.shapes.empty()) cell.group = group;
    cell.shapes[material].Append(shape);
}

void Scenery::AddBox(const std::string& layer, Vec3 center, Vec3 size, Quat rotation) {
    _boxes[KeyOf(layer, center, BOX_CELL_SIZE)].Append(MapValue({{"center", RoundedValue(center)},
                                                                 {"size", RoundedValue(size)},
                                                                 {"rotation", RoundedValue(ToEuler(rotation))}}));
}

void Scenery::AddWall(const std::string& layer, Vec3 from, Vec3 to, float height, float thickness) {
    AddBox(layer, (from + to + UP * height) / 2.f, {thickness, height, Distance(from, to)}, LookRotation(to - from));
}

Shape Scenery::Solids(const std::string& layer) const {
    Shape solids;
    for (const auto& [key, cell] : _cells) {
        if (cell.group.layer == layer && !cell.group.surface.empty()) solids.Append(Merge(cell.shapes));
    }
    return solids;
}

void Scenery::JoinCrumbs(std::map<CellKey, Cell>& cells) {
    for (auto& [key, cell] : cells) {
        std::vector<std::string> joined;
        for (const auto& [material, shape] : cell.shapes) {
            if (shape.triangles.size() >= CRUMB_TRIANGLES) continue;
            Shape* largest = nullptr;
            for (int z = -1; z <= 1; ++z) {
                for (int x = -1; x <= 1; ++x) {
                    const auto neighbour = cells.find({std::get<0>(key), std::get<1>(key) + x, std::get<2>(key) + z});
                    if (neighbour == cells.end() || &neighbour->second == &cell) continue;
                    Shape* other = neighbour->second.shapes.Find(material);
                    const size_t least = largest ? largest->triangles.size() : shape.triangles.size();
                    if (other && other->triangles.size() > least) largest = other;
                }
            }
            if (!largest) continue;
            largest->Append(shape);
            joined.push_back(material);
        }
        for (const std::string& material : joined) cell.shapes.Remove(material);
    }
}

ModelNode Scenery::ToModel() const {
    ModelNode root{.name = "Scenery"};
    std::map<CellKey, Cell> cells = _cells;
    JoinCrumbs(cells);
    for (auto& [key, cell] : cells) {
        if (cell.shapes.empty()) continue;
        for (auto& [material, shape] : cell.shapes) shape.Weld();
        ModelNode& node = root.children.emplace_back(ToNode(NameOf(key), cell.shapes));
        node.isDrawn = cell.group.isDrawn;
        node.extras.Set("layer", cell.group.layer);
        if (node.isDrawn && !cell.group.castsShadows) node.extras.Set("MeshRenderer", MapValue({{"shadows", "Off"}}));
        if (node.isDrawn) AddCoarserLevels(node);
        if (cell.group.surface.empty()) continue;
        node.extras.Set("MeshCollider", MapValue({{"mesh", '#' + node.name}, {"material", cell.group.surface}}));
    }
    for (const auto& [key, boxes] : _boxes) {
        const Value collider = MapValue({{"boxes", boxes}, {"material", "surfaces/Barrier.yaml"}});
        root.children.push_back({.name = "Solid " + NameOf(key),
                                 .extras = MapValue({{"layer", std::get<0>(key)}, {"BoxUnionCollider", collider}})});
    }
    return root;
}

}  // namespace vantrel
