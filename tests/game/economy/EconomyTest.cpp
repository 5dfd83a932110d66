#include "engine/audio/Audio.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Scenes.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/economy/level/PlayerLevelManager.h"
#include "game/economy/rewards/RewardWidgets.h"
#include "game/save/car/SaveCarConfig.h"
#include "game/save/economy/SavePlayerLevel.h"
#include "tests/support/GameTest.h"

namespace vantrel {
namespace {

using Economy = GameTest;

CurrencyValue Coins(int quantity, std::string ident = "SoftCoin") {
    CurrencyValue value(nullptr, quantity);
    value.ident = std::move(ident);
    return value;
}

TEST_F(Economy, AStashPaysUpToWhatItHoldsAndSaturates) {
    int refusals = 0;
    const Subscription failed = CurrencyManager::onCurrencySpendFailed.Subscribe([&] { ++refusals; });
    CurrencyManager::Add(Coins(100), "test");
    CurrencyManager::Add(Coins(-5), "test");
    EXPECT_FALSE(CurrencyManager::Spend(Coins(101), "item", "test"));
    EXPECT_TRUE(CurrencyManager::Spend(Coins(100, "Doubloon"), "item", "test"));
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(CurrencyManager::GetSoftCoins().quantity, 0);

    for (int i = 0; i < 2; ++i) CurrencyManager::Add(Coins(INT32_MAX - 1, "HardCoin"), "test");
    EXPECT_EQ(CurrencyManager::GetHardCoins().quantity, INT32_MAX);
}

TEST_F(Economy, ExperienceBecomesLevelsAndPrizesOnlyWhenConsumed) {
    LoadCommon();
    PlayerLevelManager& levels = *PlayerLevelManager::instance;
    levels.data = std::make_shared<PlayerLevelData>();
    levels.data->levels = {{1},
                           {2, 100, {.currencyValue = Coins(10)}},
                           {3, 200, {.rewardType = RewardPrize::RewardType::Car, .carIdent = "tarn"}},
                           {4, 300, {.currencyValue = Coins(1000)}}};

    Reward{.softCurrency = 5, .hardCurrency = -1, .xp = 350}.ConsumeReward("test");
    EXPECT_EQ(levels.GetCurrentLevel().levelNumber, 1);
    EXPECT_EQ(levels.ConsumePendingXP(), (PlayerLevelManager::XPConsumed{350, 0, 0, 2, 50}));
    EXPECT_EQ(CurrencyManager::GetSoftCoins().quantity, 15);
    const auto prize = SaveCarConfig::Load("tarn", false, ReadOnly);
    EXPECT_TRUE(prize->purchased && !prize->claimed);

    for (int i = 0; i < 2; ++i) levels.AddXP(INT32_MAX, "test");
    EXPECT_EQ(levels.ConsumePendingXP(), (PlayerLevelManager::XPConsumed{INT32_MAX, 2, 50, 3, 0}));
    EXPECT_TRUE(levels.IsXPPending() && !levels.CanConsumePendingXP());

    levels.data->levels.resize(2);
    EXPECT_EQ(levels.GetCurrentLevel().levelNumber, 2);
    EXPECT_FALSE(levels.GetNextLevel());
}

TEST_F(Economy, TheVideoBonusStepsDownWithTheBase) {
    UIVideoRewardBonus& bonus = Node::Create("Bonus").Add<UIVideoRewardBonus>();
    for (const auto& [base, total] : {std::pair{1000, 5000}, {1001, 3003}, {2000, 6000}, {2001, 4002}}) {
        bonus.baseValue = Coins(base);
        EXPECT_EQ(bonus.GetTotalValue().quantity, total);
        EXPECT_EQ(bonus.GetBonusValue().quantity, total - base);
    }
}

TEST_F(Economy, TheStashLabelCountsAndABuyButtonSoundsWhetherItCanPay) {
    LoadCommon();
    LoadScene(R"(nodes:
      - Canvas: {}
        children:
          - Widget: {anchor: Top, size: [400, 80]}
            Label: {style: Number}
            UICurrencyStashText: {data: catalogues/currencies/SoftCoin.yaml, text: .}
          - name: Buy
            template: ui/theme/Button.yaml
            UIBuyButton: {text: Caption, audioClipPurchaseSuccess: sounds/ui/Purchase.wav, audioClipPurchaseFail: sounds/ui/Denied.wav})");
    CurrencyManager::Add(Coins(5000), "test");
    game.RunFrames(24);
    Play("expect-text 2,500\nwait 1\nexpect-text 5,000");

    std::vector<std::string> sounds;
    const Subscription heard =
        Audio::onSoundStarted.Subscribe([&](SoundSource&, const Sound& sound) { sounds.push_back(sound.AssetPath()); });
    for (const auto& price : {std::optional(Coins(5001)), std::optional(Coins(5000)), std::optional<CurrencyValue>()}) {
        Scenes::Find<UIBuyButton>()->SetPrice(price);
        sounds.clear();
        Play("tap Buy");
        EXPECT_THAT(sounds, testing::Contains(price && price->quantity > 5000 ? "sounds/ui/Denied.wav"
                                                                              : "sounds/ui/Purchase.wav"));
    }
}

}  // namespace
}  // namespace vantrel
