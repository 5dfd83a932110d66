/*
 * Builds ponds and flat water sheets from scene text and checks the box colliders, escape points,
 * rescued cars and meshes that result. The pond tests go through AddPond, which puts their escape
 * points into the scene and runs one frame before anything is looked up. The sheet tests load a
 * scene of their own and read the mesh after one frame. Where there is terrain, it has to be in
 * place before that frame.
 */
#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/assets/Mesh.h"
#include "engine/render/terrain/HeightField.h"
#include "engine/render/terrain/Terrain.h"
#include "engine/scene/Scenes.h"
#include "game/driving/CarPhysics.h"
#include "game/world/water/WaterMesh.h"
#include "tests/support/RoadTest.h"

namespace vantrel {
namespace {

/// A pond 40 by 30 m whose surface lies 2 m above the proving ground, with a shore to its west and east.
class Water : public RoadTest {
protected:
    // The text goes through fmt, so doubled braces come out as single ones and the lone pair takes
    // escapePoints. Escape points are children of the pond, so their positions count from its
    // corner at (-20, 2, 0).
    void AddPond(std::string_view escapePoints) {
        LoadScene(fmt::format(R"(
nodes:
  - name: Pond
    template: templates/stage/Water.yaml
    position: [-20, 2, 0]
    WaterMesh: {{xSize: 40, zSize: 30}}
    overrides: {{Depth: {{WaterMeshDepth: {{scapePointsRoot: Escape points}}}}}}
    children: [{{name: Escape points, children: {}}}]
)",
                              escapePoints));
        game.RunFrames(1);
    }

    static Ref<WaterMeshDepth> Depth() { return Scenes::Find<WaterMeshDepth>(); }
};

TEST_F(Water, SizesItsBoxesToTheSurface) {
    AddPond("[]");
    const Ref<BoxCollider> deep = Depth()->boxCollider, surface = Scenes::Find<WaterMeshSurface>()->boxCollider;
    EXPECT_TRUE(IsNear(deep->Size(), {40, 1, 30}));
    // Centres are local to a node at the pond's corner, hence half of 40 and half of 30.
    EXPECT_TRUE(IsNear(deep->Center(), {20, -1.3f, 15}));
    EXPECT_TRUE(IsNear(surface->Size(), {40, 1, 30}));
    EXPECT_TRUE(IsNear(surface->Center(), {20, 0, 15}));
}

TEST_F(Water, PicksTheNearestEscapePointAndTheEarlierOfTwoAsNear) {
    AddPond("[{name: A, position: [-10, 0, 0]}, {name: B, position: [50, 0, 0]}, {name: C, position: [-10, 0, 0]}]");
    // A and C share one place, so both "A" cases are ties that the earlier child must win. With
    // the pond's offset, A lies at x = -30 and B at x = 30.
    const struct {
        Vec3 from;
        const char* point;
    } cases[] = {{{-20, 0, 5}, "A"}, {{30, 0, 0}, "B"}, {{-20, 0, -5}, "A"}};
    for (const auto& c : cases) EXPECT_EQ(Depth()->GetNearestScapePoint(c.from)->Name(), c.point);
}

TEST_F(Water, PutsASunkenCarBackOnTheShore) {
    // The -2 cancels the pond's height, which puts West at (-30, 0, 5) and East at (40, 0, 5) in
    // the world. The car at x = 12 is nearer to East. Only West is turned, so the check of the
    // nose also tells the two apart.
    AddPond("[{name: West, position: [-10, -2, 5], rotation: [0, -90, 0]}, {name: East, position: [60, -2, 5]}]");
    CarPhysics& car = AddCar({12, 0, 10});
    game.RunFor(0.5);
    EXPECT_TRUE(IsNear(Flatten(car.GetNode().Position()), {40, 0, 5}, 0.5f));
    EXPECT_GT(Dot(car.GetNode().Forward(), FORWARD), 0.99f);
}

TEST_F(Water, LeavesACarInWaterThatHasNoShore) {
    AddPond("[]");
    CarPhysics& car = AddCar({12, 0, 10});
    game.RunFor(0.5);
    EXPECT_TRUE(IsNear(Flatten(car.GetNode().Position()), {12, 0, 10}, 0.5f));
}

TEST_F(Water, LaysAFlatSheetWhereThereIsNoTerrain) {
    LoadScene(
        "nodes: [{name: Sheet, position: [5, 1, 5], WaterPlane: {numVerticesX: 3, numVerticesZ: 2, width: 4, length: "
        "6}}]");
    game.RunFrames(1);
    const Mesh& mesh = *Scenes::Find<MeshRenderer>()->mesh;
    ASSERT_EQ(mesh.positions.size(), 6u);
    EXPECT_TRUE(IsNear(mesh.positions[0], {-2, 0, -3}));
    EXPECT_TRUE(IsNear(mesh.positions[5], {2, 0, 3}));
    // Two cells of two triangles each take 2 * 2 * 3 = 12 indices.
    EXPECT_EQ(mesh.parts[0].size(), 12u);
}

TEST_F(Water, LaysItsSheetOnTheTerrainUnderItsGridPoints) {
    LoadScene(
        "nodes: [{name: Sheet, position: [4, 0.5, 2], WaterPlane: {numVerticesX: 3, numVerticesZ: 2, width: 8, length: "
        "4}}]");
    // A ground 3 m up that rises by a metre every 8 m towards +x.
    Terrain& terrain = Node::Create("Ground").Add<Terrain>();
    terrain.GetNode().SetPosition({-32, 3, -32});
    HeightField& field = *(terrain.field = std::make_shared<HeightField>());
    field.size = {64, 8, 64};
    field.heights = Grid<float>(2);
    // Heights are shares of size.y: 0 at x = -32 and 1, or 8 m, at x = 32. At x = 4 the ground is
    // 3 + 36 / 8 = 7.5 m high.
    field.heights.At(1, 0) = field.heights.At(1, 1) = 1;
    game.RunFrames(1);

    const Mesh& mesh = *Scenes::Find<WaterPlane>()->Get<MeshRenderer>()->mesh;
    ASSERT_EQ(mesh.positions.size(), 6u);
    // Columns stand at x = 0, 4 and 8 in the world, where the ground is 7, 7.5 and 8 m high.
    const float heights[] = {7, 7.5f, 8};
    // Vertices run along x first, so i % 3 is the column and i < 3 the first row. Column 2 gives 4
    // * 2 - 4 = 4 from the node, which is x = 8 in the world.
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        EXPECT_TRUE(IsNear(mesh.positions[i], {4.f * (i % 3) - 4, heights[i % 3], i < 3 ? -2.f : 2.f}, 0.01f)) << i;
    }
}

}  // namespace
}  // namespace vantrel
