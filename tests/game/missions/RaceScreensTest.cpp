/*
 * Plays races in the running game and checks what is shown during and after them: opponents'
 * labels, time gaps at gates, notices, flashes, and the results with their coins. Some tests let
 * the autopilot reach the finish; others stop time or raise the game's static events directly, so
 * that the car and the moment are known exactly. Places and coins carry over from one step to the
 * next, so the order of steps within a test matters.
 */
#include "engine/anim/TweenPlayer.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/ImageBox.h"
#include "engine/ui/Label.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/display/CarUIControlAssistance.h"
#include "game/driving/drivetrain/CarNitro.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/economy/rewards/RewardWidgets.h"
#include "game/missions/CurrentMission.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"
#include "game/missions/display/Notices.h"
#include "game/missions/display/UIFlash.h"
#include "game/missions/display/UIMissionMessage.h"
#include "game/missions/display/UIOpponentInfo.h"
#include "game/missions/display/UIRaceTimeGap.h"
#include "game/missions/finish/UIFinishRaceScreenProjector.h"
#include "game/missions/scenery/DistanceMarker.h"
#include "game/road/track/Checkpoint.h"
#include "game/save/missions/SaveMission.h"
#include "game/services/ads/AdManager.h"
#include "tests/support/GameTest.h"

namespace vantrel {
namespace {

class RaceScreens : public GameTest {
protected:
    RaceScreens() { StartGame(); }

    // Collects the box of each opponent's label that is on screen. An empty box stands for a label
    // that shows nothing, so the result can be shorter than the list of opponents.
    static std::vector<Rect> ShownLabels() {
        std::vector<Rect> shown;
        for (const Ref<UIOpponentInfo>& info : Scenes::FindAll<UIOpponentInfo>()) {
            if (const Rect box = info->Lettering(); !box.IsEmpty()) shown.push_back(box);
        }
        return shown;
    }
};

TEST_F(RaceScreens, TheLabelsOfAPackAheadNeverCoverOneAnotherNorTheSignOfTheNextGate) {
    Play("mission lakeside_harbour_sprint\nwait-started\nautopilot");
    // These counts keep the test from passing on nothing: if two labels were never shown together,
    // or none ever came level with the sign, the overlap checks would have had no hard case to
    // judge.
    int framesWithSeveral = 0, framesUnderTheSign = 0;
    for (int frame = 0; frame < 300; ++frame) {
        game.RunFrames(1);
        const std::vector<Rect> shown = ShownLabels();
        const Rect sign = DistanceMarker::instance->Lettering();
        framesWithSeveral += shown.size() > 1;
        for (size_t i = 0; i < shown.size(); ++i) {
            ASSERT_TRUE(shown[i].Intersection(sign).IsEmpty()) << "frame " << frame;
            // Compares the horizontal extents only. A label from 100 to 180 and a sign from 150 to
            // 220 count, as 180 > 150 and 100 < 220; since their boxes do not intersect, one must
            // then be above the other.
            framesUnderTheSign += shown[i].max.x > sign.min.x && shown[i].min.x < sign.max.x;
            for (size_t j = i + 1; j < shown.size(); ++j)
                ASSERT_TRUE(shown[i].Intersection(shown[j]).IsEmpty()) << "frame " << frame;
        }
    }
    EXPECT_GT(framesWithSeveral, 0) << "the start puts the three opponents ahead together";
    EXPECT_GT(framesUnderTheSign, 0) << "the pack ahead drives towards the gate that the sign hangs over";
}

TEST_F(RaceScreens, AnOpponentBehindTheCameraShowsNoLabel) {
    Play("mission lakeside_harbour_sprint\nwait-started");
    // Turned round on the grid, the player's car looks away from the pack that is still ahead in the race.
    const Node& car = CarPhysics::player->GetNode();
    const Vec3 at = car.Position();
    Play(fmt::format("drop-car {} {} {} {}\nwait 1.5", at.x, at.y, at.z, ToEuler(car.Rotation()).y + 180));
    EXPECT_THAT(ShownLabels(), testing::IsEmpty());
}

TEST_F(RaceScreens, AGateComparesThePlayerOnlyWithTheCarJustBeforeOrJustAfter) {
    Play("mission lakeside_harbour_sprint\nwait-started");
    // With time stopped, the cars do not reach a gate by themselves, and the crossings are the
    // ones raised below.
    Time::SetScale(0);
    const Ref<Mission> mission = CurrentMission::Get();
    const std::vector<Ref<CarPhysics>> cars = mission->GetCars();
    ASSERT_EQ(cars.size(), 4u);
    CarPhysics &a = *cars[0], &b = *cars[1], &c = *cars[2], &player = *CarPhysics::player;
    const std::vector<Ref<Checkpoint>> gates = Scenes::FindAll<Checkpoint>();
    ASSERT_GE(gates.size(), 2u);
    UIRaceTimeGap& gap = *Scenes::Find<UIRaceTimeGap>();

    // The time goes into the car's result before the event is raised, because the event carries
    // only the car and the gate.
    const auto pass = [&](CarPhysics& car, Checkpoint& gate, float time) {
        mission->GetResult(car)->time = time;
        MissionManager::onMissionCarCrossedCheckpoint(car, gate);
    };
    pass(a, *gates[0], 10);
    pass(b, *gates[0], 10.25f);
    EXPECT_FALSE(gap.root->IsActiveSelf()) << "two opponents";
    // The gap is taken to the car just before: 11.5 - 10.25 = 1.25. Measured against the first car
    // through, it would be 1.5.
    pass(player, *gates[0], 11.5f);
    EXPECT_TRUE(gap.root->IsActiveSelf());
    EXPECT_EQ(gap.timeText->Text(), "+ 0:01.250");
    EXPECT_EQ(gap.timeText->color, gap.colorGapLosing);

    // Here the player is first, so the gap waits for the next car: 20 - 20.75 = -0.75. The car
    // that follows at 21 must not turn it into a gap of one second.
    pass(player, *gates[1], 20);
    pass(c, *gates[1], 20.75f);
    EXPECT_EQ(gap.timeText->Text(), "- 0:00.750");
    EXPECT_EQ(gap.timeText->color, gap.colorGapWinning);
    pass(a, *gates[1], 21);
    EXPECT_EQ(gap.timeText->Text(), "- 0:00.750") << "the gate has given its one gap";
}

TEST_F(RaceScreens, ARunThatPaysNoCoinsOffersNoVideoAndItsButtonsComeAtOnce) {
    Play("mission lakeside_harbour_sprint\nwait-started\nautopilot\nwait-finished 150\nwait-node Results/Buttons 40");
    Ref<UIFinishRaceScreenProjector> results = Scenes::Find<UIFinishRaceScreenProjector>();
    EXPECT_TRUE(results->rewardRoot->IsActiveSelf());
    // Whatever the place of the first run, a second one has nothing left to earn.
    const auto save = SaveMission::Load(PrivateCopy);
    // Written after the first run has finished and before the restart, so that the second run is
    // measured against a first place.
    save->GetOrCreateMission("lakeside_harbour_sprint")->position = 1;
    save->Save();

    // Beside a video bonus, the buttons come after it.
    Play(
        "wait 2\ntap Restart\nwait-loaded\nwait-started\nautopilot\nwait-finished 150\n"
        "wait-node Results/Buttons 40");
    // Looked up again, because the restart has loaded the mission anew and the earlier reference
    // belongs to the screen of the first run.
    results = Scenes::Find<UIFinishRaceScreenProjector>();
    EXPECT_FALSE(results->rewardRoot->IsActiveSelf()) << "every tier that the win reaches has been paid";
    EXPECT_FALSE(results->videoRewardButton->GetNode().IsActiveSelf());
    EXPECT_EQ(results->continueButtonAnimation->delay, 0);
    EXPECT_EQ(results->restartButtonAnimation->delay, 0);
    Play("tap Continue\nwait-loaded\nexpect-mission lakeside_free_roam");
}

TEST_F(RaceScreens, OnlyThePlayersCarStartsTheLastShots) {
    Play("mission lakeside_harbour_sprint\nwait-started\nautopilot\nwait-finished 150\nwait-node Set/Triggers 30");
    // Something else gets to the last trigger before the car does.
    const Vec3 at = Scenes::FindNode("Triggers/To shot F")->Position();
    // The stray box is on the layer CarBodywork, so a trigger that went by the layer alone would
    // take it for the car. Without gravity it stays at the trigger instead of falling out of it.
    LoadScene(
        fmt::format("nodes: [{{name: Stray, layer: CarBodywork, position: [{}, {}, {}], "
                    "RigidBody: {{usesGravity: false}}, BoxCollider: {{size: [2, 2, 2]}}}}]",
                    at.x, at.y, at.z));
    Play("wait-node Results/Buttons 40");
    EXPECT_TRUE(Scenes::FindNode("Director/ShotF"));
}

TEST_F(RaceScreens, NoticesSayWhatChangedForThePlayerAlone) {
    Play("mission lakeside_harbour_sprint\nwait-started");
    UIDrivingAidActivationMessage& aid = *Scenes::Find<UIDrivingAidActivationMessage>();
    CarUIControlAssistance::onTCChanged(false);
    EXPECT_TRUE(aid.root->IsActiveSelf());
    EXPECT_EQ(aid.text->Text(), aid.localizedTCOff.Get());
    // Raised while the first notice is still up: the text has to change at once and not wait for
    // the old notice to end.
    CarUIControlAssistance::onTCChanged(true);
    EXPECT_EQ(aid.text->Text(), aid.localizedTCOn.Get());

    UINitroReadyMessage& nitro = *Scenes::Find<UINitroReadyMessage>(Inactive::Include);
    // Hidden by hand, so that a notice left from the start of the race cannot be mistaken for an
    // answer to the events below.
    nitro.root->SetActive(false);
    const std::vector<Ref<CarPhysics>> cars = CurrentMission::Get()->GetCars();
    // The event is shared by all cars and passes the nitro that was filled. The notice has to
    // compare it with the player's own.
    CarNitro::onNitroFilled(*cars.front()->GetNitro());
    EXPECT_FALSE(nitro.root->IsActiveSelf()) << "an opponent's nitro";
    CarNitro::onNitroFilled(*CarPhysics::player->GetNitro());
    EXPECT_TRUE(nitro.root->IsActiveSelf());
}

TEST_F(RaceScreens, AMissedGateShowsOnlyTheLatestCountAndAFlashStartsAtItsOwnColour) {
    Play("mission lakeside_harbour_sprint\nwait-started");
    const UIMissionMessage& message = *Scenes::Find<UIMissionMessage>(Inactive::Include);
    // The second call comes before any frame has run. The text must be replaced, not extended or
    // queued, so it ends in 1 alone.
    UIMissionMessage::ShowCheckpointMissedMessage(2);
    UIMissionMessage::ShowCheckpointMissedMessage(1);
    EXPECT_TRUE(message.text->GetNode().IsActiveSelf());
    EXPECT_EQ(message.text->Text(), message.localeCheckpointMissed.Get() + "\n1");
    UIMissionMessage::Hide();
    EXPECT_FALSE(message.text->GetNode().IsActiveSelf());

    const ImageBox& image = *Scenes::Find<UIFlash>(Inactive::Include)->image;
    // The first flash would end 0.4 after its start. The second starts at 0.2, so at 0.5 the first
    // is over while the second is only 0.3 old and must still show. At 0.7 the second is 0.5 old
    // and has to be gone.
    UIFlash::Flash({1, 1, 1, 0.5f}, 0.4f);
    Play("wait 0.2");
    UIFlash::FlashCheckpoint();
    // Read with no frame in between, so this is the starting colour before any fading, not a blend
    // with what was left of the first flash.
    EXPECT_EQ(image.color, Color(0, 1, 0, 0.1f));
    Play("wait 0.3");
    EXPECT_TRUE(image.GetNode().IsActiveSelf()) << "the first one's end does not cut the second short";
    Play("wait 0.2");
    EXPECT_FALSE(image.GetNode().IsActiveSelf());
}

// Needs no running game, since CountedStash is static and works on its arguments alone. Halfway
// from 1001 to 1002 is 1001.5, which goes to the even 1002, while 1000.5 goes down to 1000. The
// last case lies beyond 2^24, where a float no longer holds every whole number: 20,000,002.5 has
// to become 20,000,002, which a sum done in float could miss.
TEST(ResultsStash, CountsUpRoundingWhatItShowsHalvesToEven) {
    const struct {
        int from, to;
        float share;
        int shown;
    } cases[] = {
        {1001, 1002, 0.5f, 1002}, {1000, 1001, 0.5f, 1000}, {203, 1003, 0.5f, 603},
        {0, 800, 0.25f, 200},     {500, 800, 1.f, 800},     {20'000'001, 20'000'004, 0.5f, 20'000'002},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UIFinishRaceScreenProjector::CountedStash(c.from, c.to, c.share), c.shown)
            << c.from << " to " << c.to << " at " << c.share;
    }
}

TEST_F(RaceScreens, OnlyTheResultsOwnVideoPaysItsBonusAndOnlyOnce) {
    Play("mission lakeside_harbour_sprint\nwait-started\nautopilot\nwait-finished 150\nwait-node Results/Buttons 40");
    // Read once the buttons are up, so that the comparisons below see only what the videos add.
    const int paid = CurrencyManager::GetSoftCoins().quantity;
    // Each of these two calls fails one condition: the first was watched to its end but has
    // another name, the second has the right name but was broken off.
    AdManager::onVideoRewardClosed("DailyReward", true);
    AdManager::onVideoRewardClosed("FinishRace", false);
    EXPECT_EQ(CurrencyManager::GetSoftCoins().quantity, paid) << "another video, or one not watched to its end";

    AdManager::onVideoRewardClosed("FinishRace", true);
    const int withBonus = CurrencyManager::GetSoftCoins().quantity;
    EXPECT_GT(withBonus, paid);
    // The same event again must add nothing, so the screen has to remember that its bonus is paid.
    AdManager::onVideoRewardClosed("FinishRace", true);
    EXPECT_EQ(CurrencyManager::GetSoftCoins().quantity, withBonus);
    Play("wait 2\ntap Continue\nwait-loaded\nexpect-mission lakeside_free_roam");
}

}  // namespace
}  // namespace vantrel
