/*
 * Checks that the car decal sizes have fixed defaults until a GraphicsSettings component starts,
 * and from then on depend on the device's memory.
 */
#include "game/world/graphics/GraphicsSettings.h"
#include "tests/support/EngineTest.h"

namespace vantrel {
namespace {

struct DecalCase {
    int memoryMegabytes, player, others;
};

class DecalSizes : public EngineTest, public testing::WithParamInterface<DecalCase> {
protected:
    DecalSizes() : EngineTest({.device = {.memoryMegabytes = GetParam().memoryMegabytes}}) {}
};

TEST_P(DecalSizes, SuitTheDevicesMemoryOnceTheSettingsHaveStarted) {
    // Read before the scene is loaded, so these are the defaults, whatever memory the device
    // reports.
    EXPECT_EQ(GraphicsSettings::InGameCarPlayerDecalSize(), 2048);
    EXPECT_EQ(GraphicsSettings::InGameCarCPUDecalSize(), 1024);

    LoadScene("nodes: [{name: Settings, GraphicsSettings: {}}]");
    game.RunFrames(1);
    EXPECT_EQ(GraphicsSettings::InGameCarPlayerDecalSize(), GetParam().player);
    EXPECT_EQ(GraphicsSettings::InGameCarCPUDecalSize(), GetParam().others);
}

// The two cases sit on either side of the limit: 3500 MB still counts as small, 3501 MB does not.
// In the larger case only the others' size differs from its default.
INSTANTIATE_TEST_SUITE_P(Memory, DecalSizes, testing::Values(DecalCase{3500, 1024, 256}, DecalCase{3501, 2048, 512}));

}  // namespace
}  // namespace vantrel
