#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Object.h"
#include "engine/math/Shapes.h"
#include "engine/render/assets/Image.h"

namespace vantrel {

/// A square of values, row by row: x runs along a row and z across the rows.
template <class T>
struct Grid {
    int side = 0;
    std::vector<T> values;

    Grid() = default;
    explicit Grid(int sideLength, T fill = {})
        : side(sideLength), values(static_cast<size_t>(sideLength) * sideLength, fill) {}

    bool empty() const { return values.empty(); }
    T& At(int x, int z) { return values[static_cast<size_t>(z) * side + x]; }
    const T& At(int x, int z) const { return values[static_cast<size_t>(z) * side + x]; }
};

/// The shape and cover of a terrain: a .terrain file. It spans from its node's position to that plus `size`, and is
/// never turned or scaled. Places are (x, z) in metres from that corner.
class HeightField : public Asset {
public:
    struct Tree {
        Vec3 position;  ///< Metres from the corner.
        float yaw = 0;
        float scale = 1;
        Pixel tint{255, 255, 255, 255};
        int32_t kind = 0;  ///< Index into the terrain's `treeKinds`.
    };

    Vec3 size{1000, 100, 1000};
    /// 0 to 1 of `size.y`, at the corners of the cells. Each cell is two triangles that meet on the diagonal from
    /// (x + 1, z) to (x, z + 1).
    Grid<float> heights;
    /// Empty, or one for each cell: not zero where there is no ground.
    Grid<uint8_t> holes;
    /// The weight of each of the terrain's layers, all of one resolution and spanning the whole terrain.
    std::vector<Grid<uint8_t>> splats;
    /// How densely each kind of small plant grows, for the tools that scatter them.
    std::vector<Grid<uint8_t>> details;
    /// Optional, spanning the whole terrain. Mid grey leaves the layers' colour as it is; alpha is how much of the sun
    /// reaches the ground, which gives shadows beyond the near ones.
    Image shading;
    std::vector<Tree> trees;

    /// Throws `DataError`.
    static std::shared_ptr<HeightField> Load(const std::string& path);
    static std::shared_ptr<HeightField> Decode(std::string_view bytes, std::string_view name);
    std::string Encode() const;

    /// Call it after changing one that is in use.
    void MarkChanged() { ++_version; }
    uint32_t Version() const { return _version; }

    int CellCount() const { return heights.side - 1; }
    Vec2 CellSize() const { return GroundPlane(size) / static_cast<float>(CellCount()); }
    bool IsHole(int cellX, int cellZ) const { return !holes.empty() && holes.At(cellX, cellZ); }
    /// A corner of the grid, in metres. Indices are limited to the grid.
    Vec3 Point(int x, int z) const;
    Vec3 PointNormal(int x, int z) const;

    /// These hold the value of the edge beyond it. The height is that of the triangles, in metres.
    float HeightAt(Vec2 place) const;
    Vec3 NormalAt(Vec2 place) const;
    /// Degrees from level.
    float SteepnessAt(Vec2 place) const { return Angle(NormalAt(place), UP); }
    /// 0 to 1.
    float WeightAt(Vec2 place, size_t layer) const;
    /// The layer with the most weight; 0 without splats.
    int MainLayerAt(Vec2 place) const;

private:
    uint32_t _version = 1;
};

}  // namespace vantrel
