/*
 * Shows the streak of daily prizes and lets the player claim the one that is due. A request event
 * opens the panel, which offers either the claim or the close button; a claim goes to
 * DailyRewardManager and then closes the panel. The slots and the countdown text keep no copy of
 * the streak: their Refresh routines wait until the manager exists, read it afresh and redraw,
 * when enabled and when the language changes. The badge polls the manager every frame instead.
 */
#include "game/economy/daily_reward/UIDailyRewardPanel.h"

#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "game/common/ColorExtension.h"
#include "game/common/widgets/Indicators.h"
#include "game/economy/currency/UIStashButton.h"
#include "game/economy/daily_reward/DailyRewardManager.h"

namespace vantrel {

REGISTER_TYPE(UIDailyRewardPanel);
REGISTER_TYPE(UIDailyRewardSlot);
REGISTER_TYPE(UIDailyRewardComeBackDays);
REGISTER_TYPE(UIDailyRewardButton);

void UIDailyRewardPanel::Describe(Fields& fields) {
    fields("root", root, Required);
    fields("claimButton", claimButton, Required);
    fields("closeButton", closeButton, Required);
    fields.Method("OnClaimButtonPressed", this, &UIDailyRewardPanel::OnClaimButtonPressed);
    fields.Method("OnCloseButtonPressed", this, &UIDailyRewardPanel::OnCloseButtonPressed);
}

void UIDailyRewardPanel::OnEnable() {
    Listen(onRequestShowPanel, [this] { ShowPanel(true); });
}

void UIDailyRewardPanel::ShowPanel(bool show) {
    // A repeated request changes nothing, so onEnabled and onDisabled fire only when the root
    // really changes state.
    if (show == root->IsActiveSelf()) return;
    if (!show) {
        root->SetActive(false);
        onDisabled();
        return;
    }
    const bool isAvailable = DailyRewardManager::instance->IsRewardAvailable();
    // Exactly one of the two buttons is shown. The choice is made on opening, so a prize that
    // falls due while the panel is open does not swap them.
    claimButton->SetActive(isAvailable);
    closeButton->SetActive(!isAvailable);
    root->SetActive(true);
    onEnabled();
}

void UIDailyRewardPanel::OnClaimButtonPressed() {
    DailyRewardManager& manager = *DailyRewardManager::instance;
    // Read before the claim, because claiming moves the current day on and GetCurrentReward would
    // then give the next prize.
    const RewardPrize* prize = manager.GetCurrentReward();
    const CurrencyValue value = prize ? prize->currencyValue : CurrencyValue();
    if (manager.ClaimReward()) UIStashButton::onAddCurrencyAnimationRequested(claimButton->Position(), value);
    ShowPanel(false);
}

void UIDailyRewardSlot::Describe(Fields& fields) {
    fields("dayIndex", dayIndex);
    fields("notTodayBackgroundImage", notTodayBackgroundImage, Required);
    fields("headerTodayRoot", headerTodayRoot, Required);
    fields("headerNotTodayRoot", headerNotTodayRoot, Required);
    fields("softCoinsRoot", softCoinsRoot, Required);
    fields("softCoinsText", softCoinsText, Required);
    fields("softCoinsTodayBackgroundImage", softCoinsTodayBackgroundImage, Required);
    fields("hardCoinsRoot", hardCoinsRoot, Required);
    fields("hardCoinsText", hardCoinsText, Required);
    fields("hardCoinsTodayBackgroundImage", hardCoinsTodayBackgroundImage, Required);
    fields("carRoot", carRoot, Required);
    fields("carTodayBackgroundImage", carTodayBackgroundImage, Required);
    fields("claimedRoot", claimedRoot, Required);
    fields("dayText", dayText, Required);
    fields("dayLocalizedString", dayLocalizedString);
}

void UIDailyRewardSlot::OnEnable() {
    Listen(Languages::onChanged, [this] { Start(Refresh()); });
    Start(Refresh());
}

Routine UIDailyRewardSlot::Refresh() {
    co_await Until([] { return static_cast<bool>(DailyRewardManager::instance); });
    const DailyRewardManager& manager = *DailyRewardManager::instance;
    const RewardPrize* prize = manager.GetRewardForDayIndex(dayIndex);
    const int currentDayIndex = manager.GetCurrentDayIndex();
    // The current day is today's only while its prize can be claimed. After a claim the index has
    // moved on, and no slot is today's until the wait is over.
    const bool isToday = manager.IsRewardAvailable() && currentDayIndex == dayIndex;

    const auto show = [isToday](const Ref<Node>& shown, const Ref<Node>& todayBackground,
                                std::initializer_list<Ref<Node>> hidden) {
        for (const Ref<Node>& other : hidden) other->SetActive(false);
        shown->SetActive(true);
        todayBackground->SetActive(isToday);
    };
    // Without a prize, or with one that fits no branch, the prize roots stay as they were.
    if (prize && prize->rewardType == RewardPrize::RewardType::Car) {
        show(carRoot, carTodayBackgroundImage, {softCoinsRoot, hardCoinsRoot});
    } else if (prize && prize->IsSoftCoinsReward()) {
        show(softCoinsRoot, softCoinsTodayBackgroundImage, {carRoot, hardCoinsRoot});
        softCoinsText->SetText(Format::Number(prize->currencyValue.quantity, "N0"));
    } else if (prize && prize->IsHardCoinsReward()) {
        show(hardCoinsRoot, hardCoinsTodayBackgroundImage, {carRoot, softCoinsRoot});
        hardCoinsText->SetText(Format::Number(prize->currencyValue.quantity, "N0"));
    }
    // With day index 2 ready to claim, slots 0 and 1 show as claimed, slot 2 as today's and slot 3
    // onwards as still to come. While the wait runs, slot 2 counts as still to come too.
    notTodayBackgroundImage->SetActive(!isToday && dayIndex >= currentDayIndex);
    headerNotTodayRoot->SetActive(!isToday && dayIndex >= currentDayIndex);
    headerTodayRoot->SetActive(isToday);
    claimedRoot->SetActive(dayIndex < currentDayIndex);
    dayText->SetText(dayLocalizedString.Get() + " " + std::to_string(dayIndex + 1));
}

void UIDailyRewardComeBackDays::Describe(Fields& fields) {
    fields("comeBackDaysColor", comeBackDaysColor);
    fields("comeBackDaysLocalizedString", comeBackDaysLocalizedString);
    fields("comeBackDaysSingleLocalizedString", comeBackDaysSingleLocalizedString);
    fields("comeBackDaysText", comeBackDaysText, Required);
}

void UIDailyRewardComeBackDays::OnEnable() {
    Listen(DailyRewardManager::onRewardClaimed, [this] { Start(Refresh()); });
    Listen(Languages::onChanged, [this] { Start(Refresh()); });
    Start(Refresh());
}

Routine UIDailyRewardComeBackDays::Refresh() {
    co_await Until([] { return static_cast<bool>(DailyRewardManager::instance); });
    const DailyRewardManager& manager = *DailyRewardManager::instance;
    const int length = manager.GetCurrentStreakLength();
    // Days from now until the last prize. In a streak of 7 at index 2, a claimable prize gives 7 -
    // 2 - 1 = 4; while waiting, index 2 is itself a day ahead, which gives 5.
    const int days = length - manager.GetCurrentDayIndex() - (manager.IsRewardAvailable() ? 1 : 0);
    const std::string number = ColorExtension::TagString(comeBackDaysColor, std::to_string(days));
    // On the last day, with its prize ready, the count is 0 and the text is blanked rather than
    // hidden.
    if (length == 0 || days < 1) {
        comeBackDaysText->SetText("");
    } else {
        comeBackDaysText->SetText(
            (days == 1 ? comeBackDaysSingleLocalizedString : comeBackDaysLocalizedString).Get(number));
    }
}

void UIDailyRewardButton::Describe(Fields& fields) {
    fields("badge", badge);
    fields.Method("OnButtonPressed", this, &UIDailyRewardButton::OnButtonPressed);
}

void UIDailyRewardButton::OnEnable() {
    // Sets the badge at once instead of leaving an old count until the next frame.
    OnFrame();
}

void UIDailyRewardButton::OnFrame() {
    // The badge is optional and the manager may not exist yet. The answer becomes a count of 1 or
    // 0.
    if (badge && DailyRewardManager::instance)
        badge->numNotifications = DailyRewardManager::instance->IsRewardAvailable();
}

}  // namespace vantrel
