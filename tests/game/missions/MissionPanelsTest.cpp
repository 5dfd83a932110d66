/*
 * Starts the game in a free-roam mission and drives the two panels that lead into another one: the
 * small offer that answers a trigger, and the full briefing that answers
 * UIMissionPanel::onButtonPressed. The tests raise these static events themselves instead of
 * steering a car into a marker, run some frames so that the panels can react, and then read which
 * nodes are active. Where it matters that something happened once or not at all, a subscription
 * counts the panel's own events.
 */
#include "engine/content/Assets.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/stats/CarStats.h"
#include "game/economy/rewards/RewardWidgets.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/panels/MissionInfo.h"
#include "game/missions/panels/UIMissionPanel.h"
#include "game/missions/panels/UIMissionPanelFull.h"
#include "game/save/missions/SaveMission.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/driving/MissionDriver.h"

namespace vantrel {
namespace {

class MissionPanels : public GameTest {
protected:
    MissionPanels() {
        StartGame();
        Play("mission lakeside_free_roam");
    }

    /// Away from the first race's marker, which is just ahead of the spawn.
    void SpeedUpAwayFromTheMarkers() {
        const Node& car = CarPhysics::player->GetNode();
        const Vec3 at = car.Position();
        // Puts the car back where it stands, turned by 180 degrees. The Up key is still down on
        // return, so a caller has to release it with key-up before it brakes.
        Play(fmt::format("drop-car {} {} {} {}\nwait 1\nkey-down Up\nwait 6", at.x, at.y, at.z,
                         ToEuler(car.Rotation()).y + 180));
    }

    static float Speed() { return CarPhysics::player->GetStats().speedometer.speedKMH(); }
};

TEST_F(MissionPanels, TheOfferWaitsUntilTheCarIsAtSixtyOrSlower) {
    UIMissionPanel& offer = *Scenes::Find<UIMissionPanel>();
    int shows = 0;
    const Subscription counted = UIMissionPanel::onMissionPanelShow.Subscribe([&] { ++shows; });
    SpeedUpAwayFromTheMarkers();
    ASSERT_GT(Speed(), 70);
    MissionManager::onMissionTriggerEntered(MissionDriver::Find("lakeside_harbour_sprint"));
    Play("key-up Up\nkey-down Down");
    // Holds the speed read just ahead of the newest frame. When the loop ends, before belongs to
    // the frame without the offer and Speed() to the frame with it, so the two checks together pin
    // the limit of 60. The 600 frames only bound the wait: if the offer never comes, the ASSERT
    // after the loop fails.
    float before = Speed();
    for (int frame = 0; frame < 600 && !offer.root->IsActiveSelf(); ++frame) {
        before = Speed();
        game.RunFrames(1);
    }
    Play("key-up Down");
    ASSERT_TRUE(offer.root->IsActiveSelf());
    EXPECT_LE(Speed(), 60);
    EXPECT_GT(before, 60) << "it comes up in the first frame at 60 km/h or slower";
    EXPECT_EQ(shows, 1);
}

TEST_F(MissionPanels, ACarThatLeavesTheMarkerFastNeverSeesTheOffer) {
    UIMissionPanel& offer = *Scenes::Find<UIMissionPanel>();
    int hides = 0;
    const Subscription counted = UIMissionPanel::onMissionPanelHide.Subscribe([&] { ++hides; });
    SpeedUpAwayFromTheMarkers();
    const auto race = MissionDriver::Find("lakeside_harbour_sprint");
    MissionManager::onMissionTriggerEntered(race);
    Play("wait 0.5");
    // The exit comes while Up is still held, and the car brakes only afterwards. An offer still
    // waiting for a slower car would therefore appear during the braking. No hide is expected
    // either, because nothing was shown.
    MissionManager::onMissionTriggerExited(race);
    Play("key-up Up\nhold Down 5");
    EXPECT_FALSE(offer.root->IsActiveSelf());
    EXPECT_EQ(hides, 0);
}

TEST_F(MissionPanels, TheBriefingStopsTimeShowsOpponentsOnlyWhenThereAreAnyAndPreselectsTheSavedCar) {
    UIMissionPanelFull& briefing = *Scenes::Find<UIMissionPanelFull>();
    const struct {
        std::string mission;
        bool opponents;
    } cases[] = {{"lakeside_harbour_sprint", true}, {"lakeside_show_off", false}};
    for (const auto& c : cases) {
        // Raising the event directly skips the offer. Both cases share one briefing and one time
        // scale, so each has to close the panel again before the next begins.
        UIMissionPanel::onButtonPressed(MissionDriver::Find(c.mission));
        game.RunFrames(3);
        EXPECT_TRUE(briefing.root->IsActiveSelf()) << c.mission;
        EXPECT_EQ(briefing.infoOpponents->GetNode().IsActiveSelf(), c.opponents) << c.mission;
        EXPECT_TRUE(briefing.goButton->IsActiveSelf()) << "the car of a new player enters every mission";
        EXPECT_FALSE(briefing.selectCarButton->IsActiveSelf());
        EXPECT_EQ(Time::Scale(), 0) << c.mission;

        briefing.OnCloseButtonPressed();
        game.RunFrames(3);
        EXPECT_FALSE(briefing.root->IsActiveSelf());
        EXPECT_EQ(Time::Scale(), 1) << c.mission;
    }
}

TEST_F(MissionPanels, AMissionWithACarThatTheCatalogueLacksGoesNoFurtherThanTheOffer) {
    // The file is complete apart from its car, whose ident the catalogue does not have, so the car
    // is the only reason to refuse the mission.
    WriteContent("catalogues/missions/Broken.yaml", R"(type: MissionData
ident: broken
stage: catalogues/stages/Lakeside.yaml
config:
  missionType: Race
  race: {checkpoints: [[0, 0, 0], [100, 0, 0]]}
  cars: [{config: {model: {bodywork: {ident: withdrawn}}}}]
)");
    int opened = 0;
    const Subscription counted = UIMissionPanel::onButtonPressed.Subscribe([&] { ++opened; });
    MissionManager::onMissionTriggerEntered(Assets::Require<MissionData>("catalogues/missions/Broken.yaml"));
    // The refusal has to come before onButtonPressed is raised, since that event is what opens the
    // briefing. This is why the count is checked as well as the panel.
    Scenes::Find<UIMissionPanel>()->OnGoButtonPressed();
    game.RunFrames(2);
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(Scenes::Find<UIMissionPanelFull>()->root->IsActiveSelf());
    EXPECT_TRUE(game.HasLogged("Mission broken names the car \"withdrawn\""));
}

TEST_F(MissionPanels, TheTiersAtAndBelowTheBestPlaceSoFarAreMarkedAsClaimed) {
    const auto save = SaveMission::Load(PrivateCopy);
    // The place is saved before the briefing opens, so that the rows are filled from it.
    save->GetOrCreateMission("lakeside_harbour_sprint")->position = 2;
    save->Save();
    UIMissionPanel::onButtonPressed(MissionDriver::Find("lakeside_harbour_sprint"));
    game.RunFrames(2);

    const Node& rows = *Scenes::Find<UIMissionPanelFull>()->infoRewards->rewardsContainer;
    const auto data = MissionDriver::Find("lakeside_harbour_sprint");
    // Places count from 1 and child nodes from 0. With a best place of 2, row 1 still shows its
    // coins, while row 2 and any active row after it show the claimed mark instead. A row whose
    // place has no reward is hidden, and its contents are not looked at.
    for (int position = 1; position <= rows.ChildCount(); ++position) {
        const Node& row = rows.Child(position - 1);
        EXPECT_EQ(row.IsActiveSelf(), data->GetRewardWithPosition(position) != nullptr) << position;
        if (!row.IsActiveSelf()) continue;
        const UIRewardRow& shown = *row.Get<UIMissionInfoRewardRow>()->rewardRow;
        EXPECT_EQ(shown.claimedRoot->IsActiveSelf(), position >= 2) << position;
        EXPECT_EQ(shown.currencyRoot->IsActiveSelf(), position < 2) << position;
    }
}

}  // namespace
}  // namespace vantrel
