/*
 * Maps grids to places, paints and smooths terrain, and closes cracks in terrain meshes. For the
 * cracks, GroupEdges sorts a mesh's edges by axis, line and length class, RepairLine pairs edges
 * of different classes on one line, and RepairPair pulls the shorter edge onto the longer one
 * through ProjectOntoLine. The generator and the smoother both average heights with WindowAverage,
 * the generator after filling them from a picture.
 */
#include "tools/bake/stage/authoring/TerrainTools.h"

#include "engine/core/Log.h"
#include "engine/render/assets/Mesh.h"

namespace vantrel {
namespace {

using Edge = std::pair<uint32_t, uint32_t>;
using EdgeData = TerrainMeshGapFix::EdgeData;
using EdgesByLength = OrderedMap<int, std::vector<EdgeData>>;

constexpr int AXIS_X = 0, AXIS_Z = 2;

void AddEdge(std::set<Edge>& set, std::vector<Edge>& list, uint32_t a, uint32_t b) {
    // Ordering the ends makes an edge that two triangles run in opposite directions count once,
    // while the list keeps the order of first sight.
    const Edge edge = std::minmax(a, b);
    if (set.insert(edge).second) list.push_back(edge);
}

/// The edges that run along an axis, by that axis and the line that they lie on.
OrderedMap<std::pair<int, int>, EdgesByLength> GroupEdges(const Mesh& mesh) {
    std::set<Edge> seen;
    std::vector<Edge> edges;
    for (const Mesh::Indices& part : mesh.parts) {
        // The second index is the next corner of the same triangle, wrapping at its end: position
        // 3 pairs with 4, and 5 with 3.
        for (size_t i = 0; i < part.size(); ++i) AddEdge(seen, edges, part[i], part[i - i % 3 + (i + 1) % 3]);
    }

    constexpr float TOLERANCE = TerrainMeshGapFix::AxisTolerance;
    OrderedMap<std::pair<int, int>, EdgesByLength> groups;
    for (const auto& [a, b] : edges) {
        const Vec3 span = glm::abs(mesh.positions[b] - mesh.positions[a]);
        for (const int axis : {AXIS_X, AXIS_Z}) {
            const int across = AXIS_Z - axis;
            // Keeps edges that hold still across the axis and have some length along it. Height is
            // not tested, so a sloping edge counts as well.
            if (span[across] >= TOLERANCE || span[axis] <= TOLERANCE) continue;
            const float line = (mesh.positions[a][across] + mesh.positions[b][across]) / 2;
            const int lengthClass = RoundToInt(span[axis] / TerrainMeshGapFix::LengthDiffThreshold);
            groups[{axis, RoundToInt(line / TOLERANCE)}][lengthClass].push_back({a, b, span[axis]});
        }
    }
    return groups;
}

bool RepairPair(std::vector<Vec3>& positions, const EdgeData& a, const EdgeData& b, int axis) {
    // Edges of nearly equal length can fall on either side of a class boundary, so the real
    // lengths are compared again.
    if (std::abs(a.len - b.len) <= TerrainMeshGapFix::LengthDiffThreshold) return false;
    const EdgeData &longer = a.len > b.len ? a : b, &shorter = a.len > b.len ? b : a;
    const auto [longLow, longHigh] = std::minmax({positions[longer.i0][axis], positions[longer.i1][axis]});
    const auto [shortLow, shortHigh] = std::minmax({positions[shorter.i0][axis], positions[shorter.i1][axis]});
    // Edges that merely meet end to end are no pair: 0 to 10 and 10 to 15 are left alone, while 0
    // to 10 and 5 to 10 go on.
    if (shortLow >= longHigh || shortHigh <= longLow) return false;

    for (const uint32_t moved : {shorter.i0, shorter.i1}) {
        positions[moved] =
            TerrainMeshGapFix::ProjectOntoLine(positions[moved], positions[longer.i0], positions[longer.i1]);
    }
    return true;
}

int RepairLine(std::vector<Vec3>& positions, const EdgesByLength& line, int axis) {
    int repaired = 0;
    for (auto earlier = line.begin(); earlier != line.end(); ++earlier) {
        for (auto later = earlier + 1; later != line.end(); ++later) {
            for (const EdgeData& a : earlier->second) {
                for (const EdgeData& b : later->second) repaired += RepairPair(positions, a, b, axis);
            }
        }
    }
    return repaired;
}

}  // namespace

// The window is cropped at the rim and the sum divided by the values that remain, so a corner with
// a reach of 1 averages 4 values, not 9. A negative reach counts as 0 and gives the value itself.
float WindowAverage(const Grid<float>& grid, int x, int z, int reach) {
    const Int2 low = glm::max(Int2(x, z) - std::max(reach, 0), 0);
    const Int2 high = glm::min(Int2(x, z) + std::max(reach, 0), grid.side - 1);
    float sum = 0;
    for (int row = low.y; row <= high.y; ++row) {
        for (int column = low.x; column <= high.x; ++column) sum += grid.At(column, row);
    }
    return sum / static_cast<float>((high.x - low.x + 1) * (high.y - low.y + 1));
}

Vec2 AuthoredTerrain::PlaceOfPoint(int x, int z, int side) const {
    // Points include both rims: 5 of them over 100 m stand 25 m apart, from 0 to 100.
    return GroundPlane(position) + GroundPlane(field.size) * Vec2(x, z) / static_cast<float>(std::max(side - 1, 1));
}

Vec2 AuthoredTerrain::PlaceOfCell(int x, int z, int side) const {
    // Cells have their places at their centres: 4 of them over 100 m give 12.5, 37.5, 62.5 and
    // 87.5.
    return GroundPlane(position) + GroundPlane(field.size) * (Vec2(x, z) + 0.5f) / static_cast<float>(side);
}

Int2 AuthoredTerrain::CellOf(Vec2 place, int side) const {
    const Vec2 cell = Local(place) / GroundPlane(field.size) * static_cast<float>(side);
    // A place beyond the terrain takes the nearest rim cell, so callers can index with the result
    // directly.
    return glm::clamp(Int2(FloorToInt(cell.x), FloorToInt(cell.y)), 0, side - 1);
}

void AuthoredTerrain::Paint(int x, int z, int layer, float share) {
    if (share <= 0) return;
    for (int i = 0; i < static_cast<int>(field.splats.size()); ++i) {
        uint8_t& weight = field.splats[i].At(x, z);
        // The chosen layer moves towards 255 and the others towards 0 by the same share, which
        // keeps a sum of 255 up to rounding. A share of 0.2 turns 255 and 0 into 204 and 51.
        weight = RoundToInt(Lerp<float>(weight, i == layer ? 255 : 0, share));
    }
}

void TerrainGenerator::Describe(Fields& fields) {
    fields("smoothIterations", smoothIterations);
    fields("smoothDistance", smoothDistance);
}

void TerrainGenerator::Build(AuthoredTerrain& terrain) const {
    if (heightTexture.empty()) return Log::Error("TerrainGenerator: there is no height picture");
    terrain.field.holes = {};
    Grid<float>& heights = terrain.field.heights;
    for (int z = 0; z < heights.side; ++z) {
        for (int x = 0; x < heights.side; ++x) {
            // The product comes before the whole-number division, because x / side alone would be
            // 0. As x stays below the side, the pixel stays inside the picture: point 512 of 513
            // in a width of 1024 reads 1022.
            const Int2 pixel = Int2(x, z) * heightTexture.size / heights.side;
            const Color color = heightTexture.Get(pixel.x, pixel.y);
            heights.At(x, z) = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
        }
    }
    SmoothTerrainHeight(terrain);
    // Comes after the smoothing, so whatever it runs finds the finished heights.
    onBuild();
}

void TerrainGenerator::SmoothTerrainHeight(AuthoredTerrain& terrain) const {
    Grid<float> result(terrain.field.heights.side);
    for (int pass = 0; pass < smoothIterations; ++pass) {
        const Grid<float>& source = pass == 0 ? terrain.field.heights : result;
        for (int z = 0; z < result.side; ++z) {
            for (int x = 0; x < result.side; ++x) result.At(x, z) = CalculateAverageHeight(source, x, z);
        }
        terrain.field.heights = result;
    }
}

float TerrainGenerator::CalculateAverageHeight(const Grid<float>& heights, int x, int y) const {
    return WindowAverage(heights, x, y, smoothDistance);
}

void TerrainHeightSmoother::Describe(Fields& fields) {
    fields("iterations", iterations);
    fields("smoothRadius", smoothRadius);
}

void TerrainHeightSmoother::SmoothTerrain(AuthoredTerrain* terrain) const {
    if (!terrain) return Log::Error("TerrainHeightSmoother: no hay terreno asignado.");
    Grid<float>& heights = terrain->field.heights;
    for (int pass = 0; pass < iterations; ++pass) {
        // Copied anew for each pass, so that an average does not mix in heights already written in
        // the same pass.
        const Grid<float> source = heights;
        for (int z = 0; z < heights.side; ++z) {
            for (int x = 0; x < heights.side; ++x) heights.At(x, z) = WindowAverage(source, x, z, smoothRadius);
        }
    }
    Log::Info("TerrainHeightSmoother: terreno '{}' suavizado con {} iteraciones y radio {}.", terrain->name, iterations,
              smoothRadius);
}

void TerrainMeshGapFix::FixOverlappingEdges(Mesh* mesh) {
    if (!mesh) return Log::Error("TerrainMeshGapFix: Asigna un MeshFilter con malla.");
    int repaired = 0;
    // The groups are made once, before anything moves. Repairs then shift vertices in place, so a
    // later pair reads the positions that an earlier one left.
    for (const auto& [key, line] : GroupEdges(*mesh)) repaired += RepairLine(mesh->positions, line, key.first);
    if (repaired == 0) return Log::Info("MeshFix: No se encontraron aristas superpuestas con diferente longitud.");

    mesh->ComputeNormals();
    mesh->MarkChanged();
    Log::Info("MeshFix: {} par(es) de aristas corregidos.", repaired);
}

// `along` is flat, so the point's own height has no say. On a line from (0, 2, 0) to (10, 4, 0),
// the point (5, 0, 0.1) gets t = 0.5 and lands on (5, 3, 0). A line without length in the ground
// plane gives its first end instead of a division by zero.
Vec3 TerrainMeshGapFix::ProjectOntoLine(Vec3 point, Vec3 lineA, Vec3 lineB) {
    const Vec3 along = Flatten(lineB - lineA);
    if (LengthSquared(along) == 0) return lineA;
    const float t = Dot(point - lineA, along) / LengthSquared(along);
    return Flatten(lineA + along * t) + UP * Lerp(lineA.y, lineB.y, t);
}

}  // namespace vantrel
