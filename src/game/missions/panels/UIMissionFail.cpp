/*
 * Shows its buttons when the mission manager reports a failure. Each button leaves by having
 * MissionLoader load something: the garage, the last sandbox mission, or the same mission again.
 */
#include "game/missions/panels/UIMissionFail.h"

#include "game/missions/CurrentMission.h"
#include "game/missions/MissionLoader.h"
#include "game/missions/MissionManager.h"

namespace vantrel {

REGISTER_TYPE(UIMissionFail);

void UIMissionFail::Describe(Fields& fields) {
    fields("root", root, Required);
    fields.Method("OnBackToMainMenuButtonPressed", this, &UIMissionFail::OnBackToMainMenuButtonPressed);
    fields.Method("OnBackToSandboxStageButtonPressed", this, &UIMissionFail::OnBackToSandboxStageButtonPressed);
    fields.Method("OnTryAgainButtonPressed", this, &UIMissionFail::OnTryAgainButtonPressed);
}

void UIMissionFail::OnEnable() {
    // Nothing here hides the root again, since every way out is a load.
    Listen(MissionManager::onMissionFailed, [this] { root->SetActive(true); });
}

void UIMissionFail::OnBackToMainMenuButtonPressed() {
    MissionLoader::LoadGarage();
}

void UIMissionFail::OnBackToSandboxStageButtonPressed() {
    MissionLoader::LoadLastSandboxMission();
}

void UIMissionFail::OnTryAgainButtonPressed() {
    // The mission is looked up when the button is pressed, not when the failure is reported.
    MissionLoader::LoadMission(CurrentMission::Data(), false);
}

}  // namespace vantrel
