/*
 * Builds a small stage catalogue out of written content files and checks its star totals, unlock
 * lists and lookups. The stars to be won follow from the catalogue alone, while the collected ones
 * are read from the mission and side mission saves by ident. The fixture writes the content before
 * a test first calls StageInventory::instance().
 */
#include "game/missions/data/MissionData.h"
#include "game/save/missions/SaveMission.h"
#include "game/save/missions/SaveSideMission.h"
#include "game/world/side_missions/SideMissionData.h"
#include "game/world/stages/StageInventory.h"
#include "tests/support/EngineTest.h"

namespace vantrel {
namespace {

/// Two stages that share a race, and one with nothing to win.
class StageCatalogue : public EngineTest {
protected:
    StageCatalogue() {
        WriteContent("catalogues/StageInventory.yaml", R"(
type: StageInventory
stages:
  - {type: StageData, stageName: Coast, sandboxMission: Roam.yaml, missions: [Race.yaml, Drag.yaml],
     sideMissions: [Radar.yaml, Jump.yaml]}
  - {type: StageData, stageName: Hills, unlockLevel: 4, missions: [Race.yaml], sideMissions: [Radar.yaml]}
  - {type: StageData, stageName: Coast, isAvailable: false}
  - {type: StageData, stageName: Dunes}
)");
        WriteContent("Roam.yaml", "{type: MissionData, ident: roam, config: {missionType: Sandbox}}");
        WriteContent("Race.yaml", "{type: MissionData, ident: race, config: {missionType: Race}}");
        WriteContent("Drag.yaml", "{type: MissionData, ident: drag, config: {missionType: Drag}}");
        WriteContent("Radar.yaml", "{type: SideMissionData, ident: radar, kind: SpeedRadar}");
        WriteContent("Jump.yaml", "{type: SideMissionData, ident: jump, kind: Jump}");
    }

    // The index counts the stages as the catalogue lists them, the unavailable one included, so
    // Dunes is number 3.
    static const StageData& Stage(int index) { return *StageInventory::instance().stages.at(index); }
};

TEST_F(StageCatalogue, CountsThreeStarsForEachMissionButFreeRoam) {
    // Coast lists two missions and two side missions, so 4 * 3 = 12, with its free roam left out.
    // Hills lists one of each, which makes 6.
    const struct {
        int stage, stars;
    } cases[] = {{0, 12}, {1, 6}, {3, 0}};
    for (const auto& c : cases) EXPECT_EQ(Stage(c.stage).GetStars(), c.stars) << c.stage;
}

TEST_F(StageCatalogue, ReadsTheStarsFromTheSavesAndWritesNothing) {
    // Neither save exists yet, and asking for the stars has to give 0 without creating one.
    EXPECT_EQ(StageInventory::instance().GetStagesCollectedStars(), 0);
    EXPECT_FALSE(ISave::Exists(SaveMission::GROUP, SaveMission::GROUP));
    EXPECT_FALSE(ISave::Exists(SaveSideMission::GROUP, SaveSideMission::GROUP));

    const auto missions = SaveMission::Load(PrivateCopy);
    missions->GetOrCreateMission("race")->stars = 2;
    missions->GetOrCreateMission("drag")->justUnlocked = true;
    missions->Save();
    const auto sideMissions = SaveSideMission::Load(PrivateCopy);
    sideMissions->GetOrCreateSideMission("radar")->stars = 3;
    sideMissions->Save();

    // Race has 2 stars and radar 3, and both stages list the two, so each stage collects 5. Drag
    // is flagged as just unlocked but adds no stars, and jump has no record.
    EXPECT_EQ(Stage(0).GetCollectedStars(), 5);
    EXPECT_EQ(Stage(1).GetCollectedStars(), 5);
    EXPECT_EQ(StageInventory::instance().GetStagesCollectedStars(), 10) << "what two stages list counts twice";
    ASSERT_EQ(Stage(0).GetJustUnlockedMissions().size(), 1u);
    EXPECT_EQ(Stage(0).GetJustUnlockedMissions()[0]->ident, "drag");
    EXPECT_TRUE(Stage(0).GetJustUnlockedSideMissions().empty());
}

TEST_F(StageCatalogue, FindsTheFirstThatFitsExactly) {
    const StageInventory& inventory = StageInventory::instance();
    // The unavailable third stage is also called Coast, and radar is listed by both Coast and
    // Hills; in either case the earlier stage is returned. A name in different letter case or an
    // unknown ident gives null.
    EXPECT_EQ(inventory.GetStageBySceneName("Coast"), inventory.stages[0]);
    EXPECT_EQ(inventory.GetStageBySceneName("coast"), nullptr);
    EXPECT_EQ(inventory.GetStageContainingSideMission("radar"), inventory.stages[0]);
    EXPECT_EQ(inventory.GetStageContainingSideMission("loop"), nullptr);
    EXPECT_EQ(Stage(0).GetMissionWithIdent("roam"), nullptr) << "free roam is not among the missions";
    EXPECT_EQ(Stage(0).GetMissionWithIdent("drag")->ident, "drag");

    ASSERT_EQ(Stage(0).GetMissionsWithType(MissionType::Race).size(), 1u);
    EXPECT_TRUE(Stage(1).GetMissionsWithType(MissionType::Drag).empty());
    ASSERT_EQ(Stage(0).GetSideMissionsWithType(SideMissionType::Jump).size(), 1u);
    EXPECT_EQ(Stage(0).GetSideMissionsWithType(SideMissionType::Jump)[0]->ident, "jump");
}

}  // namespace
}  // namespace vantrel
