#pragma once

#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "engine/render/terrain/HeightField.h"

namespace vantrel {

class Mesh;

/// A terrain that is being made, and where it stands. Places are (x, z) in the world.
struct AuthoredTerrain {
    std::string name;
    Vec3 position;
    HeightField field;

    Vec2 Local(Vec2 place) const { return place - GroundPlane(position); }
    float HeightAt(Vec2 place) const { return position.y + field.HeightAt(Local(place)); }
    float SteepnessAt(Vec2 place) const { return field.SteepnessAt(Local(place)); }
    /// Of a grid whose outer points lie on the terrain's edges.
    Vec2 PlaceOfPoint(int x, int z, int side) const;
    /// Of a grid of cells that cover the terrain.
    Vec2 PlaceOfCell(int x, int z, int side) const;
    Int2 CellOf(Vec2 place, int side) const;

    /// Gives `layer` that share of a cell of the splat map, on top of what is there.
    void Paint(int x, int z, int layer, float share = 1);
};

/// Turns the brightness of a picture into heights.
struct TerrainGenerator {
    static inline Event<> onBuild;

    Image heightTexture;
    int smoothIterations = 1;
    int smoothDistance = 1;  ///< Grid points to either side.

    void Describe(Fields& fields);

    void Build(AuthoredTerrain& terrain) const;
    /// After the first pass it smooths in place, so each point feeds those after it.
    void SmoothTerrainHeight(AuthoredTerrain& terrain) const;
    float CalculateAverageHeight(const Grid<float>& heights, int x, int y) const;
};

struct TerrainHeightSmoother {
    int iterations = 3;
    int smoothRadius = 1;

    void Describe(Fields& fields);

    void SmoothTerrain(AuthoredTerrain* terrain) const;
};

/// Closes the cracks of a terrain mesh where a long edge meets the shorter ones of a finer tile.
struct TerrainMeshGapFix {
    static constexpr float AxisTolerance = 0.01f;
    static constexpr float LengthDiffThreshold = 0.1f;

    struct EdgeData {
        uint32_t i0, i1;
        float len;
    };

    static void FixOverlappingEdges(Mesh* mesh);
    /// In the ground plane. The height is the line's, held beyond its ends.
    static Vec3 ProjectOntoLine(Vec3 point, Vec3 lineA, Vec3 lineB);
};

/// The mean of the points within `reach` of one that lie inside the grid.
float WindowAverage(const Grid<float>& grid, int x, int z, int reach);

}  // namespace vantrel
