/*
 * Exercises the economy through its public calls and events: the currency stash, experience and
 * levels, daily prizes, time played, coin pop-ups, the video bonus and the buy button. Tests
 * usually change state through a manager or a save record, then read it back through another
 * route, such as the stash total, a reloaded record, a log line or a label's text. Components that
 * check their tables on activation are added to an inactive node, filled in, and only then
 * switched on. Expected amounts are running totals, so inserting a payment in the middle of a test
 * shifts the figures after it.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/economy/daily_reward/DailyRewardManager.h"
#include "game/economy/level/PlayerLevelManager.h"
#include "game/economy/rewards/RewardWidgets.h"
#include "game/economy/statistics/UIStatisticsPanel.h"
#include "game/save/SaveCache.h"
#include "game/save/car/SaveCarConfig.h"
#include "game/save/economy/SaveDailyReward.h"
#include "game/save/economy/SavePlayerLevel.h"
#include "game/save/player/SavePlayer.h"
#include "game/world/pick_ups/StageCurrencyReward.h"
#include "tests/support/GameTest.h"

namespace vantrel {
namespace {

using Economy = GameTest;

// The value has no currency data behind it, only an ident set by hand, so prizes and prices can be
// written without loading a catalogue.
CurrencyValue Coins(int quantity, std::string ident = "SoftCoin") {
    CurrencyValue value(nullptr, quantity);
    value.ident = std::move(ident);
    return value;
}

TEST_F(Economy, AStashPaysUpToWhatItHoldsAndSaturates) {
    int refusals = 0;
    const Subscription failed = CurrencyManager::onCurrencySpendFailed.Subscribe([&] { ++refusals; });
    CurrencyManager::Add(Coins(100), "test");
    // A negative amount must change nothing. Were it subtracted, the stash would hold 95 and the
    // spend of 100 below would be refused.
    CurrencyManager::Add(Coins(-5), "test");
    EXPECT_FALSE(CurrencyManager::Spend(Coins(101), "item", "test"));
    // An ident that is neither of the two currencies is paid from the soft coins, which is why the
    // soft stash ends at 0.
    EXPECT_TRUE(CurrencyManager::Spend(Coins(100, "Doubloon"), "item", "test"));
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(CurrencyManager::GetSoftCoins().quantity, 0);

    // Twice INT32_MAX - 1 does not fit in an int, so the sum has to stop at INT32_MAX rather than
    // wrap to a negative stash.
    for (int i = 0; i < 2; ++i) CurrencyManager::Add(Coins(INT32_MAX - 1, "HardCoin"), "test");
    EXPECT_EQ(CurrencyManager::GetHardCoins().quantity, INT32_MAX);
}

TEST_F(Economy, ExperienceBecomesLevelsAndPrizesOnlyWhenConsumed) {
    LoadCommon();
    PlayerLevelManager& levels = *PlayerLevelManager::instance;
    levels.data = std::make_shared<PlayerLevelData>();
    // The first level costs nothing. The number after each later level is the experience needed to
    // reach it from the one before, not a running total.
    levels.data->levels = {{1},
                           {2, 100, {.currencyValue = Coins(10)}},
                           {3, 200, {.rewardType = RewardPrize::RewardType::Car, .carIdent = "tarn"}},
                           {4, 300, {.currencyValue = Coins(1000)}}};

    // Coins reach the stash at once, while experience is only put aside, so the level is still 1
    // on the next line.
    Reward{.softCurrency = 5, .hardCurrency = -1, .xp = 350}.ConsumeReward("test");
    EXPECT_EQ(levels.GetCurrentLevel().levelNumber, 1);
    // The figures are the amount, then level index and experience before and after. Of 350, level
    // 2 takes 100 and level 3 takes 200, which leaves index 2 with 50. The stash then holds 5 from
    // the reward and 10 from level 2.
    EXPECT_EQ(levels.ConsumePendingXP(), (PlayerLevelManager::XPConsumed{350, 0, 0, 2, 50}));
    EXPECT_EQ(CurrencyManager::GetSoftCoins().quantity, 15);
    const auto prize = SaveCarConfig::Load("tarn", false, ReadOnly);
    EXPECT_TRUE(prize->purchased && !prize->claimed);

    // Pending experience saturates like the stash. The last level is index 3 and keeps no
    // experience of its own, so the count ends at 0.
    for (int i = 0; i < 2; ++i) levels.AddXP(INT32_MAX, "test");
    EXPECT_EQ(levels.ConsumePendingXP(), (PlayerLevelManager::XPConsumed{INT32_MAX, 2, 50, 3, 0}));
    // What the last level could not use stays pending, so pending experience alone does not mean
    // that there is something to consume.
    EXPECT_TRUE(levels.IsXPPending() && !levels.CanConsumePendingXP());

    // The saved index is still 3 but the table now ends at index 1, so the level is read as the
    // last one left and has no next.
    levels.data->levels.resize(2);
    EXPECT_EQ(levels.GetCurrentLevel().levelNumber, 2);
    EXPECT_FALSE(levels.GetNextLevel());
}

TEST_F(Economy, ADamagedLevelTableOrRecordIsReadWithinTheTable) {
    const auto record = SavePlayerLevel::Load(PrivateCopy);
    // Each field is out of range in its own way: an index past the four levels, negative
    // experience, and pending experience that the last level cannot take.
    record->playerLevelIndex = 9;
    record->playerLevelXP = -5;
    record->playerLevelXPPending = 500;
    record->Save();

    Node& node = Node::Create("Levels");
    node.SetActive(false);
    PlayerLevelManager& levels = node.Add<PlayerLevelManager>();
    levels.data = std::make_shared<PlayerLevelData>();
    levels.data->levels = {{1},
                           {2, 100, {.currencyValue = Coins(10)}},
                           {3, 0, {.rewardType = RewardPrize::RewardType::Car, .carIdent = "nonesuch"}},
                           {4, 300, {.currencyValue = Coins(1000)}}};
    // Activation checks the table and the saved record, so both must be in place before this line
    // for the warnings below to be logged.
    node.SetActive(true);
    EXPECT_TRUE(game.HasLogged("Level 3 takes no experience"));
    EXPECT_TRUE(game.HasLogged("The car nonesuch of level 3 is not in the catalogue"));
    EXPECT_TRUE(game.HasLogged("The saved level 9 with -5 experience and 500 pending does not fit"));
    EXPECT_EQ(levels.GetCurrentLevel().levelNumber, 4);
    EXPECT_TRUE(levels.IsLastLevelReached());
    EXPECT_FALSE(levels.CanConsumePendingXP());

    // A level that takes nothing comes with the one before; a car that the catalogue lacks is not granted.
    record->playerLevelIndex = 0;
    // Level 2 needs only 100, so the 250 saved is read as 100.
    record->playerLevelXP = 250;
    record->playerLevelXPPending = 100;
    record->Save();
    EXPECT_EQ(levels.GetCurrentXP(), 100);
    // The full 100 buys level 2, level 3 costs 0 and follows at once, and the pending 100 goes
    // towards the 300 of level 4. That gives index 2 with 100.
    EXPECT_EQ(levels.ConsumePendingXP(), (PlayerLevelManager::XPConsumed{100, 0, 100, 2, 100}));
    EXPECT_TRUE(game.HasLogged("The car nonesuch of a player_level_reward prize is not in the catalogue"));
    EXPECT_EQ(CurrencyManager::GetSoftCoins().quantity, 10);
}

// Both streaks are filled while the node is inactive, because their lengths and prizes are checked
// on activation.
DailyRewardManager& MakeDailyRewards(std::vector<RewardPrize> first, std::vector<RewardPrize> later) {
    Node& node = Node::Create("Daily rewards");
    node.SetActive(false);
    DailyRewardManager& daily = node.Add<DailyRewardManager>();
    daily.firstStreak.prizes = std::move(first);
    daily.defaultStreak.prizes = std::move(later);
    node.SetActive(true);
    return daily;
}

// The player record is credited with the time played only as it is saved, which nothing may do for a whole session.
TEST_F(Economy, TimePlayedCountsTheSessionSoFarAndIsKeptWhenTheGameGoesAway) {
    LoadCommon();
    SavePlayer::Load(PrivateCopy)->Save();
    game.RunFor(125);
    StatisticsValue figures;
    figures.Refresh();
    EXPECT_NEAR(figures.playedTime, 125, 0.5);
    // Seconds are dropped, not rounded: 125 s is 2 min 5 s.
    EXPECT_EQ(UIStatisticsPanel::FormatPlayedTime(figures.playedTime), "0h 2m");
    for (const auto& [seconds, shown] : {std::pair{3725.f, "1h 2m"}, {59.f, "0h 0m"}})
        EXPECT_EQ(UIStatisticsPanel::FormatPlayedTime(seconds), shown);

    Play("background 30");
    // A fresh cache makes the next load read what was stored when the game went to the background,
    // not a record still held in memory.
    System::Get<SaveCache>() = SaveCache();
    EXPECT_NEAR(SavePlayer::Load(ReadOnly)->playedTime, 125, 0.5);
    // The session is now in the record as well. The total must stay near 125, neither adding the
    // session a second time, which would give 250, nor counting the 30 spent in the background.
    figures.Refresh();
    EXPECT_NEAR(figures.playedTime, 125, 0.5);
}

TEST_F(Economy, TheDailyRewardPaysTheNextDayOfItsStreakOnceADay) {
    using enum RewardPrize::RewardType;
    DailyRewardManager& daily = MakeDailyRewards(
        {{.currencyValue = Coins(1)}, {.currencyValue = Coins(2)}, {.rewardType = Car, .carIdent = "corvane"}},
        {{.currencyValue = Coins(10)}, {.currencyValue = Coins(20)}});
    EXPECT_TRUE(game.HasLogged("The first streak has 3 days and the default streak 2"));
    // Time passes in the background, and the frames afterwards let the game take notice of it
    // before the next check.
    const auto waitHours = [&](double hours) {
        game.SpendInBackground(hours * 3600);
        game.RunFrames();
    };

    EXPECT_TRUE(daily.ClaimReward());
    EXPECT_FALSE(daily.ClaimReward());
    // 23.99 hours falls just short of the day and the 0.02 that follows brings it to 24.01, so the
    // two checks straddle the limit.
    waitHours(23.99);
    EXPECT_FALSE(daily.IsRewardAvailable());
    waitHours(0.02);
    EXPECT_TRUE(daily.IsRewardAvailable());
    // Days away skip nothing.
    waitHours(5 * 24);
    EXPECT_TRUE(daily.ClaimReward());
    EXPECT_EQ(CurrencyManager::GetSoftCoins().quantity, 3);

    waitHours(24);
    EXPECT_EQ(daily.ClaimRewardAndGet()->carIdent, "corvane");
    const auto car = SaveCarConfig::Load("corvane", false, ReadOnly);
    EXPECT_TRUE(car->purchased && !car->claimed);
    EXPECT_EQ(DailyRewardManager::GetNumStreaksCompleted(), 1);
    EXPECT_EQ(daily.GetCurrentDayIndex(), 0);
    // The default streak pays 10, 20 and then 10 again, taking the stash from 3 to 43 and leaving
    // index 1. Its wrap does not raise the number of completed streaks, which stays at 1.
    for (int day = 0; day < 3; ++day) {
        waitHours(24);
        EXPECT_TRUE(daily.ClaimReward());
    }
    EXPECT_EQ(CurrencyManager::GetSoftCoins().quantity, 43);
    EXPECT_EQ(daily.GetCurrentDayIndex(), 1);
    EXPECT_EQ(DailyRewardManager::GetNumStreaksCompleted(), 1);
}

TEST_F(Economy, ADailyPrizeThatCannotBePaidKeepsItsDayAndADamagedDayIsReadWithinTheStreak) {
    const auto record = SaveDailyReward::Load(PrivateCopy);
    // One completed streak selects the default prizes, and 5 is read as 1. Day 9 is read as index
    // 1, the last of the two default days, which holds the car that cannot be paid.
    record->currentDayIndex = 9;
    record->numStreaksCompleted = 5;
    record->Save();
    using enum RewardPrize::RewardType;
    DailyRewardManager& daily = MakeDailyRewards(
        {{.currencyValue = Coins(1)}}, {{.currencyValue = Coins(10)}, {.rewardType = Car, .carIdent = "nonesuch"}});
    EXPECT_TRUE(game.HasLogged("The car nonesuch of a daily prize is not in the catalogue"));
    EXPECT_TRUE(
        game.HasLogged("The saved day 9 after 5 streaks does not fit the streaks, and is read as day 1 after 1"));

    // A failed claim must leave everything as it was: the same day, still available, and no claim
    // time stored that would start the wait for the next day.
    EXPECT_FALSE(daily.ClaimReward());
    EXPECT_EQ(daily.GetCurrentDayIndex(), 1);
    EXPECT_TRUE(daily.IsRewardAvailable());
    EXPECT_EQ(SaveDailyReward::Load(ReadOnly)->lastRewardClaimedTimestamp, -1);
}

/// A pick-up of 50 coins, over a stash of 1,000.
StageCurrencyReward& CoinOf50OverAStashOf1000() {
    Node& node = Node::Create("Coin");
    node.SetActive(false);
    StageCurrencyReward& coin = node.Add<StageCurrencyReward>();
    coin.reward = Coins(50);
    CurrencyManager::Add(Coins(1000), "test");
    return coin;
}

TEST_F(Economy, ACoinPopUpCountsFromTheStashBeforeItsAmountAndEveryOneQueuedBehindIt) {
    LoadCommon();
    LoadScene("nodes: [{template: ui/roam/PayOuts.yaml}]");
    StageCurrencyReward& coin = CoinOf50OverAStashOf1000();
    // Two coins taken at once are both in the stash before the first is shown.
    for (int i = 0; i < 2; ++i) {
        // The stash is credited before the event, so the pop-up has to work back from the total to
        // find where its count starts.
        CurrencyManager::Add(Coins(50), "test");
        StageCurrencyReward::onRewarded(coin);
    }
    const auto stash = [] { return Scenes::FindNode("Stash line/Stash")->Get<Label>()->Text(); };
    game.RunFrames(1);
    // The stash already holds 1,100. Taking off this coin's 50 and the 50 queued behind it gives
    // the starting 1,000.
    EXPECT_THAT(stash(), testing::EndsWith(" 1,000"));
    // The second takes the pop-up over from the first, whose count stops rather than write over it.
    game.RunFrames(1);
    EXPECT_THAT(stash(), testing::EndsWith(" 1,050"));
    game.RunFor(2.5);
    EXPECT_THAT(stash(), testing::EndsWith(" 1,100"));
}

TEST_F(Economy, AnAmountTakenDuringACountIsNotFadedOutByTheCountBefore) {
    LoadCommon();
    LoadScene("nodes: [{template: ui/roam/PayOuts.yaml}]");
    StageCurrencyReward& coin = CoinOf50OverAStashOf1000();
    const auto take = [&coin] {
        CurrencyManager::Add(Coins(50), "test");
        StageCurrencyReward::onRewarded(coin);
    };
    take();
    // Halfway through counting the first, whose count would end at 2 s and fade the pop-up at 4 s.
    game.RunFor(1.5);
    take();
    // This is 4.3 s after the first coin, past its fade at 4 s. The second was taken at 1.5 s, so
    // its own fade is due at 5.5 s.
    game.RunFor(2.8);
    EXPECT_TRUE(Scenes::FindNode("Pay-outs/Coins", Inactive::Include)->IsActiveSelf());
    EXPECT_FALSE(Scenes::FindNode("Coins/Fade out", Inactive::Include)->IsActiveSelf());
    EXPECT_THAT(Scenes::FindNode("Stash line/Stash")->Get<Label>()->Text(), testing::EndsWith(" 1,100"));
    // Now at 5.8 s, the second coin's fade has begun.
    game.RunFor(1.5);
    EXPECT_TRUE(Scenes::FindNode("Coins/Fade out", Inactive::Include)->IsActiveSelf());
}

TEST_F(Economy, TheVideoBonusStepsDownWithTheBase) {
    UIVideoRewardBonus& bonus = Node::Create("Bonus").Add<UIVideoRewardBonus>();
    // The bases sit on both sides of each step: five times up to 1000, three times up to 2000, and
    // twice beyond. The total includes the base, so the bonus is the total less the base.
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
    // Partway through, the label shows half of the 5,000, which proves that it counts up instead
    // of jumping.
    game.RunFrames(24);
    Play("expect-text 2,500\nwait 1\nexpect-text 5,000");

    // Declared before the subscription that writes to it, so it is destroyed after it.
    std::vector<std::string> sounds;
    const Subscription heard =
        Audio::onSoundStarted.Subscribe([&](SoundSource&, const Sound& sound) { sounds.push_back(sound.AssetPath()); });
    // One coin too dear, exactly affordable, and no price at all, which sounds like a success.
    for (const auto& price : {std::optional(Coins(5001)), std::optional(Coins(5000)), std::optional<CurrencyValue>()}) {
        Scenes::Find<UIBuyButton>()->SetPrice(price);
        // Cleared just before the tap, so that a sound from an earlier round cannot satisfy the
        // check.
        sounds.clear();
        Play("tap Buy");
        EXPECT_THAT(sounds, testing::Contains(price && price->quantity > 5000 ? "sounds/ui/Denied.wav"
                                                                              : "sounds/ui/Purchase.wav"));
    }
}

}  // namespace
}  // namespace vantrel
