#include <map>
#include <set>

#include "engine/content/Assets.h"
#include "engine/math/Noise.h"
#include "engine/render/terrain/Terrain.h"
#include "engine/render/terrain/TerrainPatches.h"
#include "engine/scene/Template.h"
#include "tests/engine/render/RenderTest.h"

namespace vantrel {
namespace {

using TerrainTest = RenderTest;

/// Its side is not a power of two, so the last patches hang over the edge.
HeightField Hills() {
    HeightField field;
    field.size = {400, 40, 400};
    field.heights = Grid<float>(101);
    for (int z = 0; z <= 100; ++z) {
        for (int x = 0; x <= 100; ++x) field.heights.At(x, z) = 0.5f + 0.3f * Noise::Fractal(Vec2(x, z) / 30.f, 3);
    }
    return field;
}

TEST(HeightField, SamplesItsTrianglesAndSurvivesItsFile) {
    HeightField original;
    original.size = {10, 4, 10};
    original.heights = Grid<float>(2);
    original.heights.At(1, 1) = 1;
    original.trees.push_back({{1, 2, 3}, 45});
    const std::string bytes = original.Encode();
    const std::shared_ptr<HeightField> field = HeightField::Decode(bytes, "Field");

    EXPECT_EQ(field->trees.at(0).yaw, 45);
    for (const auto& [place, height] :
         {std::pair(Vec2(4, 5), 0.f), {{7.5f, 7.5f}, 2.f}, {{99, 99}, 4.f}, {{-9, 5}, 0.f}}) {
        EXPECT_NEAR(field->HeightAt(place), height, 0.001f) << place.x;
    }
    EXPECT_LT(field->NormalAt({9, 9}).x, 0);
    for (size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_THROW(HeightField::Decode(bytes.substr(0, length), "Cut"), DataError);
    }
}

TEST_F(TerrainTest, CoarsePatchesCoverTheFieldAndNeverRiseAboveIt) {
    const HeightField field = Hills();
    const std::vector<TerrainLayer> layers(1);
    TerrainPatches patches(field, layers);
    camera.GetNode().SetPose({200, 300, 200}, FromEuler(90, 0, 0));

    size_t lastCount = 0;
    for (const float tolerance : {1.f, 0.003f, 0.f}) {
        float area = 0, highest = -1;
        size_t count = 0;
        patches.Select(View::Of(camera), {}, tolerance, [&](const Mesh& mesh, const Bounds&) {
            count += mesh.TriangleCount();
            for (size_t i = 0; i < mesh.parts[0].size(); i += 3) {
                const Vec3 a = mesh.positions[mesh.parts[0][i]], b = mesh.positions[mesh.parts[0][i + 1]],
                           c = mesh.positions[mesh.parts[0][i + 2]];
                const Vec3 middle = (a + b + c) / 3.f;
                area += Cross(b - a, c - a).y / 2;
                highest = std::max(highest, middle.y - field.HeightAt(GroundPlane(middle)));
            }
        });
        EXPECT_NEAR(area, 400 * 400, 1);
        EXPECT_LT(highest, 0.001f);
        EXPECT_GT(count, std::exchange(lastCount, count));
    }
}

TEST_F(TerrainTest, EveryEdgeOfTheGroundIsSharedOrHasASkirt) {
    const HeightField field = Hills();
    const std::vector<TerrainLayer> layers(1);
    TerrainPatches patches(field, layers);
    using Edge = std::pair<std::array<float, 3>, std::array<float, 3>>;
    const auto edgeOf = [](Vec3 a, Vec3 b) {
        std::array<float, 3> from{a.x, a.y, a.z}, to{b.x, b.y, b.z};
        return from < to ? Edge(from, to) : Edge(to, from);
    };

    // From above, and low over the hills, where the detail changes from patch to patch.
    for (const auto& [position, pitch] : {std::pair(Vec3(200, 300, 200), 90.f), {{30, 45, 30}, 12.f}}) {
        camera.GetNode().SetPose(position, FromEuler(pitch, 45, 0));
        std::map<Edge, int> groundEdges;
        std::set<Edge> skirtEdges;
        patches.Select(View::Of(camera), {}, 0.003f, [&](const Mesh& mesh, const Bounds&) {
            for (size_t i = 0; i < mesh.parts[0].size(); i += 3) {
                const Vec3 corners[] = {mesh.positions[mesh.parts[0][i]], mesh.positions[mesh.parts[0][i + 1]],
                                        mesh.positions[mesh.parts[0][i + 2]]};
                const bool isGround = std::abs(Cross(corners[1] - corners[0], corners[2] - corners[0]).y) > 1e-6f;
                for (int side = 0; side < 3; ++side) {
                    const Edge edge = edgeOf(corners[side], corners[(side + 1) % 3]);
                    isGround ? void(++groundEdges[edge]) : void(skirtEdges.insert(edge));
                }
            }
        });
        int open = 0;
        for (const auto& [edge, count] : groundEdges) {
            const bool isRim = (edge.first[0] == edge.second[0] && (edge.first[0] == 0 || edge.first[0] == 400)) ||
                               (edge.first[2] == edge.second[2] && (edge.first[2] == 0 || edge.first[2] == 400));
            open += count == 1 && !isRim && !skirtEdges.contains(edge);
        }
        EXPECT_EQ(open, 0) << pitch;
    }
}

TEST_F(TerrainTest, ShowsItsLayersHolesAndTrees) {
    WriteContent(
        "templates/Tree.yaml",
        "{name: Tree, layer: Tree, scale: 8, MeshRenderer: {mesh: shapes/Box, material: materials/Placeholder.yaml}}");
    Terrain& terrain = Node::Create("Terrain").Add<Terrain>();
    terrain.GetNode().SetPosition({-32, -32, -32});
    terrain.layers = {{"West", RED}, {"East", GREEN}};
    terrain.treeKinds = {Assets::Require<Template>("templates/Tree.yaml")};
    HeightField& field = *(terrain.field = std::make_shared<HeightField>());
    field.size = {64, 10, 64};
    field.heights = Grid<float>(9);
    field.splats.assign(2, Grid<uint8_t>(2));
    field.splats[0].values = {255, 0, 255, 0};
    field.splats[1].values = {0, 255, 0, 255};
    field.holes = Grid<uint8_t>(8);
    field.holes.At(1, 6) = 1;
    field.trees.push_back({{52, 0, 12}});
    camera.GetNode().SetRotation(FromEuler(90, 0, 0));

    const Color west = SeenAt({-24, -32, 0}), east = SeenAt({24, -32, 0});
    EXPECT_GT(west.r, west.g + 0.2f);
    EXPECT_GT(east.g, east.r + 0.2f);
    EXPECT_TRUE(IsColor(SeenAt({-20, -32, 20}), Color::BLACK));
    camera.layers = LayerSet::Of({"Tree"});
    EXPECT_TRUE(IsColor(SeenAt({20, -32, -20}), MAGENTA, 0.05f));
    EXPECT_TRUE(IsColor(SeenAt({24, -32, 0}), Color::BLACK));
}

TEST_F(TerrainTest, AFieldLoadedAgainLooksTheSameAndAChangedOneShowsItsChange) {
    camera.GetNode().SetRotation(FromEuler(90, 0, 0));
    const auto westOf = [&](std::vector<uint8_t> westWeights) {
        Terrain& terrain = Node::Create("Terrain").Add<Terrain>();
        terrain.GetNode().SetPosition({-32, -32, -32});
        terrain.layers = {{"Red", RED}, {"Green", GREEN}};
        HeightField& field = *(terrain.field = std::make_shared<HeightField>());
        field.size = {64, 10, 64};
        field.heights = Grid<float>(9);
        field.splats.assign(2, Grid<uint8_t>(2));
        field.splats[0].values = westWeights;
        for (size_t i = 0; i < westWeights.size(); ++i) field.splats[1].values[i] = 255 - westWeights[i];
        const Color west = SeenAt({-24, -32, 0});
        terrain.GetNode().DestroyNow();
        return west;
    };
    for (const auto& [weights, color] : {std::pair(std::vector<uint8_t>{255, 0, 255, 0}, RED),
                                         {{0, 255, 0, 255}, GREEN},
                                         {{0, 255, 0, 255}, GREEN},
                                         {{255, 0, 255, 0}, RED}}) {
        const Color west = westOf(weights);
        EXPECT_GT(color == RED ? west.r : west.g, (color == RED ? west.g : west.r) + 0.2f) << weights[0];
    }
}

}  // namespace
}  // namespace vantrel
