/*
 * Fits terrain heights, ground paint and roadside objects to built surfaces. Two tools move
 * objects by the heights that the roads and the terrain report; the others rewrite the terrain,
 * one its heights and the rest its splat weights through Paint. The painters walk the grid of the
 * first splat. Water painting compares terrain heights with the water's, so those heights have to
 * be final by then.
 */
#include "tools/bake/stage/authoring/RoadNetworkTools.h"

#include "tools/bake/model/Occlusion.h"
#include "tools/bake/stage/authoring/TerrainTools.h"

namespace vantrel {
namespace {

constexpr float SKY_HEIGHT = 10000;

// A side of 0 leaves the painters nothing to walk. The other splats must share the side, because
// Paint writes the same cell in each.
int SplatSide(const AuthoredTerrain* terrain) {
    return terrain && !terrain->field.splats.empty() ? terrain->field.splats[0].side : 0;
}

// Looks at the four diagonal neighbours: with (4, 4) marked alone, (5, 5) counts and (5, 4) does
// not. The bounds test lets cells on the rim be asked too.
bool HasMarkedCorner(const Grid<uint8_t>& marks, int x, int z) {
    for (const Int2 corner : {Int2(x - 1, z - 1), Int2(x + 1, z - 1), Int2(x - 1, z + 1), Int2(x + 1, z + 1)}) {
        const bool isInside = std::min(corner.x, corner.y) >= 0 && std::max(corner.x, corner.y) < marks.side;
        if (isInside && marks.At(corner.x, corner.y)) return true;
    }
    return false;
}

void ClearPlants(AuthoredTerrain& terrain, const Grid<uint8_t>& marks) {
    const auto isMarked = [&](Vec2 place) {
        // Marks and plants may have grids of different sides, so they are matched by way of a
        // place in the world.
        const Int2 cell = terrain.CellOf(place, marks.side);
        return marks.At(cell.x, cell.y) != 0;
    };
    for (Grid<uint8_t>& detail : terrain.field.details) {
        for (int z = 0; z < detail.side; ++z) {
            for (int x = 0; x < detail.side; ++x) {
                if (isMarked(terrain.PlaceOfCell(x, z, detail.side))) detail.At(x, z) = 0;
            }
        }
    }
    std::erase_if(terrain.field.trees, [&](const HeightField::Tree& tree) {
        return isMarked(GroundPlane(terrain.position + tree.position));
    });
}

}  // namespace

void RoadNetworkSetTerrainHeightMeshCollider::ModifyTerrain(AuthoredTerrain* terrain, const Shape& collider) {
    if (!terrain || collider.IsEmpty()) return;
    const Bounds bounds = collider.GetBounds();
    const Rect footprint{GroundPlane(bounds.min), GroundPlane(bounds.max)};
    const RayCaster caster(collider);
    Grid<float>& heights = terrain->field.heights;
    for (int z = 0; z < heights.side; ++z) {
        for (int x = 0; x < heights.side; ++x) {
            const Vec2 place = terrain->PlaceOfPoint(x, z, heights.side);
            if (!footprint.Contains(place)) continue;
            const Vec3 top = AtHeight(place, bounds.max.y + 1);
            // Starts 1 m above the surface's box and reaches 1 m below it, so a perfectly flat
            // surface is still crossed. A point whose ray misses keeps its height.
            if (const auto hit = caster.Cast({top, -UP}, bounds.Size().y + 2)) {
                // Heights are stored as shares of the terrain's own height: a hit at 30 on terrain
                // that begins at 10 and is 100 high gives 0.2.
                heights.At(x, z) = (top.y - hit->distance - terrain->position.y) / terrain->field.size.y;
            }
        }
    }
}

void RoadNetworkSnapObjectToTerrain::Describe(Fields& fields) {
    fields("anchor", anchor);
    fields("useScale", useScale);
    fields("raycastRoads", raycastRoads);
}

void RoadNetworkSnapObjectToTerrain::SnapToTerrain(AuthoredObject& object, const Surfaces& surfaces) const {
    const Vec3 point = object.position + object.rotation * (useScale ? anchor * object.scale : anchor);
    // Without terrain the target is the anchor's own height, so the object stays put unless a road
    // is hit. With both, the higher one wins: an anchor at 12 over terrain at 10 and a road at
    // 10.5 moves by -1.5.
    float target = surfaces.terrain ? surfaces.terrain->HeightAt(GroundPlane(point)) : point.y;
    if (raycastRoads) {
        if (const auto road = surfaces.RoadBelow({point.x, SKY_HEIGHT, point.z}, 2 * SKY_HEIGHT)) {
            target = surfaces.terrain ? std::max(target, *road) : *road;
        }
    }
    object.position += object.rotation * UP * (target - point.y);
}

void RoadNetworkSnapRenderersToTerrain::SnapToTerrain(AuthoredObject& object, const Shape& drawn,
                                                      const Surfaces& surfaces) const {
    // Starting at 0 and growing by max, this can lower the object but not raise it. Over a flat
    // road, gaps of 0.2 and 0.5 lower it by 0.5, and the first vertex sinks in by 0.3.
    float drop = 0;
    for (const Shape::Vertex& vertex : drawn.vertices) {
        if (vertex.position.y >= vertexHeightThreshold) continue;
        const Vec3 point = TransformPoint(object.Matrix(), vertex.position);
        if (const auto road = surfaces.RoadBelow(point + UP * 100.f, SKY_HEIGHT))
            drop = std::max(drop, point.y - *road);
    }
    object.position.y -= drop;
}

void RoadNetworkTerrainSlopeTexture::Describe(Fields& fields) {
    fields("slopeAngleThreshold", slopeAngleThreshold);
    fields("slopeLayerIndex", slopeLayerIndex);
}

void RoadNetworkTerrainSlopeTexture::ModifyTerrain(AuthoredTerrain* terrain) const {
    const int side = SplatSide(terrain);
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            if (terrain->SteepnessAt(terrain->PlaceOfPoint(x, z, side)) >= slopeAngleThreshold) {
                terrain->Paint(x, z, slopeLayerIndex);
            }
        }
    }
}

void RoadNetworkWaterMeshPostBuild::Describe(Fields& fields) {
    fields("layerIndex", layerIndex);
    fields("enableBorder", enableBorder);
    fields("borderLayerIndex", borderLayerIndex);
}

void RoadNetworkWaterMeshPostBuild::ModifyTerrain(AuthoredTerrain* terrain, const Rect& water,
                                                  float waterHeight) const {
    const int side = SplatSide(terrain);
    if (side == 0) return;
    // Filled in whole before any painting, since the border test also reads rows that come later.
    Grid<uint8_t> submerged(side);
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            const Vec2 place = terrain->PlaceOfPoint(x, z, side);
            submerged.At(x, z) = water.Contains(place) && terrain->HeightAt(place) < waterHeight;
        }
    }
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            if (submerged.At(x, z)) {
                terrain->Paint(x, z, layerIndex);
            } else if (enableBorder && HasMarkedCorner(submerged, x, z)) {
                terrain->Paint(x, z, borderLayerIndex);
            }
        }
    }
    // The marks hold the submerged cells without the border, so plants on the border stay.
    ClearPlants(*terrain, submerged);
}

void RoadNetworkObjectSplatTerrain::Describe(Fields& fields) {
    fields("radius", radius);
    fields("layerIndex", layerIndex);
}

void RoadNetworkObjectSplatTerrain::ModifyTerrain(AuthoredTerrain* terrain, Vec2 place) const {
    const int side = SplatSide(terrain);
    if (side == 0) return;
    const Int2 low = terrain->CellOf(place - radius, side), high = terrain->CellOf(place + radius, side);
    for (int z = low.y; z <= high.y; ++z) {
        for (int x = low.x; x <= high.x; ++x) {
            // The edges are swapped, so the share falls from 1 at the place through 0.5 at half
            // the radius to 0 at the radius. Cells in the box's corners lie beyond that, and Paint
            // skips them.
            terrain->Paint(x, z, layerIndex, SmoothStep(radius, 0, Distance(terrain->PlaceOfCell(x, z, side), place)));
        }
    }
}

void RoadNetworkRoadSplatTerrain::ModifyTerrain(AuthoredTerrain* terrain, const CenterLine& road, float width) const {
    // For a road 8 m wide and a radius of 5, the brush reaches 9 m from the centre line. It is
    // stamped at every third point, about 3 m apart.
    const RoadNetworkObjectSplatTerrain brush{width / 2 + radius, layerIndex};
    for (size_t i = 0; i < road.points.size(); i += 3) brush.ModifyTerrain(terrain, GroundPlane(road.points[i]));
}

}  // namespace vantrel
