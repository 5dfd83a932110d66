/*
 * Follows achievements from the catalogue to the payment: the text shown, when a goal counts as
 * met, and what a claim pays with or without a video. The tests of the manager and of claims put
 * their own entries into the shared catalogue and write a coin total into the save, both before
 * LoadCommon, because goals already met are completed while it runs. Claims go through the rows of
 * a small scene built in the test. The last test uses a car instead and follows a jump from its
 * event into the save.
 */
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/common/widgets/Indicators.h"
#include "game/driving/skills/kinds/AirSkills.h"
#include "game/economy/achievements/AchievementData.h"
#include "game/economy/achievements/AchievementKinds.h"
#include "game/economy/achievements/CarAchievementHandler.h"
#include "game/economy/achievements/UIAchievementPanel.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/save/economy/SaveAchievement.h"
#include "game/services/ads/AdManager.h"
#include "tests/game/driving/skills/SkillGround.h"
#include "tests/support/GameTest.h"

namespace vantrel {
namespace {

using Achievements = GameTest;

// The reward is the same for all entries, and the sums checked below rest on its 800 soft and 5
// hard coins. The kind is a type name looked up later, so it may be empty or unknown.
std::shared_ptr<AchievementData> Entry(std::string ident, std::string kind, std::string target,
                                       TargetParamType type = TargetParamType::Integer) {
    auto data = std::make_shared<AchievementData>();
    data->ident = std::move(ident);
    data->associatedLogicTypeName = std::move(kind);
    data->localizedDescription.key = "goals.ach.coins";
    data->reward = {.softCurrency = 800, .hardCurrency = 5, .xp = 100};
    data->targetParams = {{.type = type, .value = std::move(target)}};
    return data;
}

// Changes the save alone. Achievements that are already loaded look at it again on
// onMetricsFlushed.
void SetCoins(int coins) {
    const auto record = SaveAchievement::Load(PrivateCopy);
    record->collectedStageCoins = coins;
    record->Save();
}

TEST_F(Achievements, TheDescriptionTellsWhatIsLeftOnlyBelowTheTarget) {
    LoadCommon();
    const auto data = Entry("a", "AchievementCoinsAccum", "1000");
    const std::string plain = data->GetLocalizedDescription();
    EXPECT_EQ(plain, "Pick up 1000 coins on the stages");
    // Of 1000 coins, 400 leave 600 to go. At the target or past it nothing is subtracted, and the
    // progress itself appears: 1200 stays 1200 and does not become -200.
    for (const auto& [progress, left] : {std::pair{"400", "600"}, {"1000", "1000"}, {"1200", "1200"}}) {
        EXPECT_EQ(data->GetLocalizedDescription(progress), plain + TargetText::FormatLeftValue(left)) << progress;
    }
    EXPECT_EQ(TargetText::FormatLeftValue("600"), "\n<color=#BED0FA><size=80%>600 to go</size></color>");
}

TEST_F(Achievements, TheManagerMakesTheKindsThatItKnowsAndCompletesWhatIsAlreadyMet) {
    SetCoins(30);
    // The inventory is handed out as const, so the const is cast away to replace its entries. This
    // has to come before LoadCommon, which builds the achievements from them.
    auto& catalogue = const_cast<AchievementInventory&>(AchievementInventory::instance());
    catalogue.achievements = {Entry("met", "AchievementCoinsAccum", "25"), Entry("far", "AchievementCoinsAccum", "50"),
                              Entry("none", "", "1"), Entry("odd", "AchievementTeleport", "1")};
    std::vector<std::string> completed;
    // Subscribed before LoadCommon, as the 30 coins already meet the target of 25 and the event
    // comes during loading.
    const Subscription heard =
        IAchievement::onAchievementCompleted.Subscribe([&](IAchievement& a) { completed.push_back(a.ident()); });
    // The unknown kind is reported by name. The entry with the empty kind is left out as well,
    // hence two achievements from four entries.
    game.ExpectError("AchievementManager: no se encontró el tipo 'AchievementTeleport' para el logro 'odd'");
    LoadCommon();

    const auto all = AchievementManager::instance->GetAllAchievements();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(completed, std::vector<std::string>{"met"});
    EXPECT_TRUE(all[0]->IsCompleted());
    EXPECT_FALSE(all[1]->IsCompleted());
    // Completing it again must not announce it a second time.
    all[0]->SetCompleted();
    EXPECT_EQ(completed.size(), 1u);

    // 60 coins pass the target of 50, but the completion comes with the flush that follows. "met"
    // is not announced again.
    SetCoins(60);
    CarAchievementHandler::onMetricsFlushed();
    EXPECT_EQ(completed, (std::vector<std::string>{"met", "far"}));
}

TEST_F(Achievements, AClaimPaysOnceAndOnlyForACompletedAchievement) {
    SetCoins(10);
    auto& catalogue = const_cast<AchievementInventory&>(AchievementInventory::instance());
    catalogue.achievements = {Entry("done", "AchievementCoinsAccum", "5"),
                              Entry("open", "AchievementCoinsAccum", "50")};
    LoadCommon();
    LoadScene(R"(nodes:
      - Canvas: {}
        children:
          - {name: Button, Widget: {}, UIAchievementBadgeIcon: {badge: Button/Badge},
             children: [{name: Badge, template: ui/theme/Badge.yaml, UIBadgeIcon: {root: Disc, text: Disc/Count}}]}
          - {name: List, Widget: {}, UIAchievementPanel: {rowPrefab: ui/goals/AchievementRow.yaml, container: .}})");
    game.RunFrames(2);
    const auto rows = Scenes::FindNode("List")->AllInChildren<UIAchievementRow>();
    ASSERT_EQ(rows.size(), 2u);
    const auto badge = Scenes::FindNode("Button")->Get<UIAchievementBadgeIcon>()->badge;
    // Of the two entries, 10 coins meet the target of 5 and not that of 50, so one claim is
    // waiting.
    EXPECT_EQ(badge->numNotifications, 1);
    EXPECT_TRUE(rows[0]->rootCompleted->IsActive());
    EXPECT_TRUE(rows[1]->rootUncompleted->IsActive());

    rows[1]->OnRewardButtonPressed();
    EXPECT_EQ(CurrencyManager::GetSoftCoins().quantity, 0);
    // The second press finds the reward taken, so the sum stays at 800 and does not reach 1600.
    for (int i = 0; i < 2; ++i) rows[0]->OnRewardButtonPressed();
    EXPECT_EQ(CurrencyManager::GetSoftCoins().quantity, 800);
    EXPECT_EQ(CurrencyManager::GetHardCoins().quantity, 5);
    EXPECT_TRUE(rows[0]->rootRewarded->IsActive());
    EXPECT_EQ(badge->numNotifications, 0);

    // A video that ends after the claim pays nothing more.
    AdManager::onVideoRewardClosed("done", true);
    EXPECT_EQ(CurrencyManager::GetSoftCoins().quantity, 800);
}

TEST_F(Achievements, AVideoClaimMultipliesTheCoinsAloneForTheRowOfItsIdent) {
    SetCoins(10);
    auto& catalogue = const_cast<AchievementInventory&>(AchievementInventory::instance());
    catalogue.achievements = {Entry("first", "AchievementCoinsAccum", "5"),
                              Entry("second", "AchievementCoinsAccum", "5")};
    LoadCommon();
    LoadScene(
        "nodes: [{name: List, Canvas: {}, UIAchievementPanel: {rowPrefab: ui/goals/AchievementRow.yaml, container: "
        ".}}]");
    game.RunFrames(2);
    const auto rows = Scenes::FindNode("List")->AllInChildren<UIAchievementRow>();
    // A false result pays nothing and leaves the claim open, so the next call can still pay.
    AdManager::onVideoRewardClosed("second", false);
    EXPECT_EQ(CurrencyManager::GetSoftCoins().quantity, 0);
    AdManager::onVideoRewardClosed("second", true);
    // Five times the 800 coins of the entry. Its 5 hard coins are not paid on this path, unlike
    // with the button.
    EXPECT_EQ(CurrencyManager::GetSoftCoins().quantity, 4000);
    EXPECT_EQ(CurrencyManager::GetHardCoins().quantity, 0);
    EXPECT_TRUE(rows[0]->rootCompleted->IsActive());
    EXPECT_TRUE(rows[1]->rootRewarded->IsActive());
}

// Built on the fixture with a car, because the handler is found among the nodes of the car.
class CarMetrics : public SkillGround {};

TEST_F(CarMetrics, AJumpIsWrittenThreeSecondsLaterOrWhenTheCarGoesAway) {
    Begin();
    const Ref<CarAchievementHandler> handler = car->GetNode().InChildren<CarAchievementHandler>();
    ASSERT_TRUE(handler);
    CarSkillAir::onCarJump(*car, 30);
    // At 2.5 s nothing may be saved yet; the next 0.6 s bring the time to 3.1 s, just past the
    // delay.
    game.RunFor(2.5);
    EXPECT_EQ(SaveAchievement::Load(ReadOnly)->maxJumpDistanceUnits, 0);
    game.RunFor(0.6);
    EXPECT_EQ(SaveAchievement::Load(ReadOnly)->maxJumpDistanceUnits, 30);
    EXPECT_EQ(SaveAchievement::Load(ReadOnly)->jumpDistanceAccumUnits, 30);

    // Someone else's jumps are not the player's.
    CarSkillAir::onCarJump(AddRival(Ahead(6, 20), 0), 80);
    CarSkillAir::onCarJump(*car, 12);
    game.RunFor(1);
    // Only 1 s has passed since the jump, so it is the switching off that writes it. The total
    // becomes 30 + 12 = 42 and the longest jump stays 30; the rival's 80 would show in both.
    car->GetNode().SetActive(false);
    EXPECT_EQ(SaveAchievement::Load(ReadOnly)->jumpDistanceAccumUnits, 42);
    EXPECT_EQ(SaveAchievement::Load(ReadOnly)->maxJumpDistanceUnits, 30);
}

}  // namespace
}  // namespace vantrel
