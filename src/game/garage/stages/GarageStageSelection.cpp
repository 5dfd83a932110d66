/*
 * Draws a stage's button in one of three states and starts its free roam when pressed. Refresh
 * picks open, locked by stars or not yet available from the stage data and the shared star total,
 * then starts the icon load. That total has to be up to date before Refresh runs, as nothing here
 * listens for changes to it.
 */
#include "game/garage/stages/GarageStageSelection.h"

#include "engine/ui/ImageBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "game/common/ColorExtension.h"
#include "game/common/ContentLoader.h"
#include "game/garage/Garage.h"
#include "game/garage/widgets/GarageItemLocked.h"
#include "game/missions/MissionLoader.h"
#include "game/services/packs/CustomAssetManager.h"
#include "game/world/stages/StageData.h"

namespace vantrel {

REGISTER_TYPE(GarageStageSelection);
REGISTER_TYPE(GarageStageSelectionButton);

void GarageStageSelectionButton::Describe(Fields& fields) {
    fields("data", data, Required);
    fields("icon", icon, Required);
    fields("button", button, Required);
    fields("footerRoot", footerRoot, Required);
    fields("textName", textName, Required);
    fields("textStars", textStars, Required);
    fields("lockedItem", lockedItem, Required);
    fields("availableSoon", availableSoon, Required);
    fields("contentLoader", contentLoader, Required);
    fields.Method("OnButtonPressed", this, &GarageStageSelectionButton::OnButtonPressed);
}

void GarageStageSelectionButton::OnEnable() {
    // The flag is still set if an icon load never got to its end, and the load then starts over.
    if (_isLoadingIcon) Start(LoadIcon());
}

void GarageStageSelectionButton::Refresh() {
    // With an unlockLevel of 30 and 22 stars collected, 8 are left and the stage is locked. At 30
    // or more the difference is zero or negative and it opens. An unavailable stage never counts
    // as locked, so the two notices exclude each other.
    const int leftStars = data->unlockLevel - Garage::stagesTotalCollectedStars;
    const bool isLocked = data->isAvailable && leftStars > 0;
    const bool isOpen = data->isAvailable && !isLocked;
    button->interactable = isOpen;
    footerRoot->SetActive(isOpen);
    lockedItem->GetNode().SetActive(isLocked);
    if (isLocked) lockedItem->SetLeftStars(leftStars);
    availableSoon->SetActive(!data->isAvailable);

    textName->SetKey(data->localizedName);
    const std::string collected = ColorExtension::TagString(Color::WHITE, std::to_string(data->GetCollectedStars()));
    textStars->SetText(Format::Text("{0}/{1}", collected, data->GetStars()));
    Start(LoadIcon());
}

Routine GarageStageSelectionButton::LoadIcon() {
    icon->sprite = nullptr;
    // The image stays hidden until a valid sprite arrives, or for good when the stage names no
    // icon.
    icon->SetEnabled(false);
    if (data->icon.empty()) co_return;
    _isLoadingIcon = true;
    const ContentHandleOf<Sprite> handle = contentLoader->LoadAsset<Sprite>(data->icon, "icon");
    co_await handle.Done();
    _isLoadingIcon = false;
    icon->sprite = handle.Result();
    icon->SetEnabled(handle.IsValid());
}

void GarageStageSelectionButton::OnButtonPressed() {
    if (data->customAsset.IsDownloaded()) {
        MissionLoader::LoadMission(data->sandboxMission, false);
    } else {
        CustomAssetManager::instance->RequestAllPacksDownload(false);
    }
}

}  // namespace vantrel
