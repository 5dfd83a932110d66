/*
 * Checks how grass blades are packed into small integer offsets, unpacked into matrices and drawn
 * in batches. AddPatch builds a spawner with baked blades, and the tests either convert single
 * blades or count the draws of a rendered picture.
 */
#include "engine/render/Rendering.h"
#include "engine/render/assets/Mesh.h"
#include "game/world/scenery/MobileGrassSpawner.h"
#include "tests/engine/render/RenderTest.h"
#include "tools/playtest/Pictures.h"

namespace vantrel {
namespace {

using GrassInstance = MobileGrassSpawner::GrassInstance;

class Grass : public RenderTest {
protected:
    Grass() { camera.isMain = true; }

    /// Blades in a row, 2 mm apart.
    MobileGrassSpawner& AddPatch(Vec3 position, int blades, float maxCameraDistance = 50) {
        Node& node = Node::Create("Patch");
        node.SetPosition(position);
        // The node sleeps while the spawner is filled in, so that it wakes with its mesh, material
        // and blades in place.
        node.SetActive(false);
        MobileGrassSpawner& spawner = node.Add<MobileGrassSpawner>();
        spawner.grassMesh = Mesh::Load("shapes/Box");
        spawner.grassMaterial = Flat(GREEN);
        spawner.maxCameraDistance = maxCameraDistance;
        MobileGrassSpawner::Blades baked;
        for (int i = 0; i < blades; ++i) baked.instances.push_back({static_cast<int16_t>(i), 0, 0});
        // Hands over the blades in serialized form, as a saved scene would.
        ReadValue(spawner, MapValue({{"bakedInstances", WriteValue(baked)}}));
        node.SetActive(true);
        return spawner;
    }

    static Value MapValue(std::initializer_list<std::pair<std::string_view, Value>> entries) {
        Value map = Value::Map();
        for (const auto& [key, value] : entries) map.Set(key, value);
        return map;
    }

    int DrawsOfAPicture() {
        TakePicture(game);
        return Rendering::LastStatistics().draws;
    }
};

TEST_F(Grass, TurnsAndSizesEachBladeByTheHashOfItsPlace) {
    MobileGrassSpawner& spawner = AddPatch({10, 2, 30}, 0);
    const Mat4 still = spawner.InstanceToMatrix({0, 0, 0});
    EXPECT_TRUE(IsNear(Vec3(still[3]), {10, 2, 30}));
    EXPECT_TRUE(IsNear(Vec3(still[0]), {0.8f, 0, 0})) << "no turn, and the smallest size";

    // The same offsets always give the same blade, offsets count 2 mm each and may be negative.
    const Mat4 blade = spawner.InstanceToMatrix({-500, 250, 1000});
    // Offsets are divided by 500 and added to the patch: -500, 250 and 1000 give -1, 0.5 and 2, so
    // 10, 2, 30 becomes 9, 2.5, 32.
    EXPECT_TRUE(IsNear(Vec3(blade[3]), {9, 2.5f, 32}));
    EXPECT_TRUE(blade == spawner.InstanceToMatrix({-500, 250, 1000}));
    const float size = Length(Vec3(blade[1]));
    EXPECT_TRUE(size >= 0.8f && size <= 1.2f);
    // The blade's up axis has its whole length in y only if the blade is turned about the vertical
    // and not tilted.
    EXPECT_NEAR(Vec3(blade[1]).y, size, 0.0001f) << "it stands upright";
}

TEST_F(Grass, BakesPlacesToTheNearestTwoMillimetresWithHalvesToEven) {
    MobileGrassSpawner& spawner = AddPatch({1, 0, 0}, 0);
    const Mat4 matrix = Compose(Vec3(1, 0, 0) + Vec3(1.5f, 2.5f, -1.5f) / 500.f, AroundAxis(UP, 30), Vec3(2));
    // The patch's own position is taken off first. Then 1.5 and 2.5 both become 2, and -1.5
    // becomes -2; rounding halves away from zero would give 3 for the second. Turn and size are
    // not stored.
    EXPECT_EQ(spawner.MatrixToInstance(matrix), (GrassInstance{2, 2, -2}));
}

TEST_F(Grass, DrawsInBatchesOfAtMost1023WhileTheCameraIsNear) {
    const struct {
        int blades;
        float distance, maxCameraDistance;
        // One blade over 1023 costs a second draw, an empty patch costs none, and a maximum
        // distance of 0 means no limit.
        int draws;
    } cases[] = {{1023, 20, 50, 1}, {1024, 20, 50, 2}, {0, 20, 50, 0}, {10, 51, 50, 0}, {10, 51, 0, 1}};
    for (const auto& c : cases) {
        MobileGrassSpawner& spawner = AddPatch(FORWARD * c.distance, c.blades, c.maxCameraDistance);
        EXPECT_EQ(DrawsOfAPicture(), c.draws) << c.blades << " blades at " << c.distance << " m";
        // Destroyed at once, or its draws would be counted in the next case.
        spawner.GetNode().DestroyNow();
    }
}

}  // namespace
}  // namespace vantrel
