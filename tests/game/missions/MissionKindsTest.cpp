/*
 * Checks the rules of each mission kind: what ends a run, what counts before the start, and which
 * tier it earns. The tests load a mission through MissionDriver, raise the game's own events by
 * hand, such as a crash or a crossed target, and read the player's result and the saved stars.
 * Raising events directly avoids having to steer a car into each object. The last tests cover what
 * surrounds a run: the countdown, the guide in free roam and the black bars.
 */
#include <optional>

#include "engine/audio/SoundSource.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "game/app/loading/SceneLoader.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/props/CarColliderHybrid.h"
#include "game/driving/skills/CarSkillScore.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionLoader.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/data/MissionDataManager.h"
#include "game/missions/intro/UIBlackBars.h"
#include "game/missions/intro/UIRaceCountdown.h"
#include "game/missions/scenery/MissionPenaltyCollider.h"
#include "game/road/track/FinishLane.h"
#include "game/road/track/NavigatorTargetEntity.h"
#include "game/road/track/TrackMarkers.h"
#include "game/save/missions/SaveMission.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/driving/MissionDriver.h"

namespace vantrel {
namespace {

class MissionKinds : public GameTest {
protected:
    MissionKinds() { StartGame(); }

    // Reads the stored save and not the running mission, so it shows whether a finish was really
    // recorded.
    static int SavedStars(const std::string& ident) {
        return SaveMission::Load(PrivateCopy)->GetOrCreateMission(ident)->stars;
    }

    MissionDriver driver{game};
};

TEST_F(MissionKinds, AKindWithoutItsCourseGoesBackToFreeRoam) {
    const auto copy = [](const std::string& ident) {
        return std::make_shared<MissionData>(*MissionDriver::Find(ident));
    };
    // Each copy loses the one thing its kind is built from: the strip, the road layout, the
    // targets or the checkpoints. The rest stays valid, so the error must name that part.
    const auto stripless = copy("lakeside_quarter_mile");
    stripless->config.drag.size = static_cast<DragSize>(7);
    const auto layoutless = copy("lakeside_apron_gymkhana");
    layoutless->config.timeAttack.roadName = "Nowhere";
    const auto targetless = copy("lakeside_postcards");
    // One entry is left on purpose: even a list that is not empty can be too short to hold a
    // target.
    targetless->config.reachTargets.targets.resize(1);
    const auto roadless = copy("lakeside_town_errand");
    roadless->config.timeAttackWithCheckpoints.checkpoints.clear();
    const struct {
        std::shared_ptr<MissionData> mission;
        std::string error;
    } cases[] = {
        {layoutless, "Road setup \"Nowhere\" not found"},
        {targetless, "The mission has no target"},
        {roadless, "No road leads through"},
        {stripless, "Dragstrip setup not found"},
    };
    for (const auto& c : cases) {
        game.ExpectError(c.error);
        EXPECT_TRUE(driver.ComesBackToFreeRoamFrom(c.mission, 60)) << c.error;
        EXPECT_TRUE(game.HasLogged(c.error)) << c.error;
    }
}

TEST_F(MissionKinds, AgainstTheClockTheFinishCountsOnlyAfterTheStart) {
    for (const std::string ident : {"lakeside_apron_gymkhana", "lakeside_town_errand"}) {
        driver.Load(MissionDriver::Find(ident));
        EXPECT_FALSE(driver.CrossFinishLine()) << ident << " before the start";
        EXPECT_EQ(SavedStars(ident), 0) << ident;
        driver.WaitUntilStarted();
        // Lets the clock move off zero. One second is still far within the fastest tier, hence
        // first position and three stars.
        game.RunFor(1);
        EXPECT_TRUE(driver.CrossFinishLine()) << ident;
        EXPECT_EQ(MissionDriver::PlayerResult().position, 1) << ident;
        EXPECT_EQ(SavedStars(ident), 3) << ident;
    }
}

TEST_F(MissionKinds, APenaltyInTheFinishingStepCostsItsTier) {
    // The fastest tier of the gymkhana is 40 s and the next 48 s.
    driver.Load(MissionDriver::Find("lakeside_apron_gymkhana"));
    const Ref<MissionPenaltyCollider> cone = Scenes::Find<MissionPenaltyCollider>();
    ASSERT_TRUE(cone);
    CarColliderHybrid& prop = *cone->GetNode().Get<CarColliderHybrid>();
    // Raises the crash event by hand. Before the start it must add no time, but this cone is spent
    // all the same, which the last of the later crashes relies on.
    CarColliderHybrid::onCrashed(*CarPhysics::player, prop);
    driver.WaitUntilStarted();
    EXPECT_FLOAT_EQ(MissionDriver::PlayerResult().time, 0) << "a cone knocked over before the start is used up";

    // A second cone is needed, because the first can no longer cost anything. The lambda lets the
    // result be const and gives null when there is no other.
    const Ref<MissionPenaltyCollider> other = [&] {
        for (const Ref<MissionPenaltyCollider>& found : Scenes::FindAll<MissionPenaltyCollider>())
            if (found != cone) return found;
        return Ref<MissionPenaltyCollider>();
    }();
    ASSERT_TRUE(other);
    // Stops just under the 40 second limit, so that one second of penalty is enough to cross it:
    // about 39.5 becomes 40.5, which belongs to the 48 second tier.
    ASSERT_TRUE(game.RunUntil([] { return MissionDriver::PlayerResult().time >= 39.5f; }, 45));
    EXPECT_EQ(MissionDriver::PlayerResult().position, 1);
    const float before = MissionDriver::PlayerResult().time;
    CarColliderHybrid& next = *other->GetNode().Get<CarColliderHybrid>();
    // Three crashes but one second: the cone hit twice counts once, and the one from before the
    // start not at all.
    CarColliderHybrid::onCrashed(*CarPhysics::player, next);
    CarColliderHybrid::onCrashed(*CarPhysics::player, next);
    CarColliderHybrid::onCrashed(*CarPhysics::player, prop);
    EXPECT_FLOAT_EQ(MissionDriver::PlayerResult().time, before + 1) << "each cone counts once";
    EXPECT_TRUE(driver.CrossFinishLine());
    // The place has to be worked out again from the time with the penalty in it. A place kept from
    // the moment before the crash would still be 1.
    EXPECT_EQ(MissionDriver::PlayerResult().position, 2);
    EXPECT_EQ(SavedStars("lakeside_apron_gymkhana"), 2);
}

TEST_F(MissionKinds, LeavingTheDragStripDisqualifiesOnlyAfterTheStart) {
    driver.Load(MissionDriver::Find("lakeside_quarter_mile"));
    int failures = 0;
    const Subscription failing = MissionManager::onMissionFailed.Subscribe([&] { ++failures; });
    TrackBoundsSensor::onCarExitTrackBounds(*CarPhysics::player);
    // Rolling off the strip before the start must not end the run.
    EXPECT_EQ(failures, 0) << "before the lights go green";
    driver.WaitUntilStarted();
    TrackBoundsSensor::onCarExitTrackBounds(*CarPhysics::player);
    // A second exit must not report the failure again.
    TrackBoundsSensor::onCarExitTrackBounds(*CarPhysics::player);
    EXPECT_EQ(failures, 1);
    // A disqualified run can no longer finish, so no stars reach the save either.
    EXPECT_FALSE(driver.CrossFinishLine()) << "once disqualified";
    EXPECT_EQ(SavedStars("lakeside_quarter_mile"), 0);
}

TEST_F(MissionKinds, TargetsCountOnlyAfterTheStartAndInTheirOrder) {
    driver.Load(MissionDriver::Find("lakeside_postcards"));
    int reached = 0;
    const Subscription counting =
        MissionManager::onMissionCarCrossedNavigatorTargetEntity.Subscribe([&] { ++reached; });
    const Ref<NavigatorTargetEntity> first = Scenes::Find<NavigatorTargetEntity>();
    ASSERT_TRUE(first);
    NavigatorTargetEntity::onCarCrossedNavigatorTargetEntity(*CarPhysics::player, *first);
    EXPECT_EQ(reached, 0) << "before the start";
    driver.WaitUntilStarted();
    ASSERT_TRUE(first->GetNode().IsActive());

    // Inactive targets are included, since those further along may be switched off until their
    // turn.
    std::vector<Ref<NavigatorTargetEntity>> all = Scenes::FindAll<NavigatorTargetEntity>(Inactive::Include);
    ASSERT_EQ(all.size(), 5);
    // The third target is crossed while the first is still due, so it must neither count nor move
    // the course on.
    NavigatorTargetEntity::onCarCrossedNavigatorTargetEntity(*CarPhysics::player, *all[2]);
    EXPECT_EQ(reached, 0) << "a later target first";
    // Leaves out the last target, so four of the five are crossed. Writing i + 1 on the left
    // avoids subtracting from an unsigned size.
    for (size_t i = 0; i + 1 < all.size(); ++i)
        NavigatorTargetEntity::onCarCrossedNavigatorTargetEntity(*CarPhysics::player, *all[i]);
    EXPECT_EQ(reached, 4);
    EXPECT_FALSE(MissionDriver::Current().IsOtherMissionMarkersAllowed());
    bool isFinished = false;
    const Subscription finish = MissionManager::onMissionFinished.Subscribe([&] { isFinished = true; });
    // The last target raises the finish event in place of the crossing event, which is why the
    // count stays at 4.
    NavigatorTargetEntity::onCarCrossedNavigatorTargetEntity(*CarPhysics::player, *all.back());
    EXPECT_TRUE(isFinished);
    EXPECT_EQ(reached, 4) << "the last target is the finish";
}

TEST_F(MissionKinds, AScoreAttackEndsAtTheTopTierOrWhenTimeIsUpWithTheOpenChainCounted) {
    // The top tier of the show-off is 9000 points, the lowest scored one 1000, and it lasts 60 s.
    const auto run = [&](float awardAt, int points) {
        driver.Load(MissionDriver::Find("lakeside_show_off"));
        driver.WaitUntilStarted();
        bool isFinished = false;
        const Subscription finish = MissionManager::onMissionFinished.Subscribe([&] { isFinished = true; });
        EXPECT_TRUE(game.RunUntil([&] { return MissionDriver::PlayerResult().time >= awardAt; }, 70));
        CarSkillScore::onScore({.type = CarSkillType::Drift, .score = points});
        EXPECT_TRUE(game.RunUntil([&] { return isFinished; }, 70));
        game.RunFrames(2);
        return MissionDriver::PlayerResult();
    };

    // 9500 points pass the top tier of 9000 soon after the fifth second. The run must end there
    // and not at 60, and 30 leaves ample room between the two.
    const MissionResult top = run(5, 9500);
    EXPECT_LT(top.time, 30) << "the top tier ends it at once";
    EXPECT_GE(top.score, 9500);
    EXPECT_EQ(top.position, 1);
    EXPECT_EQ(SavedStars("lakeside_show_off"), 3);

    // The award comes a tenth of a second before the end, so its chain is still open when time
    // runs out. Its 1500 points pass the lowest scored tier of 1000, hence third place; if they
    // were lost, that tier would be missed.
    const MissionResult late = run(59.9f, 1500);
    EXPECT_NEAR(late.time, 60, 0.05f);
    EXPECT_GE(late.score, 1500) << "the chain still open at the end";
    EXPECT_EQ(late.position, 3);
}

TEST_F(MissionKinds, TheCountdownShowsItsLastThreeCountsAndGo) {
    struct Count {
        int count;
        double at;  ///< Seconds after the mission was initialised.
        std::string shown;
        bool isSounding;
    };
    // Loads a mission and notes each count together with what the widget shows at that moment. The
    // list, the start time and the inner subscription are declared before ready, so they outlive
    // the handler that refers to them. The optional keeps the inner subscription alive after that
    // handler has returned.
    const auto record = [&](const std::string& ident, Event<int>& counts) {
        std::vector<Count> seen;
        double initialised = 0;
        // Heard after the widget, which subscribes as the scene loads.
        std::optional<Subscription> counting;
        const Subscription ready = MissionManager::onMissionInitialized.Subscribe([&] {
            initialised = Time::Precise();
            counting = counts.Subscribe([&](int count) {
                const Ref<UIRaceCountdown> widget = Scenes::Find<UIRaceCountdown>();
                // Rounded to tenths, so a count that falls a little after its mark because of the
                // frame length still compares equal to it.
                seen.push_back({count, RoundToInt((Time::Precise() - initialised) * 10) / 10.0,
                                widget->root->IsActiveSelf() ? widget->text->Text() : "",
                                widget->fullAudioSource->IsEnabled()});
            });
        });
        driver.Load(MissionDriver::Find(ident));
        driver.WaitUntilStarted();
        return seen;
    };

    const std::vector<Count> race = record("lakeside_apron_gymkhana", MissionManager::onMissionRaceCountdownChanged);
    ASSERT_EQ(race.size(), 10);
    // Counts run from 9 at one second to 0 at ten. The text stays empty down to 4, then shows 3,
    // 2, 1 and "Go!", while the sound is already on from 6.
    for (int i = 0; i < 10; ++i) {
        const Count& c = race[i];
        EXPECT_EQ(c.count, 9 - i);
        EXPECT_DOUBLE_EQ(c.at, i + 1.0) << c.count;
        EXPECT_EQ(c.shown, c.count > 3 ? "" : c.count > 0 ? std::to_string(c.count) : "Go!") << c.count;
        EXPECT_EQ(c.isSounding, c.count <= 6) << c.count;
    }

    const std::vector<Count> drag = record("lakeside_quarter_mile", MissionManager::onMissionDragCountdownChanged);
    // The first light comes at 6 seconds, the second 1.2 later and the rest 0.7 apart, so the
    // start falls at ten seconds as in the other kinds. The text begins with the third light, at
    // 7.9, where the count is 3.
    const double lights[] = {6, 7.2, 7.9, 8.6, 9.3, 10};
    ASSERT_EQ(drag.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(drag[i].count, 5 - i);
        EXPECT_DOUBLE_EQ(drag[i].at, lights[i]) << drag[i].count;
        EXPECT_EQ(drag[i].shown, i < 2 ? "" : i < 5 ? std::to_string(5 - i) : "Go!") << drag[i].count;
    }
}

TEST_F(MissionKinds, TheGuideLeadsToTheFirstRaceUntilItHasAResult) {
    const auto roam = MissionDriver::Find("lakeside_free_roam");
    // Looks for the guide's node by its path from the race's marker; an empty reference means that
    // no guide is shown.
    const auto isGuiding = [] { return static_cast<bool>(Scenes::FindNode("Harbour Sprint/Guide/Pointers")); };
    // Applies a change to the race's record and stores it. Free roam is loaded again after each
    // change, so that the guide is decided anew.
    const auto save = [](auto change) {
        const auto record = SaveMission::Load(PrivateCopy);
        change(*record->GetOrCreateMission("lakeside_harbour_sprint"));
        record->Save();
    };
    driver.Load(roam);
    EXPECT_TRUE(isGuiding()) << "on the first visit";
    save([](SaveMission::Record& race) { race.numTries = 2; });
    driver.Load(roam);
    EXPECT_TRUE(isGuiding()) << "after tries alone";
    // Even fourth place, which earns no star, is a result and ends the guidance.
    save([](SaveMission::Record& race) { race.position = 4; });
    driver.Load(roam);
    EXPECT_FALSE(isGuiding()) << "after a result";
}

using BlackBars = EngineTest;

TEST_F(BlackBars, AShowCancelsTheSwitchOffOfAHideUnderWay) {
    LoadScene("nodes: [{name: Bars, template: ui/missions/BlackBars.yaml}]");
    game.RunFrames();
    // The bars start switched off, so a search among active nodes alone would not find them.
    const Ref<Node> top = Scenes::FindNode("Bars/Top", Inactive::Include);
    ASSERT_TRUE(top);
    EXPECT_FALSE(top->IsActiveSelf());
    UIBlackBars::Show();
    game.RunFor(1);
    EXPECT_FLOAT_EQ(top->LocalScale().y, 1);
    UIBlackBars::Hide();
    // Stops partway through the hide, while its switch-off is still to come.
    game.RunFor(0.4);
    UIBlackBars::Show();
    // Runs well past the moment when that hide would have switched the bars off. If Show() left it
    // pending, they would vanish here although they had just been asked for.
    game.RunFor(1);
    EXPECT_TRUE(top->IsActiveSelf());
    EXPECT_FLOAT_EQ(top->LocalScale().y, 1);
    // A hide that nothing interrupts must still switch the bars off, so cancelling one has not
    // disabled the next.
    UIBlackBars::Hide();
    game.RunFor(1);
    EXPECT_FALSE(top->IsActiveSelf());
}

}  // namespace
}  // namespace vantrel
