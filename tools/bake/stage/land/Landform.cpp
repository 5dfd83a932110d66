/*
 * Shapes the land in two stages: first from the design alone, then around the roads. HeightAt
 * works out the height of any place, PaintHeights samples it into a picture, and MakeTerrain
 * builds the terrain from such a picture. Grade then bends, smooths and cuts that terrain to fit
 * the road network, so it needs the roads' final lines. Heights are in metres in the design but
 * are stored in the grid as shares of the terrain's size.y, hence the many conversions.
 */
#include "tools/bake/stage/land/Landform.h"

#include "engine/math/Noise.h"
#include "tools/bake/Oven.h"
#include "tools/bake/stage/Scenery.h"

namespace vantrel {
namespace {

/// Metres that the ground lies under the paving, and the least that it may.
constexpr float BED_DEPTH = 0.14f, MIN_BED_DEPTH = 0.07f;
/// Metres beside the paving that stay level. It is more than a cell, so no triangle reaches from a bank to a lane.
constexpr float LEVEL_WIDTH = 5.5f;
/// Rise over run.
constexpr float CUTTING_SLOPE = 1.1f, BANK_SLOPE = 0.62f;
constexpr float CLIFF_WIDTH = 16, RIM_WIDTH = 330;

/// 0 in the valleys and 1 on sharp crests.
float Ridges(Vec2 place, uint32_t seed) {
    float sum = 0, strength = 0.6f, above = 1;
    // Noise near 0 makes a crest. Each octave is scaled by the one before, so fine detail gathers
    // on the crests and the valleys stay smooth. The strengths add up to about 1.
    for (uint32_t octave = 0; octave < 4; ++octave) {
        const float ridge = Square(1 - std::abs(Noise::At(place, seed + octave))) * above;
        sum += ridge * strength;
        above = Saturate(ridge * 1.6f);
        strength *= 0.42f;
        // Turns the place by about 35 degrees and scales it by about 2.08, so that the octaves'
        // grids don't line up.
        place = Vec2(place.x * 1.7f - place.y * 1.2f, place.x * 1.2f + place.y * 1.7f);
    }
    return sum;
}

float WithLake(const LakeDesign& lake, Vec2 place, float land, uint32_t seed) {
    constexpr float SHORE_WIDTH = 75;
    // Keeps the land round the lake above the water, even where a plain or a valley lies lower.
    land = std::max(land, lake.level + 1.5f);
    float distance = lake.shore.DistanceTo(place, SHORE_WIDTH + 10);
    // Distances are below 0 in the water. A place 30 m out in the lake but 12 m inside an island
    // gets max(-30, 12) = 12 and counts as land.
    for (const Area& island : lake.islands) distance = std::max(distance, -island.DistanceTo(place));
    distance += 8 * Noise::Fractal(place / 60.f, 2, seed + 9);
    // Reaches about 63% of the depth 36 m from the shore. Both this and the beach below start from
    // the lake's level at distance 0, so the shore has no step.
    if (distance < 0) return lake.level - lake.depth * (1 - std::exp(distance / 36));
    return Mix(std::min(lake.level + distance * 0.16f, land), land, SmoothStep(0, SHORE_WIDTH, distance));
}

/// One channel has too few steps for a mountain. The three differ a little, so that their brightness has many more.
Pixel Brightness(float share) {
    const float wanted = Saturate(share) * 255;
    const int green = Clamp(RoundToInt(wanted), 0, 255);
    Pixel best;
    float bestMiss = 255;
    // Each red leaves a different rest for blue, whose steps are the finest, and the closest sum
    // wins. For 100.4, green is 100 and the best pair is red 101 with blue 101, which gives
    // 100.413, where plain grey would give 100.
    for (int red = std::max(green - 2, 0); red <= std::min(green + 2, 255); ++red) {
        const float rest = wanted - 0.587f * static_cast<float>(green) - 0.299f * static_cast<float>(red);
        const int blue = Clamp(RoundToInt(rest / 0.114f), 0, 255);
        const float miss = std::abs(rest - 0.114f * static_cast<float>(blue));
        if (miss >= bestMiss) continue;
        bestMiss = miss;
        best = {static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue), 255};
    }
    return best;
}

/// Raises and lowers whole hillsides by as much as the roads on them are off the ground.
void BendTowardsRoads(AuthoredTerrain& terrain, const RoadNetwork& network, float reach, float waterLevel) {
    Grid<float>& heights = terrain.field.heights;
    // The weighted misses in x and the weights in y. The heights change only after all roads are
    // summed, so the order of the roads doesn't matter.
    Grid<Vec2> pulls(heights.side);
    for (const Road& road : network.roads) {
        for (size_t i = 0; i < road.line.points.size(); i += 6) {
            // The ground under a bridge must not rise to meet it.
            if (IsWithin(road.bridges, road.line.DistanceOf(i))) continue;
            const Vec2 place = GroundPlane(road.line.points[i]);
            const float miss = road.line.points[i].y - terrain.HeightAt(place);
            const Int2 low = terrain.CellOf(place - 2.5f * reach, heights.side);
            const Int2 high = terrain.CellOf(place + 2.5f * reach, heights.side);
            for (int z = low.y; z <= high.y; ++z) {
                for (int x = low.x; x <= high.x; ++x) {
                    const float distance = Distance(terrain.PlaceOfPoint(x, z, heights.side), place) / reach;
                    // A longer reach takes in more points of the road; dividing by it keeps the
                    // sum of the weights about the same, so the 0.04 below acts alike at every
                    // reach.
                    pulls.At(x, z) += Vec2(miss, 1) * (std::exp(-Square(distance)) / reach);
                }
            }
        }
    }
    for (size_t i = 0; i < heights.values.size(); ++i) {
        const float above = heights.values[i] * terrain.field.size.y - waterLevel;
        // The 0.04 lets the pull die away far from roads: a miss of 5 m moves the ground 4 m where
        // the weights sum to 0.16, but 2.5 m where they sum to 0.04. Near the water the pull fades
        // out, which leaves the shore where it was.
        const float pull = pulls.values[i].x / (pulls.values[i].y + 0.04f) * SmoothStep(0, 3, above);
        // Lowers the ground by at most 60% of its height above the water, so that no road drowns
        // the land beside it.
        heights.values[i] += std::max(pull, -0.6f * std::max(above, 0.f)) / terrain.field.size.y;
    }
}

void CutAndFill(AuthoredTerrain& terrain, const RoadField& field) {
    Grid<float>& heights = terrain.field.heights;
    for (int z = 0; z < heights.side; ++z) {
        for (int x = 0; x < heights.side; ++x) {
            const Vec2 place = terrain.PlaceOfPoint(x, z, heights.side);
            const float distance = field.BedDistanceAt(place);
            if (distance >= RoadField::REACH - 3) continue;

            const float beyond = std::max(distance - LEVEL_WIDTH, 0.f);
            const float bed = field.BedHeightAt(place) - BED_DEPTH, natural = heights.At(x, z) * terrain.field.size.y;
            // How far the ground may stand from the bed's height. It is almost nothing on the
            // level strip, then curves up towards the full slope: 7 m beyond the strip, a cutting
            // may rise 49 / 10 * 1.1 = 5.4 m. The 0.001 prevents a division by 0.
            const float limit = Square(beyond) / (beyond + 3) * (natural > bed ? CUTTING_SLOPE : BANK_SLOPE) + 0.001f;
            // Small differences survive and large ones level off at the limit. With a limit of 5.4
            // m, ground 1 m above the bed stays about there, while a hill 20 m above it is cut to
            // about 5.4 m.
            const float graded = bed + limit * std::tanh((natural - bed) / limit);
            heights.At(x, z) =
                Mix(graded, natural, SmoothStep(18, RoadField::REACH - 3, distance)) / terrain.field.size.y;
        }
    }
}

/// A cell's flat triangles can still rise through a road that twists or dips, so those cells are lowered.
void PressUnder(AuthoredTerrain& terrain, const Shape& bed) {
    HeightField& field = terrain.field;
    const auto press = [&](Vec3 point) {
        const float excess = terrain.HeightAt(GroundPlane(point)) - (point.y - MIN_BED_DEPTH);
        if (excess <= 0) return;
        const Int2 cell = terrain.CellOf(GroundPlane(point), field.CellCount());
        // Lowering all four corners sinks the cell by the excess whichever of its triangles holds
        // the point. Later points see the lowered ground and take off only what still sticks out.
        for (const Int2 corner : {Int2(0, 0), Int2(1, 0), Int2(0, 1), Int2(1, 1)}) {
            field.heights.At(cell.x + corner.x, cell.y + corner.y) -= excess / field.size.y;
        }
    };
    for (const Shape::Triangle& triangle : bed.triangles) {
        const auto [a, b, c] = triangle.corners;
        const Vec3 origin = bed.vertices[a].position;
        const Vec3 first = bed.vertices[b].position - origin, second = bed.vertices[c].position - origin;
        // Leaves at most a metre between points along either side: sides of 4.2 m and 3 m get 5
        // steps, which makes 21 points.
        const int steps = CeilToInt(std::max(Length(first), Length(second)));
        for (int i = 0; i <= steps; ++i) {
            for (int j = 0; i + j <= steps; ++j) {
                press(origin +
                      (first * static_cast<float>(i) + second * static_cast<float>(j)) / static_cast<float>(steps));
            }
        }
    }
}

}  // namespace

void LakeDesign::Describe(Fields& fields) {
    fields("shore", shore, Required);
    fields("islands", islands);
    fields("level", level);
    fields("depth", depth);
    fields("material", material);
    fields("bed", bed);
}

void Landform::Hill::Describe(Fields& fields) {
    fields("at", at);
    fields("radius", radius);
    fields("height", height);
    fields("roughness", roughness);
}

void Landform::Plain::Describe(Fields& fields) {
    fields("area", area, Required);
    fields("height", height);
    fields("blend", blend);
    fields("isPond", isPond);
}

void Landform::Describe(Fields& fields) {
    fields("size", size);
    fields("cells", cells);
    fields("seed", seed);
    fields("base", base);
    fields("rolling", rolling);
    fields("hills", hills);
    fields("plains", plains);
    fields("lake", lake);
    fields("boundary", boundary, Required);
    fields("cliffHeight", cliffHeight);
    fields("rimHeight", rimHeight);
    fields("heightTexture", heightTexture);
    fields("generator", generator);
    fields("smoother", smoother);
}

float Landform::HeightAt(Vec2 place) const {
    const float ridges = Ridges(place / 330.f, seed + 1);
    float height = base + rolling * Noise::Fractal(place / 240.f, 3, seed, 0.38f);
    for (const Hill& hill : hills) {
        const float share = SmoothStep(1, 0, Length((place - hill.at) / hill.radius));
        height += hill.height * share * Mix(1.f, 0.35f + ridges, hill.roughness);
    }
    // Plains flatten the hills beneath them, and where two overlap the later one wins.
    for (const Plain& plain : plains) {
        height = Mix(plain.height, height, SmoothStep(0, plain.blend, plain.area.DistanceTo(place, plain.blend)));
    }
    if (lake) height = WithLake(*lake, place, height, seed);

    // The wobble keeps the foot of the cliff from running straight along the boundary.
    const float outside = boundary.DistanceTo(place) + 9 * Noise::Fractal(place / 50.f, 2, seed + 7);
    const float cliff = cliffHeight * (1.1f + 0.5f * Noise::At(place / 110.f, seed + 8));
    return height + cliff * SmoothStep(0, CLIFF_WIDTH, outside) +
           rimHeight * SmoothStep(0, RIM_WIDTH, outside) * (0.35f + ridges);
}

std::vector<Area> Landform::Ponds() const {
    std::vector<Area> ponds;
    for (const Plain& plain : plains) {
        if (plain.isPond) ponds.push_back(plain.area);
    }
    return ponds;
}

Image Landform::PaintHeights() const {
    Image picture{Int2(cells + 1)};
    ParallelFor(cells + 1, [&](int z) {
        for (int x = 0; x <= cells; ++x) {
            // Samples lie on the corners of the cells, so the first and last fall exactly on the
            // land's edges. The middle of the land is the origin, as in MakeTerrain.
            const Vec2 place = (Vec2(x, z) / static_cast<float>(cells) - 0.5f) * GroundPlane(size);
            picture.At(x, z) = Brightness(HeightAt(place) / size.y);
        }
    });
    return picture;
}

AuthoredTerrain Landform::MakeTerrain(std::string name, Image heights) const {
    if (size.x != size.z || !(size.x > 0) || !(size.y > 0) || cells < 2) throw DataError("the land must be a square");
    AuthoredTerrain terrain{std::move(name), Flatten(size) * -0.5f};
    terrain.field.size = size;
    terrain.field.heights = Grid<float>(cells + 1);
    TerrainGenerator importer = generator;
    importer.heightTexture = std::move(heights);
    importer.Build(terrain);
    return terrain;
}

void Landform::Grade(AuthoredTerrain& terrain, const RoadNetwork& network, const RoadField& field,
                     const Shape& bed) const {
    // The wide pass moves whole hillsides, and the narrow one measures again and takes up what is
    // still missing near the roads.
    for (const float reach : {48.f, 20.f}) BendTowardsRoads(terrain, network, reach, lake ? lake->level : 0);
    smoother.SmoothTerrain(&terrain);
    CutAndFill(terrain, field);
    RoadNetworkSetTerrainHeightMeshCollider::ModifyTerrain(&terrain, Shape(bed).Move(UP * -BED_DEPTH));
    // Comes last, because the steps before it can leave ground above the bed. It tolerates half of
    // BED_DEPTH, so it touches only the cells that stand out.
    PressUnder(terrain, bed);
}

void Landform::AddBoundary(Scenery& scenery) const {
    constexpr float THICKNESS = 10;
    // A negative inset grows the outline. The walls' inner faces stand CLIFF_WIDTH outside the
    // boundary, about where the cliff reaches its full height.
    const Outline wall = Inset(boundary.outline, -CLIFF_WIDTH - THICKNESS / 2);
    for (size_t i = 0; i < wall.size(); ++i) {
        const Vec3 from = AtHeight(wall[i], 0), to = AtHeight(wall[(i + 1) % wall.size()], 0);
        // Lengthens each wall at both ends, so that neighbours cross and leave no gap at a corner.
        const Vec3 overlap = Normalize(to - from) * THICKNESS;
        scenery.AddWall("Wall", from - overlap, to + overlap, 2 * size.y, THICKNESS);
    }
}

}  // namespace vantrel
