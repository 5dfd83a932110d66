/*
 * Checks three components that adjust a scene's content: one writes occlusion into vertex colours,
 * one flips the size of a box collider, and one brings in a scene that another needs. The first is
 * called directly on nodes built in code, while the other two act on inline YAML scenes as these
 * are loaded.
 */
#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/assets/Mesh.h"
#include "engine/scene/Scenes.h"
#include "game/world/scenery/ScenePreparation.h"
#include "tests/support/EngineTest.h"

namespace vantrel {
namespace {

using ScenePreparation = EngineTest;

TEST_F(ScenePreparation, WritesBakedOcclusionIntoTheSharedMesh) {
    // The result is blended from 1 towards the occlusion by a power clamped to 0..1, then cut to a
    // whole byte: 0.5 at power 0.5 gives 0.75, times 255 is 191.25, so 191. Power 2 acts as 1
    // (0.25 gives 63) and -1 acts as 0 (255). Two values for three vertices leave the mesh
    // uncoloured.
    const struct {
        float shadowPower;
        bool transferToAlphaChannel;
        std::vector<float> aoValues;
        float expected;  ///< Of the first vertex's grey, or its alpha; -1 when the mesh keeps no colours.
    } cases[] = {
        {1, false, {0.5f, 1, 1}, 127},   {0.5f, false, {0.5f, 1, 1}, 191}, {2, false, {0.25f, 1, 1}, 63},
        {-1, false, {0.25f, 1, 1}, 255}, {0.5f, true, {0.5f, 1, 1}, 191},  {1, false, {0.5f, 1}, -1},
    };
    for (const auto& c : cases) {
        auto mesh = std::make_shared<Mesh>();
        mesh->positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
        mesh->AppendTriangles(0, {0, 1, 2});
        Node& first = Node::Create("First");
        first.Add<MeshRenderer>().mesh = mesh;
        Node& second = Node::Create("Second");
        second.Add<MeshRenderer>().mesh = mesh;
        MeshAO& occlusion = first.Add<MeshAO>();
        occlusion.shadowPower = c.shadowPower;
        occlusion.transferToAlphaChannel = c.transferToAlphaChannel;
        occlusion.aoValues = c.aoValues;
        occlusion.TransferAO();

        // Read through the second renderer, which shares the mesh, to show that the first node's
        // occlusion changed it in place.
        const std::vector<Color>& colors = second.Get<MeshRenderer>()->mesh->colors;
        if (c.expected < 0) {
            EXPECT_TRUE(colors.empty());
        } else {
            ASSERT_EQ(colors.size(), 3u);
            const Color& color = colors[0];
            const float shown = c.transferToAlphaChannel ? color.a : color.r;
            const float other = c.transferToAlphaChannel ? color.r : color.a;
            EXPECT_NEAR(shown * 255, c.expected, 0.01f) << c.shadowPower;
            EXPECT_FLOAT_EQ(other, 1);
        }
        first.DestroyNow();
        second.DestroyNow();
    }
}

TEST_F(ScenePreparation, MirrorsTheBoxOfAMirroredNode) {
    LoadScene(R"(
nodes:
  - name: Crate
    scale: [-1, 1, -2]
    BoxCollider: {size: [2, 3, 4]}
    NegativeBoxColliderFix: {coll: .}
)");
    // Just the signs of the scale are taken over: z goes from 4 to -4, not to -8.
    EXPECT_TRUE(IsNear(Scenes::Find<BoxCollider>()->Size(), {-2, 3, -4}));
}

TEST_F(ScenePreparation, LoadsAMissingSceneOnce) {
    LoadScene("nodes: [{SceneDependencyRuntimeLoader: {requiredSceneName: Empty}}]");
    LoadScene("nodes: [{SceneDependencyRuntimeLoader: {requiredSceneName: Empty}}]");
    LoadScene("nodes: [{SceneDependencyRuntimeLoader: {requiredSceneName: Test3}}]");
    const auto named = [](std::string_view name) {
        return std::ranges::count_if(Scenes::Loaded(), [&](const Scene* scene) { return scene->Name() == name; });
    };
    // The second request for Empty has to find the scene that the first one loaded. Names are
    // compared exactly, so "empty" counts as a different scene.
    EXPECT_EQ(named("Empty"), 1);
    EXPECT_EQ(named("Test3"), 1);
    EXPECT_TRUE(SceneDependencyRuntimeLoader::IsSceneLoaded("Empty"));
    EXPECT_FALSE(SceneDependencyRuntimeLoader::IsSceneLoaded("empty"));
}

}  // namespace
}  // namespace vantrel
