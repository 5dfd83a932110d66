/*
 * Checks what the stage summary shows for a chosen stage: its title, then one row of stars for
 * each kind of mission. The fixture loads a small inactive scene, Choose writes a stage and a free
 * roam mission into the content and makes that mission current, and Shown enables the summary and
 * reads its labels back. Choose and any star records have to come before Shown, which rebuilds the
 * display on each call.
 */
#include "engine/content/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "game/economy/stage_summary/UIStageMissionRow.h"
#include "game/economy/stage_summary/UIStageSummary.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/data/MissionDataManager.h"
#include "game/save/missions/SaveMission.h"
#include "game/save/missions/SaveSideMission.h"
#include "tests/support/GameTest.h"

namespace vantrel {
namespace {

class StageSummary : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadCommon();
        // The summary starts inactive so that nothing is filled in before a test has chosen its
        // stage. The title starts as "stale" to reveal a header that is never written.
        LoadScene(R"(nodes:
          - name: Summary
            active: false
            UIStageHeader: {text: Title}
            UIStageMissionsPanel: {missionContainerRoot: Rows, rowPrefab: ui/missions/pause/StageRow.yaml}
            children:
              - {name: Title, Label: {text: stale}}
              - {name: Rows, ColumnLayout: {}})");
    }

    /// Chooses a free roam of a stage written for the test.
    void Choose(std::string_view missions, std::string_view sideMissions) {
        // The stage is written before the mission that refers to it, and the mission is loaded
        // only once both exist.
        WriteContent("catalogues/stages/Test.yaml", fmt::format(R"(type: StageData
stageName: Lakeside
localizedName: stage.lakeside
missions: [{}]
sideMissions: [{}]
)",
                                                                missions, sideMissions));
        WriteContent("catalogues/missions/TestRoam.yaml", R"(type: MissionData
ident: test_roam
stage: catalogues/stages/Test.yaml
config: {missionType: Sandbox}
)");
        MissionDataManager::instance->missionData = Assets::Require<MissionData>("catalogues/missions/TestRoam.yaml");
    }

    /// The header, then each row's name and stars, as the summary shows them once enabled.
    std::vector<std::string> Shown() {
        Node& summary = *Scenes::FindNode("Summary", Inactive::Include);
        // Switching off first makes every call a real enabling, even when an earlier call left the
        // summary active.
        summary.SetActive(false);
        summary.SetActive(true);
        game.RunFrames(2);
        std::vector<std::string> shown = {summary.Get<UIStageHeader>()->text->Text()};
        for (const Ref<Node>& row : summary.Get<UIStageMissionsPanel>()->missionContainerRoot->Children()) {
            const UIStageMissionRow& fields = *row->Get<UIStageMissionRow>();
            shown.push_back(fields.textName->Text() + " " + fields.textStars->Text());
        }
        return shown;
    }
};

TEST_F(StageSummary, ListsEachKindOfTheStageInOrderWithItsStars) {
    // The drag race is listed first, yet the race row is expected first, so rows follow the order
    // of kinds and not of the list.
    Choose(
        "catalogues/missions/lakeside/QuarterMile.yaml, catalogues/missions/lakeside/HarbourSprint.yaml, "
        "catalogues/missions/lakeside/OrchardRun.yaml",
        "catalogues/side_missions/lakeside/FieldJump.yaml, catalogues/side_missions/lakeside/BigJump.yaml, "
        "catalogues/side_missions/lakeside/RunwayJump.yaml");
    const auto missions = SaveMission::Load(PrivateCopy);
    // Only one of the two races has stars. Each mission counts for 3, so the row reads 2 of 6, and
    // the three jumps read 3 of 9.
    missions->GetOrCreateMission("lakeside_harbour_sprint")->stars = 2;
    missions->GetOrCreateMission("lakeside_quarter_mile")->stars = 1;
    missions->Save();
    const auto sideMissions = SaveSideMission::Load(PrivateCopy);
    sideMissions->GetOrCreateSideMission("lakeside_field_jump")->stars = 3;
    sideMissions->Save();

    const std::string white = "<color=#FFFFFFFF>";
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"Lakeside", "Race " + white + "2</color>/6",
                                        "Drag race " + white + "1</color>/3", "Jumps " + white + "3</color>/9"}));
}

TEST_F(StageSummary, ShowsTheNameOfAStageWithoutMissionsAndNothingWithoutAChosenMission) {
    Choose("", "");
    // Empty lists give a title and no rows.
    EXPECT_EQ(Shown(), std::vector<std::string>{"Lakeside"});
    // Without a mission there is no stage to name, so the title must be emptied rather than keep
    // "Lakeside" from the call before.
    MissionDataManager::instance->missionData = nullptr;
    EXPECT_EQ(Shown(), std::vector<std::string>{""});
}

}  // namespace
}  // namespace vantrel
