/*
 * Checks how a result finds its reward tier, when a mission unlocks, how racers are ordered, and
 * what a finished run pays and saves. The MissionTiers tests work on MissionData values built in
 * memory. The MissionRewards tests put a manager, a canned mission and a car behind the static
 * instances; Finish() then writes a result and runs the reward code on it. What that code did is
 * read back from the currency, the save and MissionReward::lastMissionReward, so finishes within
 * one test build on each other.
 */
#include "engine/content/Assets.h"
#include "engine/scene/Scenes.h"
#include "game/car/catalogue/config/CarConfig.h"
#include "game/driving/CarPhysics.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/data/MissionDataManager.h"
#include "game/missions/data/MissionInventory.h"
#include "game/save/economy/SavePlayerLevel.h"
#include "game/save/missions/SaveMission.h"
#include "tests/support/GameTest.h"
#include "tests/support/IdleMission.h"
#include "tools/playtest/ShowCar.h"
#include "tools/playtest/driving/ProvingGround.h"

namespace vantrel {
namespace {

MissionData WithTiers(std::vector<MissionReward> tiers) {
    MissionData data;
    data.ident = "test";
    data.rewards = std::move(tiers);
    return data;
}

/// The index of a tier in the list, or -1 for none.
int IndexOf(const MissionData& data, const MissionReward* tier) {
    // Pointer subtraction gives the index, which holds only while the tier points into this very
    // list. A tier taken from a copy of the data, or kept after the list was reassigned, must not
    // be passed in.
    return tier ? static_cast<int>(tier - data.rewards.data()) : -1;
}

using MissionTiers = EngineTest;

TEST_F(MissionTiers, ATimeReachesTheTightestLimitItMeetsOrElseTheTierWithoutOne) {
    // A time of 0 marks the tier without a limit. Of these, 75 misses the limit of 60 but meets 90
    // and gets index 1, while 120 misses both and falls to index 2. The second 60 at index 3
    // checks that the earlier of two equal limits wins.
    const MissionData data = WithTiers({{.time = 60}, {.time = 90}, {.time = 0}, {.time = 60}});
    const MissionData noFallback = WithTiers({{.time = 60}, {.time = 90}});
    const struct {
        const MissionData& data;
        float time;
        int tier;
    } cases[] = {
        {data, 45, 0}, {data, 60, 0}, {data, 75, 1}, {data, 120, 2}, {noFallback, 120, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(IndexOf(c.data, c.data.GetRewardWithTime(c.time)), c.tier) << c.time;
}

TEST_F(MissionTiers, AScoreReachesTheHighestTierItMeets) {
    // The limits are inclusive: 999 stays on index 0 and 1000 reaches index 1. The repeated 1000
    // at index 3 must not displace the one at index 1, though it stands after the 5000 tier.
    const MissionData data = WithTiers({{.score = 0}, {.score = 1000}, {.score = 5000}, {.score = 1000}});
    for (const auto [score, tier] : {std::pair{999, 0}, {1000, 1}, {4999, 1}, {10000, 2}})
        EXPECT_EQ(IndexOf(data, data.GetRewardWithScore(score)), tier) << score;
    // With no tier at 0 a low score reaches nothing, so callers have to expect null.
    EXPECT_EQ(WithTiers({{.score = 100}}).GetRewardWithScore(50), nullptr);
}

TEST_F(MissionTiers, PositionsAndStarsFindTheFirstTierThatMatches) {
    // Both tiers carry three stars, so the lookup by stars has two matches and must settle on
    // index 0.
    const MissionData data = WithTiers({{.position = 1, .stars = 3}, {.position = 2, .stars = 3}});
    EXPECT_EQ(IndexOf(data, data.GetRewardWithPosition(2)), 1);
    EXPECT_EQ(IndexOf(data, data.GetRewardWithNumStars(3)), 0);
    EXPECT_EQ(data.GetRewardWithPosition(3), nullptr);
}

TEST_F(MissionTiers, AMissionOpensOnceTheOneBeforeHasAnyProgress) {
    const auto before = std::make_shared<MissionData>(WithTiers({}));
    before->ident = "before";
    MissionData after = WithTiers({});
    after.missionRequiredToUnlock = before;
    // A mission that requires no other is open from the start, whatever the save holds.
    EXPECT_TRUE(before->IsUnlocked());
    EXPECT_FALSE(after.IsUnlocked());

    const auto save = SaveMission::Load(PrivateCopy);
    // Fourth place is enough: the record has no star, yet it counts as progress and opens the
    // mission that depends on it. The change is written with Save() before the question is asked
    // again.
    save->GetOrCreateMission("before")->position = 4;
    save->Save();
    EXPECT_TRUE(after.IsUnlocked());
}

TEST_F(MissionTiers, TheSetUpAnswersForWhatItHolds) {
    MissionConfig config;
    EXPECT_FALSE(config.HasOpponents());
    // An empty course answers with a zero vector instead of reading past the list.
    EXPECT_EQ(config.race.firstCheckpoint(), Vec3());
    config.cars = {{.isPlayer = true}};
    // The player's own car is no opponent; it takes a second entry without isPlayer to make a race
    // of it.
    EXPECT_FALSE(config.HasOpponents());
    config.cars.push_back({});
    EXPECT_TRUE(config.HasOpponents());
    // A single checkpoint is both the first and the last.
    config.race.checkpoints = {{1, 2, 3}};
    EXPECT_EQ(config.race.firstCheckpoint(), Vec3(1, 2, 3));
    EXPECT_EQ(config.race.lastCheckpoint(), Vec3(1, 2, 3));
    // The angle is in degrees about the vertical axis, and 90 looks along +x. The comparison
    // allows a small difference because sines and cosines are rounded.
    config.reachScore.startRotationY = 90;
    EXPECT_TRUE(IsNear(config.reachScore.GetDirection(), {1, 0, 0}));

    MissionInventory inventory;
    inventory.metas = {{.missionType = MissionType::Race}};
    EXPECT_NE(inventory.GetMetaWithType(MissionType::Race), nullptr);
    EXPECT_EQ(inventory.GetMetaWithType(MissionType::Drag), nullptr);
}

TEST_F(MissionTiers, RacersThatHaveFinishedLeadByTimeAndTheRestByTheWayLeft) {
    using Racer = Mission::CarRacer;
    // The order is -1 when a goes ahead of b and 1 otherwise. A racer with a finish time leads one
    // without, even one with no distance left, as the first two rows show both ways round. Between
    // two finishers 20 beats 21, and between two still driving 5 to go beats 9.
    const struct {
        Racer a, b;
        int order;
    } cases[] = {
        {{.finishTime = 20}, {.distanceToFinish = 0}, -1},
        {{.distanceToFinish = 0}, {.finishTime = 20}, 1},
        {{.finishTime = 20}, {.finishTime = 21}, -1},
        {{.finishTime = 21}, {.finishTime = 20}, 1},
        {{.distanceToFinish = 5}, {.distanceToFinish = 9}, -1},
        {{.distanceToFinish = 5}, {.distanceToFinish = 5}, 1},  // A tie is never equal, either way round.
    };
    for (const auto& c : cases) EXPECT_EQ(Racer::CompareRacers(c.a, c.b), c.order);
}

/// A finished run with the result that a test gives it.
class FinishedMission : public IdleMission {
public:
    MissionResult result;
    bool isTimeResult = false;

    bool IsTimeResult() const override { return isTimeResult; }
    // Each call hands out a fresh copy, so a test may change result for the next finish without
    // touching one given out before.
    std::shared_ptr<MissionResult> GetResult(CarPhysics&) override { return std::make_shared<MissionResult>(result); }
};

REGISTER_TYPE(FinishedMission);

class MissionRewards : public GameTest {
protected:
    // The member initialisers have run by now, so data and ground can be used here, while mission
    // is set in this body. The manager shares data with the fixture: changing its tiers in place
    // reaches the reward code, but pointing data at another mission means setting missionData
    // again too.
    MissionRewards() {
        LoadCommon();
        Node& hub = Node::Create("Hub");
        hub.SetActive(false);
        MissionManager::instance = hub.Add<MissionManager>();
        mission = hub.Add<FinishedMission>();
        MissionManager::instance->currentMission = mission;
        ground.UseCar(ShowCar::FactoryConfig("pika"));
        MissionDataManager::instance->missionData = data;
    }

    void Finish(int position, float time = 30) {
        mission->result.position = position;
        mission->result.time = time;
        MissionReward::PerformCurrentMissionReward();
    }

    static int64_t Coins() { return CurrencyManager::GetSoftCoins().quantity; }
    // Loads the save anew on each call, so it shows what was stored. A mission never saved gets a
    // new record rather than null.
    std::shared_ptr<SaveMission::Record> Record() const {
        return SaveMission::Load(PrivateCopy)->GetOrCreateMission(data->ident);
    }

    std::shared_ptr<MissionData> data = std::make_shared<MissionData>(
        WithTiers({{.position = 1, .stars = 3, .reward = {.softCurrency = 500, .xp = 50}},
                   {.position = 2, .stars = 2, .reward = {.softCurrency = 300, .xp = 30}},
                   {.position = 3, .stars = 1, .reward = {.softCurrency = 100, .xp = 10}}}));
    ProvingGround ground{game};
    Ref<FinishedMission> mission;
};

TEST_F(MissionRewards, PayEachTierOnceAndKeepTheBest) {
    // Second place pays its own 300 and the 100 of the tier below it, 400 in all. The win then
    // adds the 500 still unpaid, and later finishes pay nothing. Place and time are kept apart:
    // the last run comes third, which leaves the saved place at 1, yet its 30 is a new best time.
    const struct {
        int position;
        float time;
        int64_t paid;
        int stars, savedPosition;
        float bestTime;
        bool isBestTime;
    } finishes[] = {
        {2, 40, 400, 2, 2, 40, true},
        {1, 45, 500, 3, 1, 40, false},
        {1, 35, 0, 3, 1, 35, true},
        {3, 30, 0, 3, 1, 30, true},
    };
    // The rows must stay in this order, as each starts from the save that the one before left
    // behind.
    for (const auto& f : finishes) {
        const int64_t before = Coins();
        Finish(f.position, f.time);
        EXPECT_EQ(Coins() - before, f.paid) << f.position;
        const auto record = Record();
        EXPECT_EQ(record->stars, f.stars);
        EXPECT_EQ(record->position, f.savedPosition);
        EXPECT_FLOAT_EQ(record->bestTime, f.bestTime);
        // ASSERT stops the test here, since the next lines dereference the reward.
        ASSERT_TRUE(MissionReward::lastMissionReward);
        EXPECT_EQ(MissionReward::lastMissionReward->reward.softCurrency, f.paid);
        EXPECT_EQ(MissionReward::lastMissionReward->isBestTime, f.isBestTime);
    }
    EXPECT_EQ(MissionReward::lastMissionReward->previousStars, 3);
    // The three tiers give 50 + 30 + 10 = 90 once each. Adding both fields makes the check
    // independent of how the points are split between them.
    EXPECT_EQ(SavePlayerLevel::Load(PrivateCopy)->playerLevelXPPending +
                  SavePlayerLevel::Load(PrivateCopy)->playerLevelXPAccum,
              90);
}

TEST_F(MissionRewards, AResultWithoutATierPaysAndSavesNothing) {
    // No tier has position 4. Unlike a record whose place was set by hand, this one keeps no trace
    // of the run.
    Finish(4);
    EXPECT_FALSE(MissionReward::lastMissionReward);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(Record()->HasAnyProgress());
}

TEST_F(MissionRewards, ASlowRunAgainstTheClockIsPaidTheUntimedTierOnce) {
    // A time of 75 misses the limit of 60 and lands on the tier without one. That tier is worth no
    // stars, so the star count stays at 0 after it has been paid; the second run must still pay
    // nothing.
    data->rewards = {{.position = 1, .time = 60, .stars = 3, .reward = {.softCurrency = 500}},
                     {.position = 2, .time = 0, .stars = 0, .reward = {.softCurrency = 100}}};
    mission->isTimeResult = true;
    for (const int64_t paid : {100, 0}) {
        const int64_t before = Coins();
        Finish(2, 75);
        EXPECT_EQ(Coins() - before, paid);
    }
    EXPECT_EQ(Record()->stars, 0);
    EXPECT_EQ(Record()->position, 2);
}

TEST_F(MissionRewards, AFirstStarMarksOnlyTheDependantsWithoutProgress) {
    const auto first = Assets::Require<MissionData>("catalogues/missions/lakeside/HarbourSprint.yaml");
    const auto next = Assets::Require<MissionData>("catalogues/missions/lakeside/TownErrand.yaml");
    // Both pointers move to the catalogue mission, so Record() and the reward code keep speaking
    // of the same one.
    MissionDataManager::instance->missionData = data = first;
    mission->result.position = 4;
    MissionReward::PerformCurrentMissionReward();
    // Fourth place brings no star, so the next mission is not marked yet. Third place below brings
    // the first one.
    EXPECT_FALSE(SaveMission::Load(PrivateCopy)->GetOrCreateMission(next->ident)->justUnlocked) << "no star yet";
    Finish(3);
    EXPECT_TRUE(SaveMission::Load(PrivateCopy)->GetOrCreateMission(next->ident)->justUnlocked);
}

}  // namespace
}  // namespace vantrel
