/*
 * Presents a mission while the player's car is in its trigger. Entering stores the mission, fills
 * the panel and starts a routine that waits until the car is slow enough to show it; leaving
 * clears the mission, which also ends that wait. The go button hands the mission to listeners of
 * onButtonPressed once all its cars are in the catalogue and downloaded.
 */
#include "game/missions/panels/UIMissionPanel.h"

#include "engine/ui/ImageBox.h"
#include "engine/ui/Label.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/car/catalogue/config/CarConfig.h"
#include "game/common/widgets/UIStar.h"
#include "game/driving/CarPhysics.h"
#include "game/economy/rewards/UICurrencyRewardPanel.h"
#include "game/garage/tuning/GarageInstallNitroUpgradeRequest.h"
#include "game/missions/MissionLoader.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/panels/MissionInfo.h"
#include "game/save/missions/SaveMission.h"
#include "game/services/packs/CustomAssetManager.h"

namespace vantrel {
namespace {

constexpr float MAX_SPEED_KMH = 60;

// Null both for a car without a config and for one whose ident the catalogue does not know.
std::shared_ptr<CarDataBodywork> BodyworkOf(const MissionConfig::Car& car) {
    return car.config ? CarInventory::instance().bodyworks->GetBodyworkByIdent(car.config->model->bodywork.ident)
                      : nullptr;
}

}  // namespace

REGISTER_TYPE(UIMissionPanel);

void UIMissionPanel::Describe(Fields& fields) {
    fields("root", root, Required);
    fields("imageIcon", imageIcon, Required);
    fields("textType", textType, Required);
    fields("textTitle", textTitle, Required);
    fields("stars", stars, Required);
    fields("goButton", goButton, Required);
    fields("installNitroButton", installNitroButton, Required);
    fields.Method("OnGoButtonPressed", this, &UIMissionPanel::OnGoButtonPressed);
    fields.Method("OnInstallNitroButtonPressed", this, &UIMissionPanel::OnInstallNitroButtonPressed);
}

void UIMissionPanel::OnEnable() {
    Listen(MissionManager::onMissionTriggerEntered, &UIMissionPanel::OnMissionTriggerEntered);
    Listen(MissionManager::onMissionTriggerExited, &UIMissionPanel::OnMissionTriggerExited);
    Listen(UICurrencyRewardPanel::onShow, &UIMissionPanel::OnCurrencyRewardPanelShow);
    Listen(UICurrencyRewardPanel::onHide, &UIMissionPanel::OnCurrencyRewardPanelHide);
}

void UIMissionPanel::OnMissionTriggerEntered(const std::shared_ptr<MissionData>& data) {
    // Must be set first, as both the update and the routine give up when there is no mission.
    _data = data;
    UpdatePanel();
    Start(ShowOnceSlow());
}

void UIMissionPanel::OnMissionTriggerExited() {
    _data = nullptr;
    // If the car left before the panel appeared, no hide event is sent, so each one answers an
    // earlier show event.
    if (!root->IsActiveSelf()) return;
    root->SetActive(false);
    onMissionPanelHide();
}

void UIMissionPanel::UpdatePanel() {
    if (!_data) return;
    ShowMissionKind(*_data, *imageIcon, *textType);
    textTitle->SetKey(_data->localization);
    stars->SetStar(SaveMission::Load(PrivateCopy)->GetOrCreateMission(_data->ident)->stars, 3, false);
    installNitroButton->SetActive(false);
    goButton->SetActive(true);
}

Routine UIMissionPanel::ShowOnceSlow() {
    // A panel that is already open ends the routine at once, so a second trigger only changes its
    // contents.
    while (_data && !root->IsActiveSelf()) {
        // At 80 km/h the routine checks again every frame, and the panel opens once the speed is
        // 60 or less.
        if (_canShow && CarPhysics::player && CarPhysics::player->GetStats().speedometer.speedKMH() <= MAX_SPEED_KMH) {
            root->SetActive(true);
            onMissionPanelShow();
            co_return;
        }
        co_await NextFrame();
    }
}

void UIMissionPanel::OnGoButtonPressed() {
    if (!_data) return;
    // All cars are looked at before anything is requested, so a car unknown to the catalogue stops
    // the press before a download begins.
    bool isEveryPackHere = true;
    for (const MissionConfig::Car& car : _data->config.cars) {
        const std::shared_ptr<CarDataBodywork> bodywork = BodyworkOf(car);
        // No download brings a car that the catalogue lacks, so such a mission cannot be raced.
        if (!bodywork) {
            return Log::Warning("[UIMissionPanel] Mission {} names the car \"{}\", which the catalogue does not have",
                                _data->ident, car.config ? car.config->model->bodywork.ident : "");
        }
        isEveryPackHere = isEveryPackHere && bodywork->customAsset.IsDownloaded();
    }
    // This press only asks for the packs. It returns without raising onButtonPressed, so the
    // mission does not go ahead from here.
    if (!isEveryPackHere) return CustomAssetManager::instance->RequestAllPacksDownload(true);
    onButtonPressed(_data);
}

void UIMissionPanel::OnInstallNitroButtonPressed() {
    // Set before the load, so that the request is already in place when the garage comes up.
    GarageInstallNitroUpgradeRequest::request = true;
    MissionLoader::LoadGarage();
}

}  // namespace vantrel
