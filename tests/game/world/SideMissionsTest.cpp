/*
 * Plays side missions in a running scene and checks the score they announce, the stars and best
 * result they save, and the coins they pay. Open announces a free roam or a race; driving or
 * direct gate calls then produce a SideMissionScore, which the tests catch through onScore and
 * compare with a freshly loaded save record. The scene has to be loaded before Open is called,
 * because its side missions open in answer to that announcement. The panel test does without
 * driving and raises the event itself.
 */
#include "engine/content/Assets.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/FadeGroup.h"
#include "game/car/catalogue/config/CarConfig.h"
#include "game/driving/CarPhysics.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionConfig.h"
#include "game/missions/data/MissionDataManager.h"
#include "game/save/missions/SaveSideMission.h"
#include "game/world/side_missions/SideMission.h"
#include "game/world/side_missions/UISideMission.h"
#include "game/world/side_missions/kinds/SideMissionLooping.h"
#include "game/world/side_missions/kinds/SideMissionSpeedRadar.h"
#include "tests/support/GameTest.h"
#include "tests/support/IdleMission.h"
#include "tools/playtest/ShowCar.h"
#include "tools/playtest/driving/ProvingGround.h"

namespace vantrel {
namespace {

/// Free roam, as far as the side missions can tell.
class RoamMission : public IdleMission {
public:
    bool IsOtherMissionMarkersAllowed() const override { return true; }
};

/// Notes the physics time at which the player's car first enters its node's trigger.
class EntryClock : public Component {
public:
    double entered = -1;

private:
    void OnTriggerEnter(Collider& other) override {
        // A negative time means not entered yet. The guard keeps the first entry, so a later
        // contact, such as another collider of the same car, does not move it.
        if (entered < 0 && SideMission::PlayerCarOf(other)) entered = Time::Precise();
    }
};

// Registration lets the inline YAML scenes name this component on a node.
REGISTER_TYPE(EntryClock);

class SideMissions : public GameTest {
protected:
    SideMissions() {
        LoadCommon();
        ground.UseCar(ShowCar::FactoryConfig("pika"));
    }

    static std::shared_ptr<SideMissionData> Data(const std::string& name) {
        return Assets::Require<SideMissionData>("catalogues/side_missions/lakeside/" + name + ".yaml");
    }

    // Loads a new private copy on each call, so the caller sees what has been saved by then; a
    // record fetched earlier does not follow later saves. A mission not tried yet gets a new
    // record, which stays in this copy because nothing here saves it.
    static std::shared_ptr<SaveSideMission::Record> Record(const SideMissionData& data) {
        return SaveSideMission::Load(PrivateCopy)->GetOrCreateSideMission(data.ident);
    }

    static int64_t Coins() { return CurrencyManager::GetSoftCoins().quantity; }

    /// The side missions of the scene open as they do in a mission of that kind.
    void Open(MissionType type = MissionType::Sandbox) {
        // The manager is created when there is none and reused after that, while the config is
        // replaced on each call so that its type fits the mission announced below.
        if (!MissionDataManager::instance) Node::Create("Data").Add<MissionDataManager>();
        MissionDataManager::instance->missionConfig = std::make_shared<MissionConfig>();
        MissionDataManager::instance->missionConfig->missionType = type;
        if (type == MissionType::Sandbox)
            MissionManager::onMissionInitialized(roam);
        else
            MissionManager::onMissionInitialized(race);
        game.RunFrames();
    }

    /// At that speed, give or take what the car gains while it rolls into the gate.
    void PassRadar(Node& radar, float kmh) {
        // The gate waits far behind during the run-up, so the car does not cross it before it has
        // the wanted speed. It is then placed 12 m ahead, which at 100 km/h (27.8 m/s) takes about
        // 0.43 s of the 2 s driven.
        radar.SetPosition(-FORWARD * 3000.f);
        ground.Reset();
        ground.Reach(kmh);
        radar.SetPosition(ground.Position() + FORWARD * 12.f);
        ground.Drive({Key::Up}, 2);
    }

    ProvingGround ground{game};
    RoamMission roam;
    IdleMission race;
};

TEST_F(SideMissions, TheReachedTierIsTheHardestThatTheScoreMeetsExactly) {
    SideMissionData radar, loop;
    radar.type = SideMissionType::SpeedRadar;
    loop.type = SideMissionType::Looping;
    for (const auto& [target, stars] : {std::pair(100.f, 1), {150.f, 2}, {150.f, 3}, {200.f, 3}}) {
        radar.rewards.push_back({.target = target, .stars = stars});
        // The loop's targets mirror the radar's around 150, giving 200, 150, 150 and 100, since a
        // lap is better the shorter it is.
        loop.rewards.push_back({.target = 300 - target, .stars = stars});
    }
    // A target is met at exactly its value: for the radar 100 earns a star and 99.99 none, for the
    // loop 200 does and 200.01 does not. Of the two tiers at 150, the one listed first, with 2
    // stars, is chosen.
    const struct {
        const SideMissionData& data;
        float score;
        int stars;  ///< 0 for none.
    } cases[] = {
        {radar, 99.99f, 0}, {radar, 100, 1}, {radar, 150, 2}, {radar, 199, 2}, {radar, 250, 3},
        {loop, 200.01f, 0}, {loop, 200, 1},  {loop, 150, 2},  {loop, 100, 3},  {loop, 20, 3},
    };
    for (const auto& c : cases) {
        // The flag says that a higher score is better. A null tier means that no target was met.
        const SideMissionReward* tier = c.data.GetRewardWithTarget(c.score, c.data.type != SideMissionType::Looping);
        EXPECT_EQ(tier ? tier->stars : 0, c.stars) << c.score;
    }
}

TEST_F(SideMissions, ARadarPaysEachStarOnceAndKeepsTheBest) {
    const auto data = Data("OrchardRadar");
    ASSERT_EQ(data->rewards.size(), 3u);
    const auto& tiers = data->rewards;
    LoadScene(
        "nodes: [{name: Radar, template: templates/roam/SpeedRadar.yaml, position: [0, 0, -3000],"
        " SideMissionSpeedRadar: {data: catalogues/side_missions/lakeside/OrchardRadar.yaml}}]");
    Node& radar = *Scenes::FindNode("Radar");
    Open();

    std::vector<std::shared_ptr<SideMissionScore>> shown;
    const Subscription panel = SideMissionScore::onScore.Subscribe([&](const auto& score) { shown.push_back(score); });
    // A star is paid for when it is first earned. The opening pass reaches the second tier and
    // pays tiers one and two together, a weaker pass pays nothing and leaves 2 stars saved, and
    // reaching the third tier then pays that tier's reward alone. The added 1 km/h puts the car
    // just over the target.
    const struct {
        float kmh;
        int stars, savedStars;
        int64_t paid;
    } passes[] = {
        {tiers[1].target + 1, 2, 2, tiers[0].reward.softCurrency + tiers[1].reward.softCurrency},
        {tiers[0].target + 1, 1, 2, 0},
        {tiers[2].target + 1, 3, 3, tiers[2].reward.softCurrency},
        {tiers[2].target + 1, 3, 3, 0},
    };
    int tries = 0;
    for (const auto& pass : passes) {
        const int64_t before = Coins();
        // Read before the pass, which may overwrite it. An equal score does not count as a new
        // best.
        const float best = Record(*data)->bestScore;
        PassRadar(radar, pass.kmh);
        ++tries;
        ASSERT_EQ(shown.size(), static_cast<size_t>(tries)) << pass.kmh;
        const SideMissionScore& attempt = *shown.back();
        EXPECT_TRUE(attempt.finished);
        EXPECT_EQ(attempt.currentStars, pass.stars) << attempt.score;
        EXPECT_EQ(attempt.isBestScore, attempt.score > best);
        EXPECT_EQ(Record(*data)->stars, pass.savedStars);
        EXPECT_FLOAT_EQ(Record(*data)->bestScore, std::max(best, attempt.score));
        EXPECT_EQ(Record(*data)->numTries, tries);
        EXPECT_EQ(Coins() - before, pass.paid) << attempt.score;
    }

    // Within its rest, and below its lowest speed, a radar ignores the car altogether.
    PassRadar(radar, tiers[0].target);
    // The gate is set in front of the car again straight away, without the reset and run-up of
    // PassRadar, which took long enough for the earlier passes to count.
    radar.SetPosition(ground.Position() + FORWARD * 12.f);
    ground.Drive({Key::Up}, 1.5);
    PassRadar(radar, radar.Get<SideMissionSpeedRadar>()->minSpeedKMH - 20);
    // Of these three crossings the first alone counts, hence one more than the tries of the loop
    // above.
    EXPECT_EQ(shown.size(), static_cast<size_t>(tries + 1));
    EXPECT_EQ(Record(*data)->numTries, tries + 1);
}

TEST_F(SideMissions, AFirstStarOpensAndAnnouncesWhatWaitedForIt) {
    const auto west = Data("WestRadar"), summit = Data("SummitRadar");
    // This compares pointers: the asset that Summit refers to must be the very object that Data
    // returns for West.
    ASSERT_EQ(summit->sideMissionRequiredToUnlock, west);
    LoadScene(
        "nodes: [{name: Side missions, SideMissionsContainer: {}, children: ["
        " {name: West, template: templates/roam/SpeedRadar.yaml, position: [0, 0, -3000],"
        "  SideMissionSpeedRadar: {data: catalogues/side_missions/lakeside/WestRadar.yaml}},"
        " {name: Summit, template: templates/roam/SpeedRadar.yaml, position: [0, 0, -4000],"
        "  SideMissionSpeedRadar: {data: catalogues/side_missions/lakeside/SummitRadar.yaml}}]}]");
    const auto marking = [](const char* radar) { return Scenes::FindNode(fmt::format("{}/Marking", radar)); };
    Open();
    ASSERT_TRUE(marking("West"));
    EXPECT_FALSE(marking("Summit"));

    std::vector<std::string> unlocked;
    const Subscription announcement = SideMission::onSideMissionsUnlocked.Subscribe([&](const auto& missions) {
        for (const auto& mission : missions) unlocked.push_back(mission->ident);
    });
    // One above the first target earns a single star, which is what Summit waits for.
    PassRadar(*Scenes::FindNode("West"), west->rewards[0].target + 1);
    EXPECT_THAT(unlocked, testing::ElementsAre(summit->ident));
    EXPECT_TRUE(summit->IsJustUnlocked());
    EXPECT_TRUE(marking("Summit"));
    EXPECT_TRUE(Scenes::FindNode("West/Map items/Stars 1"));

    // Only a first star unlocks.
    PassRadar(*Scenes::FindNode("West"), west->rewards[1].target + 1);
    EXPECT_EQ(unlocked.size(), 1u);
    EXPECT_TRUE(Scenes::FindNode("West/Map items/Stars 2"));
}

TEST_F(SideMissions, OutsideFreeRoamTheContainerKeepsThemOff) {
    LoadScene(
        "nodes: [{name: Side missions, SideMissionsContainer: {}, children: ["
        " {name: Orchard, template: templates/roam/SpeedRadar.yaml,"
        "  SideMissionSpeedRadar: {data: catalogues/side_missions/lakeside/OrchardRadar.yaml}}]}]");
    Open(MissionType::Race);
    EXPECT_FALSE(Scenes::FindNode("Orchard"));
}

TEST_F(SideMissions, AJumpKeepsWhatOthersSavedWhileTheCarFlew) {
    const auto data = Data("FieldJump");
    constexpr float RAMP_Z = 250, RAMP_LENGTH = 12, RAMP_PITCH = -14;
    // The centre is raised by half the ramp's height so that its low end sits at height 0: 6 m
    // times sin 14 degrees is about 1.45 m, which puts the lip about 2.9 m up at z = 255.8. A
    // negative pitch tilts the far end upwards.
    const Vec3 rampCentre{0, 0.5f * RAMP_LENGTH * std::sin(-RAMP_PITCH * DEG_TO_RAD), RAMP_Z};
    const Vec3 lip = rampCentre + FromEuler(RAMP_PITCH, 0, 0) * (FORWARD * (RAMP_LENGTH / 2));
    LoadScene(
        fmt::format("nodes: [{{name: Jump, template: templates/roam/Jump.yaml, position: [0, {}, {}],"
                    " SideMissionJump: {{data: catalogues/side_missions/lakeside/FieldJump.yaml}}}}]",
                    lip.y, lip.z));
    Open();
    ground.AddObstacle(rampCentre, FromEuler(RAMP_PITCH, 0, 0)).Add<BoxCollider>().SetSize({10, 0.2f, RAMP_LENGTH});

    std::shared_ptr<SideMissionScore> shown;
    const Subscription panel = SideMissionScore::onScore.Subscribe([&](const auto& score) { shown = score; });
    // The try is counted once the car has taken off.
    const auto isFlying = [&] { return Record(*data)->numTries == 1 && !CarPhysics::player->IsAnyWheelGrounded(); };
    // DriveUntil returns the seconds it took, so a result of 30 would mean that the car did not
    // take off in time.
    ASSERT_LT(ground.DriveUntil({Key::Up}, isFlying, 30), 30);
    // Another save is written while the car is in the air. A jump that held its own copy from
    // take-off and saved it on landing would wipe out these 2 stars.
    const auto save = SaveSideMission::Load(PrivateCopy);
    save->GetOrCreateSideMission("lakeside_loop")->stars = 2;
    save->Save();
    ground.DriveUntil({}, [] { return CarPhysics::player->IsAnyWheelGrounded(); }, 10);
    // Taken as the first wheel touches down; the second that follows gives the jump time to finish
    // and save while the car rolls on.
    const Vec3 landing = ground.Position();
    game.RunFor(1);

    EXPECT_EQ(Record(*Data("Loop"))->stars, 2);
    const auto record = Record(*data);
    EXPECT_EQ(record->numTries, 1);
    EXPECT_GT(record->bestScore, 0);
    // Height is dropped from both points, so the score is the distance over the ground from lip to
    // landing, within 1.5 m.
    EXPECT_NEAR(record->bestScore, Distance(GroundPlane(lip), GroundPlane(landing)), 1.5f);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->finished);
    EXPECT_FLOAT_EQ(shown->score, record->bestScore);
}

TEST_F(SideMissions, ALoopingTimesTheLapFromGateToGate) {
    const auto data = Data("Loop");
    LoadScene(
        "nodes: [{name: Loop, template: templates/roam/Looping.yaml,"
        " SideMissionLooping: {data: catalogues/side_missions/lakeside/Loop.yaml},"
        " overrides: {Gates: {children: ["
        "  {name: A, template: templates/roam/LoopingGate.yaml, position: [0, 0, 60], EntryClock: {}},"
        "  {name: B, template: templates/roam/LoopingGate.yaml, position: [0, 0, 75]},"
        "  {name: C, template: templates/roam/LoopingGate.yaml, position: [0, 0, 90], EntryClock: {}}]}}}]");
    Open();
    std::shared_ptr<SideMissionScore> attempt;
    const Subscription panel = SideMissionScore::onScore.Subscribe([&](const auto& score) { attempt = score; });
    ground.Drive({Key::Up}, 12);

    ASSERT_TRUE(attempt);
    EXPECT_TRUE(attempt->finished);
    // The clocks on the outer gates time the lap independently of the side mission. Their
    // difference is rounded the way scores are, or the comparison would miss by the digits
    // dropped.
    const double first = Scenes::FindNode("Gates/A")->Get<EntryClock>()->entered;
    const double last = Scenes::FindNode("Gates/C")->Get<EntryClock>()->entered;
    const float lapTime = SideMissionScore::Rounded(static_cast<float>(last - first));
    EXPECT_FLOAT_EQ(attempt->score, lapTime);
    EXPECT_FLOAT_EQ(Record(*data)->bestScore, lapTime);
    const SideMissionReward* tier = data->GetRewardWithTarget(lapTime, false);
    EXPECT_EQ(Record(*data)->stars, tier ? tier->stars : 0);
    EXPECT_EQ(Record(*data)->numTries, 1);
}

TEST_F(SideMissions, ALapStartsAtEitherEndAndRunsGateByGate) {
    LoadScene(
        "nodes: [{name: Loop, template: templates/roam/Looping.yaml,"
        " SideMissionLooping: {data: catalogues/side_missions/lakeside/Loop.yaml},"
        " overrides: {Gates: {children: ["
        "  {template: templates/roam/LoopingGate.yaml, position: [0, 0, 500]},"
        "  {template: templates/roam/LoopingGate.yaml, position: [0, 0, 510]},"
        "  {template: templates/roam/LoopingGate.yaml, position: [0, 0, 520]}]}}}]");
    Open();
    SideMissionLooping& loop = *Scenes::Find<SideMissionLooping>();
    // Gates are numbered by their place among the children. Starting at the middle gate shows
    // nothing, skipping one (0, 2, 1) shows a cancelled attempt, and entering one twice does not
    // spoil the lap. With 3.2 s between gates the lap lapses without being shown.
    const struct {
        std::vector<int> gates;
        double secondsBetween;
        bool isShown, isScored;
    } laps[] = {
        {{1, 2}, 0.5, false, false},   {{0, 1, 2}, 0.5, true, true},    {{2, 1, 0}, 0.5, true, true},
        {{0, 2, 1}, 0.5, true, false}, {{0, 1, 1, 2}, 0.5, true, true}, {{0, 1, 2}, 3.2, false, false},
    };
    for (const auto& lap : laps) {
        std::shared_ptr<SideMissionScore> attempt;
        const Subscription panel = SideMissionScore::onScore.Subscribe([&](const auto& score) { attempt = score; });
        for (const int gate : lap.gates) {
            loop.OnPlayerEnteredGate(gate);
            game.RunFor(lap.secondsBetween);
        }
        // This wait is longer than the 3.2 s gap that ends a lap, so no open lap reaches into the
        // next case.
        game.RunFor(4);
        EXPECT_EQ(attempt != nullptr, lap.isShown) << lap.gates.front() << lap.gates.size();
        if (attempt) EXPECT_EQ(attempt->finished, lap.isScored) << lap.gates.front() << lap.gates.size();
        if (attempt) EXPECT_EQ(attempt->cancelled, !lap.isScored);
    }
}

TEST_F(SideMissions, ThePanelShowsAttemptsInTurnAndCloses) {
    LoadScene("nodes: [{template: ui/roam/SideMission.yaml}]");
    game.RunFrames();
    UISideMission& panel = *Scenes::Find<UISideMission>();
    // Opaque already, the panel has nothing to fade in, and must not wait for a fade that never ends.
    panel.infoCanvasGroup->alpha = 1;

    int shows = 0, hides = 0;
    const Subscription showing = UISideMission::onShow.Subscribe([&] { ++shows; });
    const Subscription hiding = UISideMission::onHide.Subscribe([&] { ++hides; });
    const auto attempt = [](float score, bool finished) {
        return std::make_shared<SideMissionScore>(SideMissionScore{
            .data = Data("BigJump"), .score = score, .currentStars = 1, .cancelled = !finished, .finished = finished});
    };
    // Both scores are raised at once, so the second has to wait until the first has closed. After
    // 5 s the first is still up, at 9.5 s it has gone and the second is open, and by 11.5 s that
    // one has closed too.
    SideMissionScore::onScore(attempt(70, true));
    SideMissionScore::onScore(attempt(12, false));
    game.RunFor(5);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(hides, 0);
    game.RunFor(4.5);
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(hides, 1);
    game.RunFor(2);
    EXPECT_EQ(hides, 2);
    EXPECT_FALSE(panel.root->IsActiveSelf());
}

}  // namespace
}  // namespace vantrel
