/*
 * Lists the achievements with their claims and shows on a badge how many are waiting. The panel
 * makes one row for each achievement that the manager returns. A claim starts from the reward
 * button, with the whole reward, or from a finished video, with coins alone; both go through
 * `UIAchievementRow::SetRewarded`, which checks the state, marks the claim, pays and raises
 * `onRewarded`. The badge refreshes on that event, on new completions and when the panel has been
 * filled, and counts from the save record, so it needs no rows.
 */
#include "game/economy/achievements/UIAchievementPanel.h"

#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "game/common/TransformParams.h"
#include "game/common/widgets/Indicators.h"
#include "game/economy/achievements/AchievementData.h"
#include "game/economy/achievements/IAchievement.h"
#include "game/economy/currency/UIStashButton.h"
#include "game/economy/rewards/RewardWidgets.h"
#include "game/save/SaveCommit.h"
#include "game/save/economy/SaveAchievement.h"
#include "game/services/ads/AdManager.h"

namespace vantrel {

REGISTER_TYPE(UIAchievementRow);
REGISTER_TYPE(UIAchievementPanel);
REGISTER_TYPE(UIAchievementBadgeIcon);

void UIAchievementRow::Describe(Fields& fields) {
    UIClaimRow::Describe(fields);
    fields.Method("OnRewardButtonPressed", this, &UIAchievementRow::OnRewardButtonPressed);
    fields.Method("OnVideoButtonPressed", this, &UIAchievementRow::OnVideoButtonPressed);
}

void UIAchievementRow::OnEnable() {
    Listen(AdManager::onVideoRewardClosed, &UIAchievementRow::OnVideoRewardClosed);
    Refresh();
}

void UIAchievementRow::Refresh() {
    // The panel sets `achievement` only after `Instantiate` has returned, so an earlier refresh
    // has nothing to show; the one in `OnStart` fills the row.
    if (!achievement) return;
    const bool completed = achievement->IsCompleted();
    Show(achievement->GetLocalizedString(), achievement->data->reward.GetSoftCurrencyValue(), completed,
         completed && achievement->IsRewarded());
}

void UIAchievementRow::SetRewarded(const Reward& reward) {
    if (!achievement) return;
    // Stops a second payment, for example when a video closes after the reward button has already
    // claimed.
    if (!achievement->IsCompleted() || achievement->IsRewarded()) {
        Log::Warning("Achievement '{}' is not waiting for a claim: nothing is paid", achievement->ident());
        Refresh();
        return;
    }
    {
        // The flag and the payment belong together: a flag without payment would lose the reward,
        // and payment without the flag would let it be claimed again. The block ends before the
        // animation and the event.
        const SaveTogether claim;
        achievement->SetRewarded();
        reward.ConsumeReward("achievement_reward");
    }
    UIStashButton::onAddRewardAnimationRequested(textButtonReward->GetNode().Position(), reward);
    Refresh();
    GetNode().SetActive(false);
    // Switching the node back on runs `OnEnable` again, which refreshes the row.
    GetNode().SetActive(true);
    onRewarded();
}

void UIAchievementRow::OnRewardButtonPressed() {
    if (achievement) SetRewarded(achievement->data->reward);
}

// Pays nothing itself. The ident passed here is the one that `OnVideoRewardClosed` compares to
// find its row.
void UIAchievementRow::OnVideoButtonPressed() {
    if (achievement && AdManager::instance)
        AdManager::instance->RequestAndPlayVideoReward(achievement->ident(), 10, true);
}

void UIAchievementRow::OnVideoRewardClosed(const std::string& ident, bool rewarded) {
    // The event reaches every listening row, so all but the one whose ident was requested leave
    // here, as does a video that earned nothing.
    if (!rewarded || !achievement || ident != achievement->ident()) return;
    // The video multiplies the coins alone: the hard coins and experience are given up for it.
    Reward reward;
    reward.softCurrency = videoRewardButton->GetTotalValue().quantity;
    // Has to be read before `SetRewarded`, which sets the claimed flag and would make this false
    // after a successful claim.
    const bool wasClaimable = achievement->IsCompleted() && !achievement->IsRewarded();
    SetRewarded(reward);
    if (wasClaimable) PlayRewardedSound();
}

void UIAchievementPanel::Describe(Fields& fields) {
    fields("rowPrefab", rowPrefab, Required);
    fields("container", container, Required);
}

void UIAchievementPanel::Initialize() {
    // Without a manager this returns with `_initialized` still false, so a later call can still
    // fill the list.
    if (_initialized || !AchievementManager::instance) return;
    // Clears whatever the container already holds, so that it shows only the rows made below.
    DestroyChildren(*container);
    for (const Ref<IAchievement>& achievement : AchievementManager::instance->GetAllAchievements())
        Instantiate(rowPrefab, container).Get<UIAchievementRow>()->achievement = achievement;
    _initialized = true;
    onInitialized();
}

void UIAchievementBadgeIcon::Describe(Fields& fields) {
    fields("badge", badge, Required);
}

void UIAchievementBadgeIcon::OnEnable() {
    Listen(UIAchievementPanel::onInitialized, &UIAchievementBadgeIcon::Refresh);
    // Counted again after each claim too, so that the button never promises a claim that has been taken.
    Listen(UIAchievementRow::onRewarded, &UIAchievementBadgeIcon::Refresh);
    Listen(IAchievement::onAchievementCompleted, &UIAchievementBadgeIcon::Refresh);
    Refresh();
}

// Goes by the saved flags: of three entries, one completed, one completed and claimed and one with
// no record, only the first counts, which gives 1. Null catalogue entries are skipped.
int UIAchievementBadgeIcon::CountClaimable() {
    const auto record = SaveAchievement::Load(PrivateCopy);
    int count = 0;
    for (const auto& entry : AchievementInventory::instance().achievements) {
        const auto saved = entry ? record->FindAchievement(entry->ident) : nullptr;
        if (saved && saved->isCompleted && !saved->isRewarded) ++count;
    }
    return count;
}

void UIAchievementBadgeIcon::Refresh() {
    badge->numNotifications = CountClaimable();
}

}  // namespace vantrel
