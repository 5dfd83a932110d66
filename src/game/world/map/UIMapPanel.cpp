/*
 * Runs what surrounds the map in the pause menu: its frame, a badge that counts new unlocks, and
 * their reveal. All three depend on the free-roam mission and stay switched off or at zero without
 * it. The reveal waits until the map is open, goes to fullscreen, clears the saved flags, hands
 * the missions to the map and waits for its finished event. Then it raises its own event, on which
 * the badge drops to zero. A normal end and a disabling both pass through Finish.
 */
#include "game/world/map/UIMapPanel.h"

#include "game/common/panels/UIFullsceenPanel.h"
#include "game/common/widgets/Indicators.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/data/MissionDataManager.h"
#include "game/save/missions/SaveMission.h"
#include "game/save/missions/SaveSideMission.h"
#include "game/world/map/UIMap.h"
#include "game/world/side_missions/SideMission.h"
#include "game/world/stages/StageData.h"

namespace vantrel {
namespace {

/// Null in every other kind of mission.
std::shared_ptr<MissionData> FreeRoam() {
    const auto data = MissionDataManager::instance ? MissionDataManager::instance->missionData : nullptr;
    return data && data->config.missionType == MissionType::Sandbox ? data : nullptr;
}

std::shared_ptr<StageData> RoamedStage() {
    const auto data = FreeRoam();
    return data ? data->stage() : nullptr;
}

// The two kinds live in separate saves, and each is loaded and written only if its list holds
// something.
void MarkAsTold(const Entries<MissionData>& missions, const Entries<SideMissionData>& sideMissions) {
    if (!missions.empty()) {
        const auto save = SaveMission::Load(PrivateCopy);
        for (const auto& data : missions) save->GetOrCreateMission(data->ident)->justUnlocked = false;
        save->Save();
    }
    if (!sideMissions.empty()) {
        const auto save = SaveSideMission::Load(PrivateCopy);
        for (const auto& data : sideMissions) save->GetOrCreateSideMission(data->ident)->justUnlocked = false;
        save->Save();
    }
}

}  // namespace

REGISTER_TYPE(UIMapPanel);
REGISTER_TYPE(UIMapBadgeIcon);
REGISTER_TYPE(UIMapUnlockAnimation);

void UIMapPanel::Describe(Fields& fields) {
    fields("fullscreenPanel", fullscreenPanel, Required);
    fields("map", map, Required);
    fields("showOnFullscreen", showOnFullscreen);
}

void UIMapPanel::OnEnable() {
    _isAvailable = FreeRoam() != nullptr;
    fullscreenPanel->SetAvailable(_isAvailable);
    map->SetAvailable(_isAvailable);
    ShowBeside(false);
    Listen(UIFullsceenPanel::onFullscreenFinished, [this] { ShowBeside(true); });
    // The extra nodes show only once the map has fully grown, and go as soon as it begins to
    // shrink.
    Listen(UIFullsceenPanel::onWindowedStarted, [this] { ShowBeside(false); });
}

void UIMapPanel::ShowBeside(bool show) {
    for (const Ref<Node>& node : showOnFullscreen) node->SetActive(show);
}

void UIMapPanel::ShowFullscreenButtons(bool show) {
    // Outside free roam a request to show has no effect.
    fullscreenPanel->SetAvailable(show && _isAvailable);
}

void UIMapBadgeIcon::Describe(Fields& fields) {
    fields("badgeIcon", badgeIcon, Required);
}

void UIMapBadgeIcon::OnEnable() {
    Listen(MissionManager::onMissionInitialized, &UIMapBadgeIcon::Count);
    Listen(SideMission::onSideMissionsUnlocked, &UIMapBadgeIcon::Count);
    Listen(UIMapUnlockAnimation::onAnimationFinished, &UIMapBadgeIcon::Clear);
    // The pause button, which it sits on, may have been hidden when the count changed.
    Count();
}

void UIMapBadgeIcon::Count() {
    const auto stage = RoamedStage();
    if (!stage) return Clear();
    badgeIcon->numNotifications =
        static_cast<int>(stage->GetJustUnlockedMissions().size() + stage->GetJustUnlockedSideMissions().size());
}

void UIMapBadgeIcon::Clear() {
    badgeIcon->numNotifications = 0;
}

void UIMapUnlockAnimation::Describe(Fields& fields) {
    fields("fullscreenPanel", fullscreenPanel, Required);
    fields("fullScreenButtons", fullScreenButtons, Required);
    fields("map", map, Required);
    fields("root", root, Required);
}

void UIMapUnlockAnimation::OnEnable() {
    Listen(UIMap::onDiscoverMissionsFinished, [this] { _isDiscoverFinished = true; });
    root->SetActive(false);

    const auto stage = RoamedStage();
    if (!stage) return;
    // Both lists are taken while the flags are still set, and Reveal holds its own copies over its
    // waits and the clearing of the flags.
    const auto missions = stage->GetJustUnlockedMissions();
    const auto sideMissions = stage->GetJustUnlockedSideMissions();
    if (!missions.empty() || !sideMissions.empty()) Start(Reveal(missions, sideMissions));
}

void UIMapUnlockAnimation::OnDisable() {
    StopRoutines();
    Finish();
}

Routine UIMapUnlockAnimation::Reveal(Entries<MissionData> missions, Entries<SideMissionData> sideMissions) {
    // Hidden before the map is even open, which is why Finish brings the marker back whether or
    // not the reveal got going.
    map->playerMarker->SetActive(false);
    // IsOpened may still be true from an earlier opening until the map's own Open has started;
    // these frames keep the wait below from passing on that old value.
    co_await NextFrame();
    co_await NextFrame();
    // The map hides the new icons by their flags, so it has to read them before they are cleared.
    co_await Until([this] { return map->IsOpened(); });

    // From here on Finish has something to undo. It is set before the flags are cleared, so that a
    // reveal cut short still resets the badge.
    _isRevealing = true;
    // Has to be cleared before DiscoverMissions, or an earlier finish would end the wait at once.
    _isDiscoverFinished = false;
    root->SetActive(true);
    fullScreenButtons->SetActive(false);
    fullscreenPanel->DoFullscreen(false);
    MarkAsTold(missions, sideMissions);

    co_await RealSeconds(1.5f);
    map->DiscoverMissions(missions, sideMissions);
    co_await Until([this] { return _isDiscoverFinished; });
    co_await RealSeconds(1);
    Finish();
}

void UIMapUnlockAnimation::Finish() {
    map->playerMarker->SetActive(true);
    // After a normal end, OnDisable calls this again; the exchange keeps the event from being
    // raised twice.
    if (!std::exchange(_isRevealing, false)) return;
    root->SetActive(false);
    fullScreenButtons->SetActive(true);
    onAnimationFinished();
}

}  // namespace vantrel
