/*
 * Walks a grid of squares over the terrain and gives a spawner node with baked blades to those
 * near a road that catch enough of them. Sow makes a fixed number of random attempts in a square
 * and keeps each with the chance that ChanceAt works out from the roads, the town, the slope and
 * the terrain's maps. It reads the terrain as it stands at the call, so changes to height or
 * layers have to come first.
 */
#include "tools/bake/stage/dressing/Grass.h"

#include "engine/math/Noise.h"
#include "game/world/scenery/MobileGrassSpawner.h"
#include "tools/bake/stage/roads/RoadMeshes.h"

namespace vantrel {
namespace {

/// Metres of bare shoulder.
constexpr float SHOULDER = 1.3f;
/// A square with fewer is not worth a draw.
constexpr size_t MIN_TUFTS = 8;

// Gives a chance from 0 to 1. In TerrainLayer mode it is just 0 or 1, and the detail map, the
// patches and the thinning away from the road play no part.
float ChanceAt(const MobileGrassSystem& system, const Site& site, Vec2 place) {
    const AuthoredTerrain& terrain = site.terrain;
    if (system.useGenerationBounds && (place.x < system.boundsMinX || place.x > system.boundsMaxX ||
                                       place.y < system.boundsMinZ || place.y > system.boundsMaxZ)) {
        return 0;
    }
    const float clearance = site.roadField.ClearanceAt(place);
    if (clearance < SHOULDER || clearance > system.roadReach || terrain.SteepnessAt(place) > system.maxTerrainTilt)
        return 0;
    if (clearance < PAVEMENT_WIDTH + 1.5f && site.network.plan.DepthInTown(place) > 0) return 0;
    if (system.maskMode == MobileGrassSystem::MaskMode::TerrainLayer) {
        return terrain.field.WeightAt(terrain.Local(place), system.terrainLayerIndex) >= system.maskThreshold;
    }
    const Grid<uint8_t>& density = terrain.field.details.at(0);
    const Int2 cell = terrain.CellOf(place, density.side);
    // Noise of 0 or less leaves bare ground and 0.25 or more gives full growth, with a soft edge
    // between.
    const float patch =
        system.patchSize > 0 ? SmoothStep(0, 0.25f, Noise::At(place / system.patchSize, system.seed)) : 1;
    // The limits run from far to near, so growth is full at the shoulder and nil at roadReach.
    // With a reach of 14, a clearance of 7.65 is halfway and gives 0.5 squared, a quarter of the
    // density.
    return static_cast<float>(density.At(cell.x, cell.y)) / 255 * patch *
           Square(InverseLerp(system.roadReach, SHOULDER, clearance));
}

}  // namespace

void MobileGrassSystem::Describe(Fields& fields) {
    fields("grassMesh", grassMesh, Required);
    fields("grassMaterial", grassMaterial);
    fields("maskMode", maskMode);
    fields("terrainLayerIndex", terrainLayerIndex);
    fields("maskThreshold", maskThreshold);
    fields("instanceCount", instanceCount);
    fields("range", range);
    fields("maxTerrainTilt", maxTerrainTilt);
    fields("maxCameraDistance", maxCameraDistance);
    fields("isStageCullingObject", isStageCullingObject);
    fields("roadReach", roadReach);
    fields("patchSize", patchSize);
    fields("seed", seed);
    fields("useGenerationBounds", useGenerationBounds);
    fields("boundsMinX", boundsMinX);
    fields("boundsMaxX", boundsMaxX);
    fields("boundsMinZ", boundsMinZ);
    fields("boundsMaxZ", boundsMaxZ);
}

void MobileGrassSystem::Sow(const Site& site, Value& nodes) const {
    // The negated form makes NaN fail too. The lower limit also keeps the division for `side` away
    // from zero.
    if (!(range >= 1 && range <= MobileGrassSpawner::MaxOffset))
        throw DataError("the range of the grass does not fit a spawner");
    const AuthoredTerrain& terrain = site.terrain;
    const int side = CeilToInt(terrain.field.size.x / (2 * range));
    // One stream serves all squares and skipped squares draw nothing, so moving a road also
    // changes the grass in the squares after it.
    Random random(seed);
    for (int square = 0; square < side * side; ++square) {
        const Vec2 middle = GroundPlane(terrain.position) + (Vec2(square % side, square / side) * 2.f + 1.f) * range;
        // A corner is 1.41 ranges from the middle, so 1.5 covers the whole square. A range of 20
        // and a reach of 14 give a limit of 44, unless RoadField::REACH is less.
        if (site.roadField.ClearanceAt(middle) >= std::min(roadReach + 1.5f * range, RoadField::REACH)) continue;

        const Vec3 origin = glm::round(AtHeight(middle, terrain.HeightAt(middle)));
        MobileGrassSpawner::Blades blades;
        for (int i = 0; i < instanceCount; ++i) {
            // Braces fix the order of the two draws, x before z. As arguments in parentheses their
            // order would be unspecified, and the same seed could give other grass.
            const Vec2 place = middle + Vec2{random.Between(-range, range), random.Between(-range, range)};
            if (!random.Chance(ChanceAt(*this, site, place))) continue;
            // A blade must lie within the reach of its packed offsets on every axis, steep ground included.
            const Vec3 offset = AtHeight(place, terrain.HeightAt(place)) - origin;
            if (glm::any(glm::greaterThan(glm::abs(offset), Vec3(MobileGrassSpawner::MaxOffset)))) continue;
            blades.instances.push_back(MobileGrassSpawner::GrassInstance::At(offset));
        }
        if (blades.instances.size() < MIN_TUFTS) continue;

        Value& node = nodes.Append(MapValue({{"name", "Tufts"}, {"position", WriteValue(origin)}}));
        node.Set("MobileGrassSpawner", MapValue({{"grassMesh", grassMesh},
                                                 {"grassMaterial", grassMaterial},
                                                 {"maxCameraDistance", maxCameraDistance},
                                                 {"bakedInstances", WriteValue(blades)}}));
        if (isStageCullingObject) node.Set("StageCullingObject", Value::Map());
    }
}

}  // namespace vantrel
