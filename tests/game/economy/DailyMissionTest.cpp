/*
 * Follows a day's set of missions from handing out to payment: when it is replaced, how it is
 * drawn, how progress is counted and shown, and what a claim pays. The saved record is where
 * everything meets: SaveSet writes a set, the manager, the panel and the mission kinds work on it,
 * and the tests read it back. The DailyMissions fixtures start the clock at a chosen time, so the
 * outcome does not hang on the hour of the run. Events such as onScore and onCarJump are published
 * directly in place of driving.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/ImageBox.h"
#include "engine/ui/Label.h"
#include "game/common/widgets/Indicators.h"
#include "game/driving/skills/CarSkillScore.h"
#include "game/driving/skills/kinds/AirSkills.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/economy/daily_missions/DailyMissionHolders.h"
#include "game/economy/daily_missions/DailyMissionKinds.h"
#include "game/economy/daily_missions/DailyMissionManager.h"
#include "game/economy/daily_missions/UIDailyMissionPanel.h"
#include "game/garage/Garage.h"
#include "game/garage/tuning/GarageTuneButtonInfo.h"
#include "game/services/ads/AdManager.h"
#include "tests/game/driving/skills/SkillGround.h"
#include "tests/support/GameTest.h"

namespace vantrel {
namespace {

// Every time falls on the same day; a test that needs the next day adds a Duration.
DateTime At(int hour, int minute = 0, int second = 0) {
    return DateTime::From({2026, 6, 15, hour, minute, second});
}

/// The game's own content, on a clock that starts at a chosen local time.
class DailyMissions : public GameTest {
protected:
    // At noon, the end that SaveSet puts five hours ahead falls at 17:00 on the same day.
    explicit DailyMissions(DateTime start = At(12)) : GameTest({.startTime = start}) {}

    // Keeps the order of the saved set. The tests rely on it: dm_complete_all stands at index 0
    // and the other missions follow.
    static std::vector<std::string> Idents() {
        std::vector<std::string> idents;
        for (const auto& entry : SaveDailyMission::Load(ReadOnly)->GetCurrentDailyMissions())
            idents.push_back(entry->config->ident);
        return idents;
    }

    /// Today's set as given, each entry with its completion, and the next refresh a few hours away.
    static void SaveSet(const std::vector<std::pair<DailyMissionConfig, bool>>& entries) {
        // Replaces the whole set, so nothing of an earlier one remains. The entries are made in
        // the order given, which is also the order of the rows in the panel.
        const auto record = SaveDailyMission::Load(PrivateCopy);
        record->ClearDailyMissions();
        for (const auto& [config, completed] : entries) {
            // Looked up by ident, so each ident may stand in a set only once.
            const auto entry = record->GetOrCreateDailyMission(config.ident);
            entry->config = config;
            entry->completed = completed;
        }
        // An end that lies ahead keeps the manager from replacing the set when it loads.
        record->refreshMissionsTargetTime = (Time::LocalNow() + Duration::FromHours(5)).ticks;
        record->nextPackIndex = 3;
        record->Save();
    }

    // Targets are text, as in the save, even where they are numbers.
    static DailyMissionConfig Config(std::string ident, int reward, std::vector<std::string> targets = {}) {
        DailyMissionConfig config{.ident = std::move(ident), .targets = std::move(targets)};
        config.reward.quantity = reward;
        return config;
    }

    // Call this after the set is saved, since the rows are made from it during the two frames. A
    // mission that the catalogue lacks gets no row, so row and entry share an index only while all
    // missions are known.
    std::vector<Ref<UIDailyMissionRow>> OpenPanel() {
        LoadScene(R"(nodes:
          - Canvas: {}
            children:
              - {name: Button, Widget: {}, UIDailyMissionBadgeIcon: {badgeIcon: Button/Badge},
                 children: [{name: Badge, template: ui/theme/Badge.yaml, UIBadgeIcon: {root: Disc, text: Disc/Count}}]}
              - {name: Time, Widget: {}, Label: {}}
              - {name: List, Widget: {},
                 UIDailyMissionPanel: {rowPrefab: ui/goals/DailyMissionRow.yaml, rowContainer: ., refreshRemainingTimeText: Time}})");
        game.RunFrames(2);
        return Scenes::FindNode("List")->AllInChildren<UIDailyMissionRow>();
    }

    // Needs the scene from OpenPanel, where the node Button carries the badge.
    static int Badge() {
        return Scenes::FindNode("Button")->Get<UIDailyMissionBadgeIcon>()->badgeIcon->numNotifications;
    }
};

// The moment of the first start, and the moment at which the set handed out then has to be
// replaced.
struct RefreshTime {
    DateTime now, next;
};

class DailyMissionRefreshTimes : public DailyMissions, public testing::WithParamInterface<RefreshTime> {
protected:
    // The clock is set as the game is built, so the parameter has to go through the constructor
    // and cannot wait for the test body.
    DailyMissionRefreshTimes() : DailyMissions(GetParam().now) {}
};

TEST_P(DailyMissionRefreshTimes, AFirstStartHandsOutTheFirstPackUntilTheNextTwoOClock) {
    LoadCommon();
    const auto record = SaveDailyMission::Load(ReadOnly);
    EXPECT_EQ(record->refreshMissionsTargetTime, GetParam().next.ticks);
    // Names the pack for the next refresh, as pack 0 has just been handed out.
    EXPECT_EQ(record->nextPackIndex, 1);
    EXPECT_EQ(Idents(), (std::vector<std::string>{"dm_complete_all", "dm_reach_speed", "dm_coins", "dm_finish_race"}));
    EXPECT_EQ(record->GetDailyMission("dm_complete_all")->config->reward.quantity, 3000);
}

// At 01:30 the refresh is half an hour away on the same day. At 02:00 sharp it is a full day away
// and not due at once. A second before midnight it falls on the next day, two hours later.
INSTANTIATE_TEST_SUITE_P(, DailyMissionRefreshTimes,
                         testing::Values(RefreshTime{At(1, 30), At(2)},
                                         RefreshTime{At(2), At(2) + Duration::FromDays(1)},
                                         RefreshTime{At(23, 59, 59), At(2) + Duration::FromDays(1)}));

TEST_F(DailyMissions, ThePacksComeInOrderAndThenEverySetIsDrawnAtRandom) {
    LoadCommon();
    const DailyMissionInventory& catalogue = DailyMissionInventory::instance();
    // Starts at 1 because LoadCommon has already used pack 0.
    for (size_t pack = 1; pack < catalogue.initialPacks.size(); ++pack) {
        DailyMissionManager::instance->ForceRefreshMissions();
        // Index 0 holds dm_complete_all, so the pack's first own mission stands at 1.
        EXPECT_EQ(Idents()[1], catalogue.initialPacks[pack].config1.ident);
    }
    // One random set could fit the rules by luck, so twenty are drawn.
    for (int set = 0; set < 20; ++set) {
        DailyMissionManager::instance->ForceRefreshMissions();
        const auto entries = SaveDailyMission::Load(ReadOnly)->GetCurrentDailyMissions();
        ASSERT_EQ(entries.size(), 4u);
        EXPECT_EQ(entries[0]->config->ident, "dm_complete_all");
        for (size_t i = 1; i < 4; ++i) {
            const auto data = catalogue.GetDailyMission(entries[i]->config->ident);
            ASSERT_TRUE(data);
            EXPECT_TRUE(data->isRandomizable) << data->ident;
            // Each parameter of the mission needs a drawn target, or its description could not be
            // filled in.
            EXPECT_EQ(entries[i]->config->targets.size(), data->targetParams.size());
            EXPECT_THAT(entries[i]->config->reward.quantity, testing::AnyOf(1000, 1500, 2000));
        }
    }
    // The index goes on counting when the packs are used up. The first start and the loop over the
    // packs bring it to their number, and the random sets add 20.
    EXPECT_EQ(SaveDailyMission::Load(ReadOnly)->nextPackIndex, static_cast<int>(catalogue.initialPacks.size()) + 20);
}

TEST_F(DailyMissions, ARandomTargetIsAWholeStepFromTheLowEndAndNeverTheHighOne) {
    using RandomValue = DailyMissionData::Param::RandomValue;
    const auto Draws = [](RandomValue range) {
        std::set<float> seen;
        // With so few possible values, 200 draws practically always find them all; the set drops
        // the repeats.
        for (int i = 0; i < 200; ++i) seen.insert(range.GetRandomValue());
        return seen;
    };
    // From 5 in steps of 5 come 5, 10 and 15. The next would be 20, the high end, which is left
    // out.
    EXPECT_EQ(Draws({5, 20, 5}), (std::set<float>{5, 10, 15}));
    // One step from 3 already goes past 3.5, so only the low end is left.
    EXPECT_EQ(Draws({3, 3.5f, 1}), (std::set<float>{3}));
    // The greatest value drawn from a range left at its defaults.
    EXPECT_EQ(*Draws({}).rbegin(), 99);

    // Whole things are written whole, halves to the even neighbour; distances keep their fraction.
    DailyMissionData data;
    data.ident = "test";
    // From 2.5 a step of 1 goes past 3, so 2.5 is the one possible draw and the result is not left
    // to chance. As an integer or as seconds it is written "2", as kilometres "2.5".
    for (const auto type : {TargetParamType::Integer, TargetParamType::Kilometers, TargetParamType::Seconds})
        data.targetParams.push_back({.type = type, .randomValue = {2.5f, 3, 1}});
    EXPECT_EQ(DailyMissionManager::CreateRandomConfig(data).targets, (std::vector<std::string>{"2", "2.5", "2"}));
}

struct ClockMove {
    double daysToTheEnd;  ///< Of the saved set, on the device's clock as the game starts.
    // Whether the saved set is still there after loading.
    bool isKept;
};

class DailyMissionClock : public DailyMissions, public testing::WithParamInterface<ClockMove> {};

TEST_P(DailyMissionClock, ASetStaysWhileTheClockIsBehindItsEndAndGoesOnceThatIsPast) {
    SaveSet({{Config("dm_complete_all", 3000), false}, {Config("dm_win_race", 1000), true}});
    // SaveSet has put the end five hours ahead, so the record is loaded once more to move it. It
    // is saved before LoadCommon, which decides whether the set stays.
    const auto record = SaveDailyMission::Load(PrivateCopy);
    record->refreshMissionsTargetTime = (Time::LocalNow() + Duration::FromDays(GetParam().daysToTheEnd)).ticks;
    record->Save();
    LoadCommon();
    // The saved set is recognised by its second mission, since dm_complete_all would stand first
    // in a new set too.
    EXPECT_EQ(Idents()[1] == "dm_win_race", GetParam().isKept);
    // A set runs until the next 02:00 at most, so an end 2.5 days away means that the clock has
    // gone back. That is logged, but the player keeps the set.
    EXPECT_EQ(game.HasLogged("h before the set was handed out"), GetParam().daysToTheEnd > 2);
    // The new set has to end in the future, or it would be due for replacement straight away.
    if (!GetParam().isKept) EXPECT_GT(DailyMissionManager::instance->GetRemainingTimeForRefreshMissions().ticks, 0);
}

// Put back two days after the set was handed out; as usual; moved a day on.
INSTANTIATE_TEST_SUITE_P(, DailyMissionClock,
                         testing::Values(ClockMove{2.5, true}, ClockMove{0.5, true}, ClockMove{-1, false}));

TEST_F(DailyMissions, TheDescriptionTellsWhatIsLeftUntilTheMissionIsCompleted) {
    LoadCommon();
    const DailyMissionInventory& catalogue = DailyMissionInventory::instance();
    const auto coins = catalogue.GetDailyMission("dm_coins");
    // This entry is never saved; the text is made from the entry passed in, not from the record.
    SaveDailyMission::Progress entry{.config = Config("dm_coins", 1000, {"12"})};
    // As long as no progress has been set, nothing about a remainder is added.
    EXPECT_EQ(coins->GetLocalizedDescription(entry), "Pick up 12 coins");
    entry.SetProgress(4);
    // 12 wanted and 4 picked up leave 8.
    EXPECT_EQ(coins->GetLocalizedDescription(entry), "Pick up 12 coins" + TargetText::FormatLeftValue("8"));
    entry.completed = true;
    // Completion counts for more than the progress, which still says 4 here.
    EXPECT_EQ(coins->GetLocalizedDescription(entry), "Pick up 12 coins");

    // A set that does not fit the kind shows the plain text; a target that is not a number counts as 0.
    entry = {.config = Config("dm_coins", 1000, {"12", "3"})};
    EXPECT_EQ(coins->GetLocalizedDescription(entry), "Pick up {0} coins");
    entry = {.config = Config("dm_coins", 1000, {"many"})};
    EXPECT_EQ(coins->GetLocalizedDescription(entry), "Pick up 0 coins");
}

TEST_F(DailyMissions, ProgressIsWrittenAndReadTheSameWayInEveryLanguage) {
    LoadCommon();
    // Spanish writes a decimal comma, but the save has to keep the point, or progress written in
    // one language could not be read in another.
    Play("language es");
    SaveDailyMission::Progress entry;
    entry.SetProgress(1234.5f);
    EXPECT_EQ(entry.progress, "1234.5");
    DailyMissionData data;
    data.targetParams = {{.type = TargetParamType::Kilometers, .randomValue = {1.5f, 2, 1}}};
    // A step of 1 from 1.5 goes past 2, so 1.5 is the only possible draw.
    EXPECT_EQ(DailyMissionManager::CreateRandomConfig(data).targets, std::vector<std::string>{"1.5"});

    Play("language en");
    float read = 0;
    EXPECT_TRUE(entry.GetProgress(read));
    EXPECT_EQ(read, 1234.5f);
    // What the region would have written is not taken for another number.
    entry.progress = "1.234,5";
    // The whole text has to be a number. Reading up to the comma would give 1.234 and pass a wrong
    // value on.
    EXPECT_FALSE(entry.GetProgress(read));
}

TEST_F(DailyMissions, AClaimPaysOnceAndOnlyForACompletedMissionOfTodaysSet) {
    LoadCommon();
    SaveSet({{Config("dm_complete_all", 3000), false},
             {Config("dm_drift", 1000, {"45"}), true},
             {Config("dm_coins", 1500, {"5"}), false},
             {Config("dm_win_race", 2000), true}});
    const auto rows = OpenPanel();
    ASSERT_EQ(rows.size(), 4u);
    // Two of the four are completed and not yet claimed: dm_drift and dm_win_race.
    EXPECT_EQ(Badge(), 2);
    EXPECT_TRUE(rows[1]->rootCompleted->IsActive());
    EXPECT_TRUE(rows[2]->rootUncompleted->IsActive());

    // This mission is not completed, so pressing its button must leave the coins at 0.
    rows[2]->OnRewardButtonPressed();
    EXPECT_EQ(CurrencyManager::GetSoftCoins().quantity, 0);
    // The first press pays 1000. The second finds the reward taken, pays nothing and leaves the
    // message checked below.
    for (int i = 0; i < 2; ++i) rows[1]->OnRewardButtonPressed();
    EXPECT_EQ(CurrencyManager::GetSoftCoins().quantity, 1000);
    EXPECT_TRUE(rows[1]->rootRewarded->IsActive());
    EXPECT_TRUE(game.HasLogged("Daily mission 'dm_drift' is not waiting for a claim: nothing is paid"));
    EXPECT_EQ(Badge(), 1);
    EXPECT_TRUE(SaveDailyMission::Load(ReadOnly)->GetDailyMission("dm_drift")->rewarded);

    // The video of a claim that was taken pays nothing; another row's video pays its own row only.
    AdManager::onVideoRewardClosed("dm_drift", true);
    AdManager::onVideoRewardClosed("dm_win_race", false);
    EXPECT_EQ(CurrencyManager::GetSoftCoins().quantity, 1000);
    AdManager::onVideoRewardClosed("dm_win_race", true);
    // The 1000 from the button and three times the 2000 of dm_win_race, which the video
    // multiplies.
    EXPECT_EQ(CurrencyManager::GetSoftCoins().quantity, 7000);
    EXPECT_TRUE(rows[3]->rootRewarded->IsActive());
}

TEST_F(DailyMissions, AVideoThatEndsAfterANewSetPaysNothingForIt) {
    LoadCommon();
    SaveSet({{Config("dm_complete_all", 3000), false}, {Config("dm_win_race", 1000), true}});
    // The panel is opened on the first set, in which dm_win_race is ready to be claimed.
    const auto rows = OpenPanel();
    ASSERT_EQ(rows.size(), 2u);

    // 02:00 came while the video played, and the new set holds the same mission, not yet done.
    SaveSet({{Config("dm_complete_all", 3000), false}, {Config("dm_win_race", 2000), false}});
    AdManager::onVideoRewardClosed("dm_win_race", true);
    EXPECT_EQ(CurrencyManager::GetSoftCoins().quantity, 0);
    const auto entry = SaveDailyMission::Load(ReadOnly)->GetDailyMission("dm_win_race");
    // Nothing of the old set may pass to the new entry: marked as rewarded, the mission could no
    // longer be claimed that day.
    EXPECT_FALSE(entry->rewarded);
    EXPECT_FALSE(entry->completed);
}

TEST_F(DailyMissions, AMissionThatTheCatalogueLacksGetsNoRow) {
    LoadCommon();
    // The unknown mission is marked as completed, so a row for it would offer a claim.
    SaveSet({{Config("dm_complete_all", 3000), false}, {Config("dm_teleport", 1000), true}});
    const auto rows = OpenPanel();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->GetNode().Name(), "dm_complete_all");
    EXPECT_TRUE(game.HasLogged("Daily mission 'dm_teleport' is not in the catalogue"));
}

TEST_F(DailyMissions, TheLastOfTheThreeCompletesTheFourthAtOnce) {
    LoadCommon();
    SaveSet({{Config("dm_complete_all", 3000), false},
             {Config("dm_near_misses", 1000, {"2"}), false},
             {Config("dm_drift", 1000, {"45"}), true},
             {Config("dm_win_race", 2000), true}});
    // The scene holds only the kind that counts near misses, the one mission of the three still
    // open.
    LoadScene(R"(nodes:
      - DailyMissionEnablerOnRefresh: {}
        children: [{name: Misses, DailyMissionAccumNearMissTraffic: {data: catalogues/daily_missions/NearMisses.yaml}}])");
    game.RunFrames(1);
    std::vector<std::string> completed;
    const Subscription heard = IDailyMission::onDailyMissionCompleted.Subscribe(
        [&](IDailyMission& kind) { completed.push_back(kind.data->ident); });
    // The target is 2, so the second event completes the mission.
    for (int i = 0; i < 2; ++i) CarSkillScore::onScore({.type = CarSkillType::NearMiss});
    game.RunFrames(1);
    // The order is part of the check: dm_complete_all can follow only when the last of the others
    // is done.
    EXPECT_EQ(completed, (std::vector<std::string>{"dm_near_misses", "dm_complete_all"}));
    EXPECT_TRUE(SaveDailyMission::Load(ReadOnly)->GetDailyMission("dm_complete_all")->completed);
    EXPECT_EQ(SaveDailyMission::Load(ReadOnly)->GetDailyMission("dm_near_misses")->progress, "2");
}

TEST_F(DailyMissions, AnUpgradeFittedInTheGarageCountsOutsideARace) {
    // Saved before LoadCommon, so that the set is in place when the manager starts. No race scene
    // is loaded in this test.
    SaveSet({{Config("dm_complete_all", 3000), false}, {Config("dm_upgrade", 1000), false}});
    LoadCommon();
    Garage::onTuneUpgradeInstalled("corvane", GarageTuneButtonInfo{});
    game.RunFrames(1);
    EXPECT_TRUE(SaveDailyMission::Load(ReadOnly)->GetDailyMission("dm_upgrade")->completed);
    // The set has just one other mission, so completing that one is enough: what counts is the set
    // as it stands, not a fixed number of three.
    EXPECT_TRUE(SaveDailyMission::Load(ReadOnly)->GetDailyMission("dm_complete_all")->completed);
}

TEST_F(DailyMissions, AKindThatRunsIntoANewSetCountsForItFromNothing) {
    LoadCommon();
    SaveSet({{Config("dm_complete_all", 3000), false}, {Config("dm_near_misses", 1000, {"5"}), false}});
    LoadScene(R"(nodes:
      - DailyMissionEnablerOnRefresh: {}
        children: [{name: Misses, DailyMissionAccumNearMissTraffic: {data: catalogues/daily_missions/NearMisses.yaml}}])");
    game.RunFrames(1);
    // One short of the target of 5, so a single further near miss would complete the mission if
    // the count were carried over.
    for (int i = 0; i < 4; ++i) CarSkillScore::onScore({.type = CarSkillType::NearMiss});

    auto& catalogue = const_cast<DailyMissionInventory&>(DailyMissionInventory::instance());
    // The test pack settles what the refresh hands out, so that the new set surely holds the same
    // mission with the same target.
    catalogue.enableTestEditorPack = true;
    catalogue.testEditorPack = {Config("dm_near_misses", 1000, {"5"}), Config("dm_drift", 1000, {"45"}),
                                Config("dm_win_race", 1000)};
    DailyMissionManager::instance->ForceRefreshMissions();
    // The fifth near miss overall but the first for the new set. A kind that kept its own total
    // would now write 5 and complete the mission.
    CarSkillScore::onScore({.type = CarSkillType::NearMiss});
    const auto entry = SaveDailyMission::Load(ReadOnly)->GetDailyMission("dm_near_misses");
    EXPECT_FALSE(entry->completed);
    EXPECT_EQ(entry->progress, "1");
}

TEST_F(DailyMissions, TheInRacePopUpShowsOneMissionAtATimeFilledToItsShare) {
    LoadCommon();
    SaveSet({{Config("dm_complete_all", 3000), false},
             {Config("dm_drift", 1000, {"45"}), true},
             {Config("dm_coins", 1000, {"10"}), false}});
    LoadScene("nodes: [{template: ui/roam/PayOuts.yaml}]");
    LoadScene(R"(nodes:
      - DailyMissionEnablerOnRefresh: {}
        children:
          - {name: Drift, DailyMissionDrift: {data: catalogues/daily_missions/Drift.yaml, enabled: false}}
          - {name: Coins, DailyMissionAccumCurrencyRewards: {data: catalogues/daily_missions/Coins.yaml}})");
    game.RunFrames(1);
    const auto panel = Scenes::Find<UIDailyMissionProgressPanel>();
    // The drift kind is disabled in the scene, so the search has to include inactive ones. It
    // serves only as the sender of the event below.
    IDailyMission& drift = *Scenes::Find<DailyMissionDrift>(Inactive::Include);
    IDailyMission& coins = *Scenes::Find<DailyMissionAccumCurrencyRewards>();
    // Both events come in the same frame. The completed drift is shown first, with its check mark,
    // and the progress of the coins has to queue behind it.
    IDailyMission::onDailyMissionCompleted(drift);
    IDailyMission::onDailyMissionProgressed(coins, 0.5f);
    game.RunFrames(1);
    EXPECT_TRUE(panel->root->IsActive());
    EXPECT_TRUE(panel->check->IsActive());
    EXPECT_EQ(panel->textDescription->Text(), "Drift " + TargetText::FormatDistance(45) + " in one slide");

    // The second waits for the first to hide itself, then fills to its share of the mission.
    game.RunFor(3);
    EXPECT_TRUE(panel->check->IsActive());
    // Waits for the pop-up to hide, however long it takes within 5 s, so the test does not depend
    // on the exact time on screen.
    ASSERT_TRUE(game.RunUntil([&] { return !panel->root->IsActive(); }, 5));
    // Leaves time for the second mission to appear and for its bar to finish filling before the
    // share is read.
    game.RunFor(1.5);
    EXPECT_TRUE(panel->root->IsActive());
    EXPECT_FALSE(panel->check->IsActive());
    EXPECT_FLOAT_EQ(panel->progressImage->fillAmount, 0.5f);
    EXPECT_EQ(panel->textProgress->Text(), "50%");
}

// Takes the fixture with a car, as the jump handler sits among the nodes of the car.
class DailyMissionsOnTheCar : public SkillGround {};

TEST_F(DailyMissionsOnTheCar, AJumpCountsWithinItsRangeBothEndsIncluded) {
    // Writes the mission back as open. A completion stays in the save, so without this the 40.1 m
    // case would still find the one left by 40 m.
    const auto Reset = [] {
        const auto record = SaveDailyMission::Load(PrivateCopy);
        record->ClearDailyMissions();
        record->GetOrCreateDailyMission("dm_jump_between")->config =
            DailyMissionConfig{.ident = "dm_jump_between", .targets = {"20", "40"}};
        record->Save();
    };
    // A set has to be saved before Begin, so that the car's handler finds the mission when the car
    // is made.
    Reset();
    Begin();
    const Ref<CarDailyMissionHandler> handler = car->GetNode().InChildren<CarDailyMissionHandler>();
    ASSERT_TRUE(handler);
    for (const auto& [metres, completes] : {std::pair{19.9f, false}, {20.f, true}, {40.f, true}, {40.1f, false}}) {
        Reset();
        // Makes the handler take up the record just written; otherwise it would go on with the
        // mission of the case before.
        handler->RefreshMissions();
        game.RunFrames(1);
        CarSkillAir::onCarJump(*car, metres);
        // Read straight after the event with no frame in between, so the completion has to be
        // saved within the call.
        EXPECT_EQ(SaveDailyMission::Load(ReadOnly)->GetDailyMission("dm_jump_between")->completed, completes) << metres;
    }
    // A rival's jump is not the player's.
    Reset();
    handler->RefreshMissions();
    game.RunFrames(1);
    // 30 m lies well inside the range of 20 to 40, so only the car that jumped can be the reason
    // why nothing is completed.
    CarSkillAir::onCarJump(AddRival(Ahead(6, 20), 0), 30);
    EXPECT_FALSE(SaveDailyMission::Load(ReadOnly)->GetDailyMission("dm_jump_between")->completed);
}

}  // namespace
}  // namespace vantrel
