/*
 * Opens the pause menu on the pause button's event and leaves it by one of four ways: resuming,
 * retrying, returning to free roam or going to the garage. The last three report the running
 * mission as aborted, close the menu and then ask for a load, while resuming closes it and sends
 * an event of its own. Meanwhile the events of the map and of the scrolling pages decide what is
 * visible around the map.
 */
#include "game/missions/panels/UIPause.h"

#include "game/app/loading/SceneLoader.h"
#include "game/app/settings/UISettings.h"
#include "game/common/panels/UIFullsceenPanel.h"
#include "game/common/panels/UIScrollPanel.h"
#include "game/missions/CurrentMission.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionLoader.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionData.h"
#include "game/world/map/UIMapPanel.h"

namespace vantrel {

REGISTER_TYPE(UIPause);
REGISTER_TYPE(UIPauseButton);

void UIPause::Describe(Fields& fields) {
    fields("root", root, Required);
    fields("mainRoot", mainRoot, Required);
    fields("settings", settings, Required);
    fields("mapPanel", mapPanel, Required);
    fields("tryAgainButton", tryAgainButton, Required);
    fields("backToSandboxButton", backToSandboxButton, Required);
    fields("backToGarageButton", backToGarageButton, Required);
    fields("hideObjectsOnMapFullscreen", hideObjectsOnMapFullscreen);
    fields.Method("OnResumeButtonPressed", this, &UIPause::OnResumeButtonPressed);
    fields.Method("OnTryAgainButtonPressed", this, &UIPause::OnTryAgainButtonPressed);
    fields.Method("OnBackToSandboxButtonPressed", this, &UIPause::OnBackToSandboxButtonPressed);
    fields.Method("OnBackToGarageButtonPressed", this, &UIPause::OnBackToGarageButtonPressed);
    fields.Method("OnSettingsButtonPressed", this, &UIPause::OnSettingsButtonPressed);
    fields.Method("OnCloseSettingsButtonPressed", this, &UIPause::OnCloseSettingsButtonPressed);
}

void UIPause::OnEnable() {
    Listen(UIPauseButton::onPressed, &UIPause::OnPause);
    Listen(UIFullsceenPanel::onFullscreenStarted, [this] { ShowAroundMap(false); });
    Listen(UIFullsceenPanel::onWindowedStarted, [this] { ShowAroundMap(true); });
    // The fullscreen buttons belong to the centre page, so moving to either side page takes them
    // away.
    Listen(UIScrollPanel::onShowLeftPanel, [this] { mapPanel->ShowFullscreenButtons(false); });
    Listen(UIScrollPanel::onShowRightPanel, [this] { mapPanel->ShowFullscreenButtons(false); });
    Listen(UIScrollPanel::onShowCenterPanel, [this] { mapPanel->ShowFullscreenButtons(true); });
}

// Chooses the exits once, from the mission current at the start. A race offers a retry and the way
// back to the sandbox; a sandbox, or no mission data, offers the garage instead.
void UIPause::OnStart() {
    const std::shared_ptr<MissionData> data = CurrentMission::Data();
    const bool isInMission = data && data->config.missionType != MissionType::Sandbox;
    mainRoot->SetActive(true);
    tryAgainButton->SetActive(isInMission);
    backToSandboxButton->SetActive(isInMission);
    backToGarageButton->SetActive(!isInMission);
}

void UIPause::OnPause() {
    // A second press while the menu is open must not send `onEnabled` again, because just one
    // `onDisabled` will follow.
    if (root->IsActiveSelf()) return;
    root->SetActive(true);
    // The menu opens on its middle page, whichever it was closed on.
    mapPanel->ShowFullscreenButtons(true);
    onEnabled();
}

void UIPause::OnResumeButtonPressed() {
    // Listeners of `onResumeGame` may rely on the menu being hidden and `onDisabled` having gone
    // out.
    Close();
    onResumeGame();
}

void UIPause::OnTryAgainButtonPressed() {
    // The abort is reported before the load is requested, while the mission being left is still
    // the current one.
    AbortAndClose();
    MissionLoader::LoadMission(CurrentMission::Data(), false);
}

void UIPause::OnBackToSandboxButtonPressed() {
    AbortAndClose();
    MissionLoader::LoadLastSandboxMission();
}

void UIPause::OnBackToGarageButtonPressed() {
    AbortAndClose();
    MissionLoader::LoadGarage();
}

void UIPause::OnSettingsButtonPressed() {
    mainRoot->SetActive(false);
    settings->OnSettingsButtonPressed();
}

void UIPause::OnCloseSettingsButtonPressed() {
    mainRoot->SetActive(true);
    mapPanel->ShowFullscreenButtons(true);
    settings->OnCloseButtonPressed();
}

void UIPause::Close() {
    root->SetActive(false);
    onDisabled();
}

void UIPause::AbortAndClose() {
    // Without a running mission there is nothing to report, and the menu just closes. The event
    // comes first, so its listeners run before those of `onDisabled`.
    if (const Ref<Mission> mission = CurrentMission::Get()) MissionManager::onMissionAborted(*mission);
    Close();
}

void UIPause::ShowAroundMap(bool isShown) {
    for (const Ref<Node>& node : hideObjectsOnMapFullscreen) node->SetActive(isShown);
}

void UIPauseButton::Describe(Fields& fields) {
    fields.Method("OnPauseButtonPressed", this, &UIPauseButton::OnPauseButtonPressed);
}

void UIPauseButton::OnPauseButtonPressed() {
    // The loading screen fades on game time, so a pause would leave it half way.
    if (!SceneLoader::instance->IsBusy()) onPressed();
}

}  // namespace vantrel
