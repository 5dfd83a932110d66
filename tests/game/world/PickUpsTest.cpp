/*
 * Drives a car along +z over coins and experience boards, then checks what they pay and what is
 * left of them. Each test loads an inline scene, runs a frame, drives, and compares the payments
 * and nodes with what stood there before. Two of the tests also unload the scene and load it again
 * by name, which tells what is remembered outside the scene from what lives in it.
 */
#include "engine/scene/Scenes.h"
#include "game/car/catalogue/config/CarConfig.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/economy/level/PlayerLevelManager.h"
#include "game/missions/MissionManager.h"
#include "game/world/pick_ups/StageCurrencyReward.h"
#include "game/world/pick_ups/StageXPReward.h"
#include "tests/support/GameTest.h"
#include "tests/support/IdleMission.h"
#include "tools/playtest/ShowCar.h"
#include "tools/playtest/driving/ProvingGround.h"

namespace vantrel {
namespace {

class PickUps : public GameTest {
protected:
    PickUps() {
        LoadCommon();
        ground.UseCar(ShowCar::FactoryConfig("pika"));
    }

    /// Drives the car from the origin along +z for that long.
    void DriveThrough(float seconds = 4) {
        ground.Reset();
        ground.Drive({Key::Up}, seconds);
    }

    /// Leaves the scene and comes back to it, as a race in between would.
    void LoadAgain(const std::string& scene) {
        // Unloading is asynchronous, so the helper waits until the name is gone. Loading sooner
        // could leave the old copy in place and prove nothing about remembered rewards.
        Scenes::UnloadAsync(scene);
        ASSERT_TRUE(game.RunUntil([&] { return !Scenes::Named(scene); }, 1));
        ASSERT_TRUE(Scenes::Load(scene, LoadMode::Additive));
        game.RunFrames(2);
    }

    ProvingGround ground{game};
};

TEST_F(PickUps, ACoinPaysOnceAndStaysTakenForTheRestOfTheRun) {
    LoadScene(
        "nodes: [{name: Coins, children: ["
        " {name: Near, template: templates/roam/Coin.yaml, position: [0, 0, 20], with: {coins: 150}},"
        " {name: Far, template: templates/roam/Coin.yaml, position: [0, 0, -500]}]}]");
    game.RunFrames();
    // The name is kept because the scene object goes away in LoadAgain; it is also the key under
    // which the registry counts rewards.
    const std::string scene = Scenes::FindNode("Coins/Near")->GetScene()->Name();
    auto& registry = StageCurrencyRewardManager::instance();
    EXPECT_EQ(registry.GetNumRegisteredRewards(scene), 2);

    int taken = 0;
    const Subscription counting = StageCurrencyReward::onRewarded.Subscribe([&] { ++taken; });
    const int64_t before = CurrencyManager::GetSoftCoins().quantity;
    DriveThrough();
    // Two coins are registered, but the one at z = -500 lies behind the car, so a single payment
    // of 150 is due.
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(CurrencyManager::GetSoftCoins().quantity - before, 150);
    EXPECT_EQ(registry.GetNumCollectedRewards(scene), 1);
    EXPECT_FALSE(Scenes::FindNode("Coins/Near/Whole"));
    EXPECT_TRUE(Scenes::FindNode("Coins/Near/Taken"));

    LoadAgain(scene);
    EXPECT_FALSE(Scenes::FindNode("Coins/Near/Whole"));
    EXPECT_TRUE(Scenes::FindNode("Coins/Near/Taken"));
    EXPECT_TRUE(Scenes::FindNode("Coins/Far/Whole"));
    DriveThrough();
    // The subscription spans both drives, so a count still at 1 means that the second drive paid
    // nothing. Two registered rewards mean that the reload added no duplicates.
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(registry.GetNumRegisteredRewards(scene), 2);
}

TEST_F(PickUps, AnExperienceBoardPaysOnceEver) {
    LoadScene(
        "nodes: [{name: Board, template: templates/roam/Experience.yaml, position: [0, 0, 20],"
        " with: {ident: lakeside_town, xp: 250}}]");
    game.RunFrames();
    const std::string scene = Scenes::FindNode("Board")->GetScene()->Name();
    std::vector<int> paid;
    const Subscription counting = PlayerLevelManager::onXPAdded.Subscribe([&](int xp, auto&) { paid.push_back(xp); });

    DriveThrough();
    EXPECT_THAT(paid, testing::ElementsAre(250));
    EXPECT_TRUE(PlayerLevelManager::instance->IsStageXPRewarded("lakeside_town"));
    Node& payment = *Scenes::FindNode("Board/Payment");
    // Switching the node off and on activates it again while the ident is already marked as
    // rewarded.
    payment.SetActive(false);
    payment.SetActive(true);
    EXPECT_EQ(paid.size(), 1u);

    LoadAgain(scene);
    EXPECT_FALSE(Scenes::FindNode("Board"));
}

TEST_F(PickUps, OnlyFreeRoamHasThem) {
    LoadScene(
        "nodes: [{name: Coin, template: templates/roam/Coin.yaml, position: [0, 0, 20]},"
        " {name: Board, template: templates/roam/Experience.yaml, position: [0, 0, 30], with: {ident: "
        "lakeside_town}}]");
    game.RunFrames();
    IdleMission race;
    // Announcing a mission other than free roam has to take both nodes out before the car reaches
    // z = 20 and 30.
    MissionManager::onMissionInitialized(race);
    const int64_t before = CurrencyManager::GetSoftCoins().quantity;
    DriveThrough();
    EXPECT_FALSE(Scenes::FindNode("Coin"));
    EXPECT_FALSE(Scenes::FindNode("Board"));
    EXPECT_EQ(CurrencyManager::GetSoftCoins().quantity, before);
    EXPECT_FALSE(PlayerLevelManager::instance->IsStageXPRewarded("lakeside_town"));
}

}  // namespace
}  // namespace vantrel
