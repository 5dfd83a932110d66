#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/data/Documents.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "game/economy/achievements/AchievementData.h"
#include "game/economy/achievements/UIAchievementPanel.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/economy/daily_reward/DailyRewardManager.h"
#include "game/economy/level/PlayerLevelManager.h"
#include "game/save/ISaveNotifier.h"
#include "game/save/SaveStore.h"
#include "game/save/economy/SaveAchievement.h"
#include "tests/support/GameTest.h"

namespace vantrel {
namespace {

/// What the file of the record holds, as the next start reads it.
Value Stored(std::string_view group) {
    const std::string name = fmt::format("{0}_{0}.sav", group);
    const std::filesystem::path file = Application::DataFolder() / name;
    if (!std::filesystem::exists(file)) return Value::Map();
    return ParseJson(Files::Read(file), name).At(group);
}

int StoredSoftCoins() {
    const Value stash = Stored("Currency");
    if (!stash.Find("currencies")) return 0;
    for (const Value& entry : stash.At("currencies").AsList()) {
        if (entry.At("ident").AsText() == "SoftCoin") return static_cast<int>(entry.At("current").AsInteger());
    }
    return 0;
}

/// Pays in a process of its own, which is killed the moment that the first record of the payment is on the disk.
void KillAtTheFirstWrite(const std::function<void()>& pay) {
    const pid_t payer = fork();
    ASSERT_GE(payer, 0);
    if (payer == 0) {
        const Subscription written = ISaveNotifier::onSave.Subscribe([](ISave&) { raise(SIGKILL); });
        pay();
        _exit(0);
    }
    int status = 0;
    waitpid(payer, &status, 0);
}

DailyRewardManager& DailyCoins(int coins) {
    Node& node = Node::Create("Daily rewards");
    node.SetActive(false);
    DailyRewardManager& daily = node.Add<DailyRewardManager>();
    daily.firstStreak.prizes = {{.currencyValue = {nullptr, coins}}, {.currencyValue = {nullptr, coins}}};
    daily.defaultStreak.prizes = daily.firstStreak.prizes;
    node.SetActive(true);
    return daily;
}

class RewardPayment;

/// One way of paying a reward: what it pays, and whether the record that tells that it was paid says so.
struct Payment {
    std::string name;
    int coins = 0;
    /// Sets the game up, and gives the payment.
    std::function<std::function<void()>(RewardPayment&)> prepare;
    std::function<bool()> isMarkedPaid;
};

class RewardPayment : public GameTest, public testing::WithParamInterface<Payment> {
public:
    void Common() { LoadCommon(); }
    void Scene(std::string_view yaml) { LoadScene(yaml); }
    void Frames(int count) { game.RunFrames(count); }
};

UIAchievementRow& ClaimableAchievement(RewardPayment& test) {
    const auto stageCoins = SaveAchievement::Load(PrivateCopy);
    stageCoins->collectedStageCoins = 10;
    stageCoins->Save();
    auto data = std::make_shared<AchievementData>();
    data->ident = "done";
    data->associatedLogicTypeName = "AchievementCoinsAccum";
    data->localizedDescription.key = "goals.ach.coins";
    data->reward = {.softCurrency = 800};
    data->targetParams = {{.type = TargetParamType::Integer, .value = "5"}};
    const_cast<AchievementInventory&>(AchievementInventory::instance()).achievements = {data};
    test.Common();
    test.Scene(R"(nodes:
      - Canvas: {}
        children:
          - {name: List, Widget: {}, UIAchievementPanel: {rowPrefab: ui/goals/AchievementRow.yaml, container: .}})");
    test.Frames(2);
    return *Scenes::FindNode("List")->AllInChildren<UIAchievementRow>().at(0);
}

// A reward pays into the stash and marks itself paid in another record. A stop between the two writes would pay it
// again at the next start, or lose it: the stash and the mark must reach the disk together.
TEST_P(RewardPayment, AKillAfterTheFirstWriteLeavesTheRewardPaidExactlyOnce) {
    const std::function<void()> pay = GetParam().prepare(*this);
    // The stash is on the disk before the payment, so that the first write is the payment's own.
    CurrencyManager::Add({nullptr, 0}, "test");
    KillAtTheFirstWrite(pay);

    const SaveStore restarted;
    EXPECT_EQ(StoredSoftCoins(), GetParam().coins);
    EXPECT_TRUE(GetParam().isMarkedPaid());
}

INSTANTIATE_TEST_SUITE_P(
    EveryReward, RewardPayment,
    testing::Values(Payment{"LevelPrize", 250,
                            [](RewardPayment& test) -> std::function<void()> {
                                test.Common();
                                PlayerLevelManager& levels = *PlayerLevelManager::instance;
                                levels.data = std::make_shared<PlayerLevelData>();
                                levels.data->levels = {{1}, {2, 100, {.currencyValue = {nullptr, 250}}}, {3, 1000}};
                                levels.AddXP(100, "test");
                                return [&levels] { levels.ConsumePendingXP(); };
                            },
                            [] { return Stored("PlayerLevel").At("playerLevelIndex").AsInteger() == 1; }},
                    Payment{"DailyPrize", 250,
                            [](RewardPayment&) -> std::function<void()> {
                                DailyRewardManager& daily = DailyCoins(250);
                                return [&daily] { daily.ClaimReward(); };
                            },
                            [] {
                                const Value stored = Stored("DailyReward");
                                const Value* day = stored.Find("currentDayIndex");
                                return day && day->AsInteger() == 1;
                            }},
                    Payment{"AchievementClaim", 800,
                            [](RewardPayment& test) -> std::function<void()> {
                                UIAchievementRow& row = ClaimableAchievement(test);
                                return [&row] { row.OnRewardButtonPressed(); };
                            },
                            [] {
                                const Value stored = Stored("Achievement");
                                const Value* claimed = stored.At("_achievements").Find("done");
                                return claimed && claimed->At("isRewarded").AsBool();
                            }}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace vantrel
