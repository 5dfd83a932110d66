/*
 * Lays out a few props, lets the culling system sort them into a grid of cells, and checks which
 * cells stay on as the game camera moves. The fixture loads the props, then the camera, and runs a
 * frame before the grid is read. Cells are switched once a mission has been announced, so a test
 * announces one and then moves the camera with LookFrom, which also runs the frame in which the
 * cells follow.
 */
#include "engine/scene/Scenes.h"
#include "game/missions/MissionManager.h"
#include "game/world/cameras/GameCamera.h"
#include "game/world/scenery/StageCulling.h"
#include "tests/support/EngineTest.h"
#include "tests/support/IdleMission.h"

namespace vantrel {
namespace {

/// Props in a 4 by 3 grid of cells of 300 m, one near each corner of it, and one that the free roam alone keeps.
class StageCulling : public EngineTest {
protected:
    StageCulling() {
        LoadScene(R"(
nodes:
  - {name: Grid, StageCullingSystem: {}}
  - {name: West, position: [0, 0, 0], StageCullingObject: {}}
  - {name: Middle, position: [450, 3, 450], StageCullingObject: {}}
  - {name: East, position: [1100, 0, 0], StageCullingObject: {}}
  - {name: North, position: [1100, 0, 700], StageCullingObject: {}}
  - {name: Free roam, StagePropDisabler: {}, children: [{name: Stall, position: [2000, 0, 0], StageCullingObject: {}}]}
  - {name: Unmarked, position: [5000, 0, 5000]}
)");
        LoadScene("nodes: [{template: templates/cameras/GameCamera.yaml}]");
        grid = Scenes::Find<StageCullingSystem>();
        game.RunFrames(1);
    }

    void LookFrom(Vec3 position) {
        GameCamera::instance->GetNode().SetPosition(position);
        game.RunFrames(1);
    }

    // A prop in a cell that is switched off is not found by name, so it counts as hidden.
    static bool IsShown(const char* prop) { return !!Scenes::FindNode(prop); }
    size_t GroupedProps() const {
        size_t count = 0;
        for (const Ref<StageCullingContainer>& cell : grid->containers) count += cell->objects.size();
        return count;
    }

    Ref<StageCullingSystem> grid;
    IdleMission mission;
};

TEST_F(StageCulling, CoversThePropsWithAMetreToSpare) {
    // The props span 0 to 1100 in x and 0 to 700 in z. With a metre on each side that is 1102 by
    // 702 m, or 3.67 by 2.34 cells, rounded up to 4 by 3. Stall and Unmarked lie farther out but
    // do not widen the grid.
    EXPECT_FLOAT_EQ(grid->minX, -1);
    EXPECT_FLOAT_EQ(grid->maxX, 1101);
    EXPECT_FLOAT_EQ(grid->minZ, -1);
    EXPECT_FLOAT_EQ(grid->maxZ, 701);
    EXPECT_EQ(grid->countX, 4);
    EXPECT_EQ(grid->countZ, 3);
    ASSERT_EQ(grid->containers.size(), 12u);

    // Cell (i, j) is number i * countZ + j; those without props stay off.
    const auto cellOf = [&](int i, int j) { return grid->containers[i * grid->countZ + j]; };
    EXPECT_EQ(cellOf(1, 1)->GetNode().Name(), "CullingContainer_1_1");
    // This is the centre of the cell: -1 + 1.5 * 300 = 449 on both axes.
    EXPECT_TRUE(IsNear(cellOf(1, 1)->GetNode().Position(), {449, 0, 449}));
    EXPECT_EQ(cellOf(3, 2)->objects.size(), 1u);
    EXPECT_TRUE(cellOf(3, 2)->GetNode().IsActiveSelf());
    EXPECT_FALSE(cellOf(2, 2)->GetNode().IsActiveSelf());
    EXPECT_EQ(GroupedProps(), 4u) << "the stall belongs to the prop disabler";
}

TEST_F(StageCulling, FindsTheCellOfAPlaceWithTheBorderOnThePositiveSide) {
    // Cells start at -1, so 299 is the first place in the second one. The limit is the reach of
    // the cells, 1199 in x, not that of the props, so 1198.5 still has a cell. At -1.5 the
    // quotient is just below zero and has to be rejected, not cut to cell 0.
    const struct {
        Vec2 place;
        std::optional<Int2> cell;
    } cases[] = {
        {{-1, -1}, Int2(0, 0)},     {{298.999f, 0}, Int2(0, 0)}, {{299, 0}, Int2(1, 0)},
        {{1100, 700}, Int2(3, 2)},  {{-1.5f, 0}, std::nullopt},  {{0, 900}, std::nullopt},
        {{1198.5f, 0}, Int2(3, 0)}, {{1199, 1}, std::nullopt},   {{1199, 900}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(grid->GetIndices(c.place), c.cell) << c.place.x << ", " << c.place.y;
}

TEST_F(StageCulling, ShowsOnlyTheCellsAroundTheCameraOnceTheMissionIsSetUp) {
    LookFrom({1100, 0, 650});
    EXPECT_TRUE(IsShown("West")) << "nothing is switched before the mission";

    MissionManager::onMissionInitialized(mission);
    // The camera's cell is shown with its neighbours, as far as the grid goes. From (600, 10) that
    // is cell (2, 0), so columns 1 to 3 and rows 0 to 1: Middle in (1, 1) and East in (3, 0), but
    // not West or North.
    const struct {
        Vec3 camera;
        bool west, middle, east, north;
    } steps[] = {
        {{1100, 20, 650}, false, false, false, true},  // A corner: 2 by 2 cells.
        {{10, 20, 10}, true, true, false, false},     {{600, 20, 10}, false, true, true, false},  // An edge: 3 by 2.
        {{9000, 20, 9000}, false, true, true, false},  // Outside, the last block stays.
        {{800, 20, 450}, false, true, true, true},
    };
    for (const auto& step : steps) {
        LookFrom(step.camera);
        EXPECT_EQ(IsShown("West"), step.west) << step.camera.x;
        EXPECT_EQ(IsShown("Middle"), step.middle) << step.camera.x;
        EXPECT_EQ(IsShown("East"), step.east) << step.camera.x;
        EXPECT_EQ(IsShown("North"), step.north) << step.camera.x;
    }
    EXPECT_TRUE(IsShown("Unmarked"));
}

TEST_F(StageCulling, LeavesEmptyCellsAndLostPropsAlone) {
    // The grid has grouped East already, so switching the cells has to cope with a prop that is
    // gone.
    Scenes::FindNode("East")->DestroyNow();
    MissionManager::onMissionInitialized(mission);
    LookFrom({10, 20, 10});
    LookFrom({1100, 20, 650});
    EXPECT_TRUE(IsShown("North"));

    grid->RemoveInvalidCullingObjects();
    EXPECT_EQ(GroupedProps(), 3u);
}

}  // namespace
}  // namespace vantrel
