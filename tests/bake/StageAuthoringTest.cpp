/*
 * Runs the stage authoring tools one by one on tiny inputs whose results can be worked out by
 * hand. The terrain tests change heights, paint layers, trees and details of a small square of
 * land, the snapping tests drop objects onto ground and road, and the rest place copies in rows or
 * rework meshes. Terrain and Deck supply the common ground and the common piece of road. Heights
 * in the terrain's grid are fractions of its 100 m, while positions and water levels are in
 * metres.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/assets/Mesh.h"
#include "tools/bake/model/Occlusion.h"
#include "tools/bake/stage/authoring/MeshUtils.h"
#include "tools/bake/stage/authoring/PlacementTools.h"
#include "tools/bake/stage/authoring/RoadNetworkTools.h"
#include "tools/bake/stage/authoring/TerrainTools.h"

namespace vantrel {
namespace {

/// 40 m square and 100 m high, with its corner at the origin and 5 points to a side.
AuthoredTerrain Terrain(float height = 0, int splatSide = 4) {
    // Points lie 10 m apart. The first paint layer covers everything at 255 and the other two
    // start at 0.
    AuthoredTerrain terrain{"Test", {}};
    terrain.field.size = {40, 100, 40};
    terrain.field.heights = Grid<float>(5, height / 100);
    terrain.field.splats = {Grid<uint8_t>(splatSide, 255), Grid<uint8_t>(splatSide), Grid<uint8_t>(splatSide)};
    return terrain;
}

/// A level square of road, 2 m across, at that height.
Shape Deck(Vec2 middle, float height) {
    // The corners go round so that both triangles face up. Vertex 2 is the one at +1, +1, which a
    // later test raises.
    Shape deck;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
        deck.vertices.push_back({.position = AtHeight(middle + corner, height)});
    deck.triangles = {{{0, 1, 2}}, {{0, 2, 3}}};
    return deck;
}

TEST(StageAuthoring, ImportsAPictureByTheNearestLowerPixelAndSmoothsIt) {
    Image picture(Int2(2));
    picture.Set(0, 0, Color::WHITE);
    picture.Set(1, 1, Color::WHITE);
    picture.Set(1, 0, Color::BLACK);
    picture.Set(0, 1, Color::BLACK);
    // Point i of five reads pixel i * 2 / 5 rounded down, so points 0 to 2 read the first pixel
    // and 3 and 4 the second. Around point (2, 2) that gives 2 * 2 white points from one pixel and
    // 1 from the other, hence 5 of 9 after one smoothing.
    const struct {
        int iterations;
        float corner, middle;
    } cases[] = {{0, 1, 1}, {1, 1, 5.f / 9}};
    for (const auto& c : cases) {
        AuthoredTerrain terrain = Terrain();
        terrain.field.holes = Grid<uint8_t>(4, 1);
        int builds = 0;
        // The event belongs to the class and not to one generator, so the subscription lasts for a
        // single case.
        const Subscription counting = TerrainGenerator::onBuild.Subscribe([&] { ++builds; });
        TerrainGenerator{.heightTexture = picture, .smoothIterations = c.iterations}.Build(terrain);

        EXPECT_EQ(builds, 1);
        EXPECT_FALSE(terrain.field.IsHole(1, 1));
        const Grid<float>& heights = terrain.field.heights;
        EXPECT_NEAR(heights.At(0, 0), c.corner, 0.001f);
        EXPECT_NEAR(heights.At(2, 2), c.middle, 0.001f) << "points 3 and 4 read the second pixel";
        EXPECT_NEAR(heights.At(4, 0), 0, 0.001f);
    }
}

TEST(StageAuthoring, SmoothsOverTheWindowThatLiesInsideTheGrid) {
    AuthoredTerrain terrain = Terrain();
    terrain.field.heights.At(1, 1) = 0.9f;
    // At the corner the window shrinks to 4 points and the sum is divided by 4, not 9. The zero at
    // (3, 3) also shows that a pass reads the old heights, since results written in place would
    // spread across the grid.
    TerrainHeightSmoother{.iterations = 1, .smoothRadius = 1}.SmoothTerrain(&terrain);
    EXPECT_NEAR(terrain.field.heights.At(0, 0), 0.9f / 4, 0.0001f);
    EXPECT_NEAR(terrain.field.heights.At(2, 2), 0.9f / 9, 0.0001f);
    EXPECT_NEAR(terrain.field.heights.At(3, 3), 0, 0.0001f);
}

TEST(StageAuthoring, ClosesCracksAlongTheAxesOnly) {
    // A coarse tile's edge from A to B, rising 1 m, meets a finer tile whose middle vertex M sits level and 4 mm off.
    const struct {
        float turn;  ///< Degrees about the vertical.
        Vec3 middle;
    } cases[] = {{0, {1, 0.5f, 0}}, {45, {1, 0, 0.004f}}};
    for (const auto& c : cases) {
        Mesh mesh;
        // The vertices are A, B, the coarse tile's third corner, M, and the two outer corners of
        // the finer tile. M belongs half way along the edge, at a height of 0.5.
        mesh.positions = {{0, 0, 0}, {2, 1, 0}, {1, 0, -2}, {1, 0, 0.004f}, {0.5f, 0, 1}, {1.5f, 0, 1}};
        mesh.AppendTriangles(0, {0, 2, 1, 0, 3, 4, 3, 1, 5});
        mesh.Transform(Compose({}, AroundAxis(UP, c.turn), Vec3(1)));
        TerrainMeshGapFix::FixOverlappingEdges(&mesh);
        // Turning the mesh back lets both cases be compared in the same frame. At 45 degrees the
        // edge follows neither axis, so M must stay where it was.
        mesh.Transform(Compose({}, AroundAxis(UP, -c.turn), Vec3(1)));
        EXPECT_NEAR(Distance(mesh.positions[3], c.middle), 0, 0.0001f) << c.turn;
    }
}

TEST(StageAuthoring, SnapsToTheHigherOfTheGroundAndTheFirstRoadFromAbove) {
    AuthoredTerrain terrain = Terrain(10);
    // One deck lies 8 m above the ground and the other 4 m beneath it, so the second must lose to
    // the terrain.
    const RayCaster roads(Shape(Deck({10, 10}, 18)).Append(Deck({30, 30}, 6)));
    const Surfaces surfaces{&terrain, &roads};
    const struct {
        Vec2 place;
        float height;
    } cases[] = {{{10, 10}, 18}, {{30, 30}, 10}, {{20, 20}, 10}};
    for (const auto& c : cases) {
        AuthoredObject lamp{.position = AtHeight(c.place, 50)};
        RoadNetworkSnapObjectToTerrain{}.SnapToTerrain(lamp, surfaces);
        EXPECT_NEAR(lamp.position.y, c.height, 0.001f);
    }
}

TEST(StageAuthoring, LowersAnObjectOntoTheRoadButNeverRaisesIt) {
    const RayCaster roads(Deck({0, 0}, 5));
    const Surfaces surfaces{nullptr, &roads};
    Shape ramp = Deck({0, 0}, 0);
    // With one corner 0.3 higher than the rest, the object stops when that corner meets the road:
    // 5 - 0.3 = 4.7. From a start at 4 the corner is at 4.3, already below the road, and nothing
    // moves.
    ramp.vertices[2].position.y = 0.3f;
    for (const float start : {6.f, 4.f}) {
        AuthoredObject object{.position = {0, start, 0}};
        RoadNetworkSnapRenderersToTerrain{}.SnapToTerrain(object, ramp, surfaces);
        EXPECT_NEAR(object.position.y, start == 6 ? 4.7f : 4, 0.001f);
    }
}

TEST(StageAuthoring, PaintsUnderWaterAndOnlyTheDiagonalBorder) {
    AuthoredTerrain dry = Terrain(12);
    dry.field.trees.push_back({.position = {15, 12, 15}});
    // The ground at 12 m is above the water at 10 m, so neither paint nor tree may change although
    // the area covers the whole terrain.
    RoadNetworkWaterMeshPostBuild{.layerIndex = 1, .borderLayerIndex = 2}.ModifyTerrain(&dry, {{0, 0}, {40, 40}}, 10);
    EXPECT_EQ(dry.field.splats[1].values, Grid<uint8_t>(4).values);
    EXPECT_EQ(dry.field.trees.size(), 1u);

    // One cell of 13 m under water: the cells beside it stay, those across its corners get the border.
    AuthoredTerrain wet = Terrain(12);
    wet.field.details = {Grid<uint8_t>(8, 9)};
    // This tree's own height is above the water. It has to go because the ground beneath it is
    // lowered to 5 m, while the other tree stands outside the area.
    wet.field.trees.push_back({.position = {14, 12, 14}});
    wet.field.trees.push_back({.position = {2, 12, 2}});
    // The lowered ground reaches further along x than the area passed in, so the area has to limit
    // the painting as well as the depth.
    for (int x = 1; x <= 3; ++x) wet.field.heights.At(x, 1) = wet.field.heights.At(x, 2) = 0.05f;
    RoadNetworkWaterMeshPostBuild{.layerIndex = 1, .borderLayerIndex = 2}.ModifyTerrain(&wet, {{12, 12}, {20, 20}}, 10);
    // Painting a layer at full weight must clear the base layer in the same cell, so that the
    // weights still add up to 255.
    EXPECT_EQ(wet.field.splats[1].At(1, 1), 255);
    EXPECT_EQ(wet.field.splats[0].At(1, 1), 0);
    EXPECT_EQ(wet.field.splats[2].At(0, 0), 255);
    EXPECT_EQ(wet.field.splats[2].At(2, 2), 255);
    EXPECT_EQ(wet.field.splats[2].At(1, 0), 0);
    EXPECT_EQ(wet.field.splats[0].At(1, 0), 255);
    EXPECT_EQ(wet.field.details[0].At(3, 3), 0) << "the detail map is read at its own resolution";
    EXPECT_EQ(wet.field.details[0].At(5, 5), 9);
    ASSERT_EQ(wet.field.trees.size(), 1u);
    EXPECT_EQ(wet.field.trees[0].position.x, 2);
}

TEST(StageAuthoring, PaintsSlopesAndLeavesAMissingTerrain) {
    // Five paint cells to a side put one on each height point.
    AuthoredTerrain terrain = Terrain(0, 5);
    // The last column rises 20 m over a spacing of 10 m, about 63 degrees and well beyond the
    // threshold of 30.
    for (int z = 0; z < 5; ++z) terrain.field.heights.At(4, z) = 0.2f;
    RoadNetworkTerrainSlopeTexture{.slopeAngleThreshold = 30, .slopeLayerIndex = 2}.ModifyTerrain(&terrain);
    EXPECT_EQ(terrain.field.splats[2].At(4, 2), 255);
    EXPECT_EQ(terrain.field.splats[2].At(0, 2), 0);
    // With no terrain the tools have nothing to change, and these calls pass by returning.
    RoadNetworkTerrainSlopeTexture{}.ModifyTerrain(nullptr);
    RoadNetworkWaterMeshPostBuild{}.ModifyTerrain(nullptr, {{0, 0}, {1, 1}}, 1);
    RoadNetworkSetTerrainHeightMeshCollider::ModifyTerrain(nullptr, Deck({}, 0));
}

TEST(StageAuthoring, SetsTheGroundToTheHeightOfASurfaceOverIt) {
    AuthoredTerrain terrain = Terrain(10);
    // The deck spans 19 to 21 m, so it covers just the one height point at 20, 20. The ground
    // there comes down to the deck, and the point at 10, 10 keeps its height.
    RoadNetworkSetTerrainHeightMeshCollider::ModifyTerrain(&terrain, Deck({20, 20}, 4));
    EXPECT_NEAR(terrain.HeightAt({20, 20}), 4, 0.001f);
    EXPECT_NEAR(terrain.HeightAt({10, 10}), 10, 0.001f);
}

TEST(StageAuthoring, RowsReplaceTheOldCopies) {
    const AuthoredObject cone{.name = "Cone"};
    // The row starts with an old copy, which would make four children if it were not removed
    // first.
    AuthoredObject row{.position = {5, 0, 0}, .rotation = AroundAxis(UP, 90), .children = {cone}};
    PrefabArray{.numPrefabs = 3, .spacing = {0, 0, 2}, .overwriteScaling = true}.InstantiatePrefabs(row, &cone);
    ASSERT_EQ(row.children.size(), 3u);
    EXPECT_EQ(row.children[2].name, "Cone_2");
    // The third copy is two steps of 2 m from the row along the world's z axis. The child's
    // position is stored relative to the turned row, so it is taken back to world space first.
    EXPECT_LT(Distance(TransformPoint(row.Matrix(), row.children[2].position), {5, 0, 4}), 0.0001f)
        << "world-space spacing ignores the row's turn";
    EXPECT_EQ(row.children[0].scale, Vec3(2));

    // Asking for no copies still clears the old ones.
    PrefabArray{.numPrefabs = 0}.InstantiatePrefabs(row, &cone);
    EXPECT_TRUE(row.children.empty());
}

TEST(StageAuthoring, SpacesCopiesAlongALineBetweenItsOffsets) {
    const std::vector<Vec3> path{{0, 0, 0}, {0, 0, 20}};
    const CenterLine line(path, false);
    const AuthoredObject post{.name = "Post"};
    // Both ends count: 20 m less two offsets of 2 leaves 16, which holds 16 / 8 + 1 = 3 copies.
    // Offsets that meet or pass each other leave no length and give none, and a spacing of 0 must
    // neither divide nor loop for ever.
    const struct {
        float spacing, offsetStart, offsetEnd;
        size_t copies;
    } cases[] = {{8, 2, 2, 3}, {10, 0, 0, 3}, {5, 12, 8, 0}, {5, 15, 10, 0}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        AuthoredObject row;
        PrefabSpline{.spacing = c.spacing, .offsetStart = c.offsetStart, .offsetEnd = c.offsetEnd}
            .InstantiatePrefabsOnSpline(row, &line, &post);
        EXPECT_EQ(row.children.size(), c.copies) << c.spacing << " from " << c.offsetStart;
    }
    AuthoredObject row;
    PrefabSpline{.spacing = 8, .offsetStart = 2}.InstantiatePrefabsOnSpline(row, &line, &post);
    // The second copy stands at 2 + 8 = 10 m.
    EXPECT_NEAR(row.children[1].position.z, 10, 0.01f);
    EXPECT_NEAR(Dot(row.children[1].rotation * FORWARD, FORWARD), 1, 0.0001f);
}

TEST(StageAuthoring, LaysChildrenOutInARowCentredOnTheObject) {
    const auto row = [] {
        return AuthoredObject{.children = {{.position = {0, 3, 1}}, {}, {.bounds = Bounds::Around({}, Vec3(4))}}};
    };
    AuthoredObject plain = row();
    LayoutChildren{.useBounds = false}.Apply(plain);
    // Without bounds the children stand 1 m apart about the middle, and their other two
    // coordinates are set to 0.
    EXPECT_EQ(plain.children[0].position, Vec3(-1, 0, 0));
    EXPECT_EQ(plain.children[2].position, Vec3(1, 0, 0));

    // The widths are 0, 0 and 4, with gaps of 1: 7 m in all.
    AuthoredObject measured = row();
    LayoutChildren{.ignoreOtherAxes = true}.Apply(measured);
    // Each child takes its width and one gap, so the slots of 1, 1 and 5 m start at -3.5 and have
    // their middles at -3, -2 and 1. The other axes keep their 3 and 1.
    EXPECT_EQ(measured.children[0].position, Vec3(-3, 3, 1));
    EXPECT_EQ(measured.children[2].position, Vec3(1, 0, 0));
}

TEST(StageAuthoring, ClaimsOverlapOnlyWhenTheyCross) {
    // The claims have their default size, with which two of them 2 m apart share only a face.
    const StageBuilderOverlapChecker at{{0, 0, 0}}, touching{{2, 0, 0}}, crossing{{1.9f, 0, 0}};
    EXPECT_FALSE(StageBuilderOverlapChecker::CheckOverlap(at, touching));
    EXPECT_TRUE(StageBuilderOverlapChecker::CheckOverlap(at, crossing));
}

TEST(StageAuthoring, SplitsAMeshIntoPartsAsEvenAsTheyGo) {
    Mesh strip;
    strip.name = "Strip";
    for (int i = 0; i < 12; ++i)
        strip.positions.push_back({std::floor(static_cast<float>(i) / 2), 0, static_cast<float>(i % 2)});
    // Each triangle shares two vertices with the next, so parts cut from the strip need copies of
    // the vertices at their seams.
    for (uint32_t i = 0; i < 10; ++i) strip.AppendTriangles(0, {i, i + 1, i + 2});
    const struct {
        int parts;
        std::vector<size_t> triangles;
    } cases[] = {{4, {3, 3, 2, 2}}, {20, std::vector<size_t>(10, 1)}, {0, {}}};
    // Ten triangles in four parts are two each with two left over, and the first parts take those.
    // More parts than triangles gives one part for each triangle, not empty ones.
    for (const auto& c : cases) {
        std::vector<size_t> triangles;
        for (const auto& part : MeshUtils::SplitMesh(&strip, c.parts)) triangles.push_back(part->TriangleCount());
        EXPECT_EQ(triangles, c.triangles) << c.parts;
    }
    EXPECT_EQ(MeshUtils::SplitMesh(&strip, 4)[1]->name, "Strip_1");
    // The second part holds triangles 3 to 5, which use vertices 3 to 7 and no others.
    EXPECT_EQ(MeshUtils::SplitMesh(&strip, 4)[1]->positions.size(), 5u);
}

TEST(StageAuthoring, SpreadsTheSecondCoordinatesOverTheGroundEvenWithNoDepth) {
    Mesh line;
    line.positions = {{2, 0, 5}, {4, 1, 5}, {3, 0, 5}};
    MeshUtils::GenerateUV2ByPositionXZ(line);
    // The x values run from 2 to 4 and map to 0 to 1. All z values are 5, so the depth is 0 and
    // must give 0 instead of a division by it.
    EXPECT_EQ(line.uvs2, (std::vector<Vec2>{{0, 0}, {1, 0}, {0.5f, 0}}));
}

}  // namespace
}  // namespace vantrel
