/*
 * Carries a mission from the small panel's button press to the loading of its scene. The press
 * hands the mission to the info and car selection components and shows the root; from then on the
 * choice of car decides which of two buttons is visible. Going ahead stores that car in the
 * player's save, closes the panel, announces the acceptance and starts the load, in that order.
 */
#include "game/missions/panels/UIMissionPanelFull.h"

#include "game/app/loading/SceneLoader.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/missions/MissionLoader.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/panels/MissionInfo.h"
#include "game/missions/panels/UIMissionCarSelection.h"
#include "game/missions/panels/UIMissionPanel.h"
#include "game/save/player/SavePlayer.h"
#include "game/services/packs/CustomAssetManager.h"

namespace vantrel {

REGISTER_TYPE(UIMissionPanelFull);

void UIMissionPanelFull::Describe(Fields& fields) {
    fields("root", root, Required);
    fields("infoBasic", infoBasic, Required);
    fields("infoOpponents", infoOpponents, Required);
    fields("infoRewards", infoRewards, Required);
    fields("carSelection", carSelection, Required);
    fields("goButton", goButton, Required);
    fields("selectCarButton", selectCarButton, Required);
    fields.Method("OnGoButtonPressed", this, &UIMissionPanelFull::OnGoButtonPressed);
    fields.Method("OnCloseButtonPressed", this, &UIMissionPanelFull::OnCloseButtonPressed);
}

void UIMissionPanelFull::OnEnable() {
    Listen(UIMissionPanel::onButtonPressed, &UIMissionPanelFull::OnMissionPanelButtonPressed);
    Listen(UIMissionCarSelection::onCarChanged, &UIMissionPanelFull::OnCarChanged);
}

void UIMissionPanelFull::OnMissionPanelButtonPressed(const std::shared_ptr<MissionData>& data) {
    // The loading screen fades on game time, so a pause would leave it half way.
    if (SceneLoader::instance->IsBusy()) return;
    // Handed out before the root is activated, so that whatever runs on activation already finds
    // the new mission.
    _data = infoBasic->data = infoOpponents->data = infoRewards->data = carSelection->data = data;
    infoOpponents->GetNode().SetActive(data->config.HasOpponents());
    // Forgets the car picked for an earlier mission. This has to precede the activation, or a
    // choice announced while the root comes up would be wiped.
    OnCarChanged("");
    root->SetActive(true);
    onEnabled();
}

void UIMissionPanelFull::OnCarChanged(const std::string& ident) {
    _selectedCarIdent = ident;
    goButton->SetActive(!ident.empty());
    selectCarButton->SetActive(ident.empty());
}

void UIMissionPanelFull::OnGoButtonPressed() {
    const auto bodywork = CarInventory::instance().bodyworks->GetBodyworkByIdent(_selectedCarIdent);
    if (!bodywork) return Log::Warning("[UIMissionPanelFull] The catalogue has no car \"{}\"", _selectedCarIdent);
    // A car whose assets are absent starts a download instead. The panel stays open and nothing is
    // saved, so the button can be pressed again later.
    if (!bodywork->customAsset.IsDownloaded()) return CustomAssetManager::instance->RequestAllPacksDownload(false);

    const auto player = SavePlayer::Load(PrivateCopy);
    player->selectedCarIdent = _selectedCarIdent;
    player->Save();
    // Closing sends `onDisabled` before the load begins, since the loading screen needs game time
    // to run.
    OnCloseButtonPressed();
    MissionManager::onMissionAccepted(_data);
    MissionLoader::LoadMission(_data, false);
}

void UIMissionPanelFull::OnCloseButtonPressed() {
    root->SetActive(false);
    onDisabled();
}

}  // namespace vantrel
