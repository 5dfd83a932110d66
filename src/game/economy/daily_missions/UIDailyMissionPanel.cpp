/*
 * Shows the current daily missions, pays their claims and announces progress during play. The
 * panel gives each row a copy of its saved entry, and the row draws from that copy but checks a
 * claim against a freshly loaded record. Events drive the updates: a new set refills the rows, a
 * completion reloads the matching row, and both of these and a paid claim make the badge recount.
 * The progress panel turns completion and progress events into a queue and shows one message at a
 * time.
 */
#include "game/economy/daily_missions/UIDailyMissionPanel.h"

#include <cmath>

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageBox.h"
#include "engine/ui/Label.h"
#include "game/common/TimeFormat.h"
#include "game/common/TransformParams.h"
#include "game/common/panels/CanvasSharedPanel.h"
#include "game/common/widgets/Indicators.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/economy/currency/UIStashButton.h"
#include "game/economy/daily_missions/DailyMissionKinds.h"
#include "game/economy/daily_missions/DailyMissionManager.h"
#include "game/economy/rewards/RewardWidgets.h"
#include "game/save/SaveCommit.h"
#include "game/services/ads/AdManager.h"

namespace vantrel {
namespace {

std::string IdentOf(const std::shared_ptr<SaveDailyMission::Progress>& progress) {
    return progress && progress->config ? progress->config->ident : std::string();
}

// The ident alone is not enough, since a later set can draw the same mission with other numbers. A
// row for a reward of 1500 does not match a new entry that pays 2500.
bool IsSameMission(const std::optional<DailyMissionConfig>& a, const std::optional<DailyMissionConfig>& b) {
    return a && b && a->ident == b->ident && a->targets == b->targets && a->reward.ident == b->reward.ident &&
           a->reward.quantity == b->reward.quantity;
}

int CountClaimable() {
    int count = 0;
    for (const auto& entry : SaveDailyMission::Load(ReadOnly)->GetCurrentDailyMissions())
        count += entry->completed && !entry->rewarded;
    return count;
}

}  // namespace

REGISTER_TYPE(UIDailyMissionRow);
REGISTER_TYPE(UIDailyMissionPanel);
REGISTER_TYPE(UIDailyMissionBadgeIcon);
REGISTER_TYPE(UIDailyMissionProgressPanel);

void UIDailyMissionRow::Describe(Fields& fields) {
    fields("uncompletedTextColorNormal", uncompletedTextColorNormal);
    fields("uncompletedTextColorAll", uncompletedTextColorAll);
    UIClaimRow::Describe(fields);
    fields.Method("OnRewardButtonPressed", this, &UIDailyMissionRow::OnRewardButtonPressed);
    fields.Method("OnVideoButtonPressed", this, &UIDailyMissionRow::OnVideoButtonPressed);
}

void UIDailyMissionRow::OnEnable() {
    Listen(AdManager::onVideoRewardClosed, &UIDailyMissionRow::OnVideoRewardClosed);
    Listen(IDailyMission::onDailyMissionCompleted, &UIDailyMissionRow::OnDailyMissionCompleted);
}

// Without an entry, or for a mission that is not in the catalogue, the row keeps what it last
// showed.
void UIDailyMissionRow::Refresh() {
    if (!progress || !progress->config) return;
    const auto data = DailyMissionInventory::instance().GetDailyMission(progress->config->ident);
    if (!data) return;
    Show(data->GetLocalizedDescription(*progress), progress->config->reward, progress->completed, progress->rewarded);
    const auto manager = DailyMissionManager::instance;
    // This compares pointers, so it holds only if the catalogue hands out the same object that the
    // manager refers to.
    const bool isAll = manager && manager->dailyMissionCompleteAllMissions == data;
    textDescriptionUncompleted->color = isAll ? uncompletedTextColorAll : uncompletedTextColorNormal;
}

void UIDailyMissionRow::SetRewarded(const CurrencyValue& value) {
    // The row's own entry may be out of date, so the claim is decided and marked on a freshly
    // loaded record.
    const auto record = SaveDailyMission::Load(PrivateCopy);
    const auto entry = record->GetDailyMission(IdentOf(progress));
    // A new set may have come since the row was shown, with an entry of the same ident that is not this one's.
    if (!entry || !entry->completed || entry->rewarded || !progress ||
        !IsSameMission(entry->config, progress->config)) {
        Log::Warning("Daily mission '{}' is not waiting for a claim: nothing is paid", IdentOf(progress));
        // A refused claim still brings the row up to date with the saved entry, if there is one.
        if (entry) progress = entry;
        Refresh();
        return;
    }
    // The callback marks the entry and adds the record to the commit of the payment, so that the
    // money and the claimed mark go together. Nothing else here saves the record, so moving the
    // mark out of the callback would break that link.
    CurrencyManager::Add(value, "daily_mission_reward", [&](SaveCommit& grant) {
        entry->rewarded = true;
        grant.Add(*record);
    });
    UIStashButton::onAddCurrencyAnimationRequested(textButtonReward->GetNode().Position(), value);
    // The row takes over the marked entry, so that Refresh draws it as claimed.
    progress = entry;
    Refresh();
    GetNode().SetActive(false);
    GetNode().SetActive(true);
    if (const auto data = DailyMissionInventory::instance().GetDailyMission(IdentOf(progress)))
        IDailyMission::onDailyMissionRewarded(*data, value);
    // Comes after the payment, because the badge recounts from the save when it hears this.
    onRewarded();
}

void UIDailyMissionRow::OnRewardButtonPressed() {
    if (progress && progress->config) SetRewarded(progress->config->reward);
}

void UIDailyMissionRow::OnVideoButtonPressed() {
    if (progress && progress->config && AdManager::instance)
        AdManager::instance->RequestAndPlayVideoReward(progress->config->ident, 10, true);
}

void UIDailyMissionRow::OnVideoRewardClosed(const std::string& ident, bool rewarded) {
    // Every enabled row hears every closed video. A row without a mission has an empty ident, so
    // an empty one must be turned away before the comparison, or the two would match.
    if (!rewarded || ident.empty() || ident != IdentOf(progress)) return;
    // Read first, because SetRewarded replaces progress with an entry marked as rewarded, and this
    // would then be false.
    const bool wasClaimable = progress->completed && !progress->rewarded;
    SetRewarded(videoRewardButton->GetTotalValue());
    if (wasClaimable) PlayRewardedSound();
}

void UIDailyMissionRow::OnDailyMissionCompleted(IDailyMission& kind) {
    if (!kind.data || kind.data->ident != IdentOf(progress)) return;
    // The row holds an entry loaded earlier, which does not see the completion, so it is fetched
    // again before drawing.
    if (const auto entry = SaveDailyMission::Load(ReadOnly)->GetDailyMission(kind.data->ident)) progress = entry;
    Refresh();
}

void UIDailyMissionPanel::Describe(Fields& fields) {
    fields("rowContainer", rowContainer, Required);
    fields("refreshRemainingTimeText", refreshRemainingTimeText, Required);
    fields("rowPrefab", rowPrefab, Required);
    fields.Method("OnForceRefreshEditorButtonPressed", this, &UIDailyMissionPanel::OnForceRefreshEditorButtonPressed);
    fields.Method("OnCompleteMissionsEditorButtonPressed", this,
                  &UIDailyMissionPanel::OnCompleteMissionsEditorButtonPressed);
}

void UIDailyMissionPanel::OnCreate() {
    // Clears whatever the container holds from the scene. RefreshContainer later expects each
    // child to be a mission row.
    DestroyChildren(*rowContainer);
}

void UIDailyMissionPanel::OnEnable() {
    Listen(DailyMissionManager::onRefreshDailyMissions, &UIDailyMissionPanel::RefreshContainer);
    RefreshContainer();
}

void UIDailyMissionPanel::OnFrame() {
    if (DailyMissionManager::instance)
        refreshRemainingTimeText->SetText(
            TimeUtil::FormatTriggerTime(DailyMissionManager::instance->GetRemainingTimeForRefreshMissions()));
}

void UIDailyMissionPanel::RefreshContainer() {
    const auto entries = SaveDailyMission::Load(PrivateCopy)->GetCurrentDailyMissions();
    // A mission that the catalogue no longer has gets no row.
    Entries<SaveDailyMission::Progress> shown;
    for (const auto& entry : entries) {
        if (entry->config && DailyMissionInventory::instance().GetDailyMission(entry->config->ident))
            shown.push_back(entry);
        else
            Log::Warning("Daily mission '{}' is not in the catalogue, and is not shown", IdentOf(entry));
    }
    std::vector<Ref<UIDailyMissionRow>> rows;
    for (const Ref<Node>& child : rowContainer->Children()) rows.push_back(child->Get<UIDailyMissionRow>());
    // Rows are reused when their number fits: four rows for four new missions are only given other
    // entries. Any other number, such as three, destroys and rebuilds them all, and the old
    // references are dropped with them.
    if (rows.size() != shown.size()) {
        DestroyChildren(*rowContainer);
        rows.clear();
        for (size_t i = 0; i < shown.size(); ++i)
            rows.push_back(Instantiate(rowPrefab, rowContainer).Get<UIDailyMissionRow>());
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        // Named after its mission, so that a row can be told from the others.
        rows[i]->GetNode().SetName(IdentOf(shown[i]));
        rows[i]->progress = shown[i];
        // Called here as well as in the row's OnStart, because a reused row has already started
        // and would go on showing its old mission.
        rows[i]->Refresh();
    }
}

void UIDailyMissionPanel::OnForceRefreshEditorButtonPressed() {
    // No redraw is needed here: the refresh raises onRefreshDailyMissions, which the panel listens
    // to.
    if (DailyMissionManager::instance) DailyMissionManager::instance->ForceRefreshMissions();
}

void UIDailyMissionPanel::OnCompleteMissionsEditorButtonPressed() {
    const auto manager = DailyMissionManager::instance;
    const std::string all = manager ? manager->dailyMissionCompleteAllMissions->ident : std::string();
    const auto record = SaveDailyMission::Load(PrivateCopy);
    for (const auto& entry : record->GetCurrentDailyMissions()) {
        // The complete-all mission is left out, and the Check below is asked to deal with it.
        if (IdentOf(entry) != all) entry->completed = true;
    }
    // Saved before Check, so that whatever it loads already has the other missions completed. The
    // rows are refilled last, since they still hold the earlier entries.
    record->Save();
    if (const auto completeAll = Scenes::Find<DailyMissionCompleteAllMissions>(Inactive::Include)) completeAll->Check();
    RefreshContainer();
}

void UIDailyMissionBadgeIcon::Describe(Fields& fields) {
    fields("badgeIcon", badgeIcon, Required);
}

void UIDailyMissionBadgeIcon::OnEnable() {
    // Claims, completions and new sets are what can change the count, so each of them leads to a
    // recount.
    Listen(UIDailyMissionRow::onRewarded, &UIDailyMissionBadgeIcon::Refresh);
    Listen(IDailyMission::onDailyMissionCompleted, &UIDailyMissionBadgeIcon::Refresh);
    Listen(DailyMissionManager::onRefreshDailyMissions, &UIDailyMissionBadgeIcon::Refresh);
    Refresh();
}

void UIDailyMissionBadgeIcon::Refresh() {
    badgeIcon->numNotifications = CountClaimable();
}

void UIDailyMissionProgressPanel::Describe(Fields& fields) {
    fields("root", root, Required);
    fields("progressImage", progressImage, Required);
    fields("check", check, Required);
    fields("textDescription", textDescription, Required);
    fields("textProgress", textProgress, Required);
    fields("sharedPanel", sharedPanel);
}

void UIDailyMissionProgressPanel::OnEnable() {
    // OnFrame takes an active root as a message still on show. This class hides root only here, so
    // each later message waits until root is switched off from outside.
    root->SetActive(false);
    Listen(IDailyMission::onDailyMissionCompleted, [this](IDailyMission& kind) { Enqueue(kind, 1, true); });
    Listen(IDailyMission::onDailyMissionProgressed,
           [this](IDailyMission& kind, float fraction) { Enqueue(kind, fraction, false); });
}

void UIDailyMissionProgressPanel::Enqueue(IDailyMission& kind, float percentage, bool isCompletion) {
    if (!kind.data) return;
    const auto entry = SaveDailyMission::Load(PrivateCopy)->GetDailyMission(kind.data->ident);
    if (!entry) return;
    // The description is made now, from the current entry, so a message that waits is not altered
    // by a new set. A completion that the save does not confirm is queued as ordinary progress
    // with a fraction of 1.
    _queue.push_back({percentage, isCompletion && entry->completed, kind.data->GetLocalizedDescription(*entry)});
}

void UIDailyMissionProgressPanel::OnFrame() {
    if (_queue.empty() || root->IsActive() || (sharedPanel && sharedPanel->IsPanelBeingUsed())) return;
    // Taken as a copy, because erasing the front would leave a reference to it dangling.
    const MissionQueue next = _queue.front();
    _queue.erase(_queue.begin());
    progressImage->GetNode().SetActive(!next.completed);
    check->SetActive(next.completed);
    textDescription->SetText(next.description);
    root->SetActive(true);
    // A completed mission shows the check mark in place of the bar, so it has nothing to fill.
    if (!next.completed) Start(Fill(next.percentage));
}

// Despite its name, percentage is a fraction, with 1 for the whole mission. The bar rests at zero
// for 0.3 s and then grows evenly: for 0.6, half a second in gives 0.5 / 1 * 0.6 = 0.3, shown as
// "30%".
Routine UIDailyMissionProgressPanel::Fill(float percentage) {
    progressImage->fillAmount = 0;
    textProgress->SetText("0%");
    co_await Seconds(0.3f);
    constexpr float DURATION = 1;
    for (float elapsed = 0; elapsed < DURATION;) {
        // Capped at the duration, so that the last step lands exactly on the given fraction even
        // after a long frame.
        elapsed = std::min(elapsed + Time::Delta(), DURATION);
        // The share of the mission done, filled in over a second.
        const float fill = elapsed / DURATION * percentage;
        progressImage->fillAmount = fill;
        textProgress->SetText(std::to_string(static_cast<int>(std::nearbyint(fill * 100))) + "%");
        co_await NextFrame();
    }
}

}  // namespace vantrel
