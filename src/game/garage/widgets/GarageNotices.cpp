#include "game/garage/widgets/GarageNotices.h"

#include "engine/ui/Label.h"
#include "game/app/developer/Devices.h"
#include "game/common/ColorExtension.h"
#include "game/garage/Garage.h"
#include "game/services/store/IAPManager.h"

namespace vantrel {

REGISTER_TYPE(GarageLevelSeparator);
REGISTER_TYPE(GarageLoading);
REGISTER_TYPE(GarageTestDevicePanel);

void GarageLevelSeparator::Describe(Fields& fields) {
    fields("requiredStars", requiredStars);
    fields("levelText", levelText, Required);
}

void GarageLevelSeparator::OnStart() {
    const std::string collected =
        ColorExtension::TagString(Color::WHITE, std::to_string(Garage::stagesTotalCollectedStars));
    levelText->SetText(Format::Text("{0}/{1}", collected, requiredStars));
}

void GarageLoading::OnEnable() {
    Listen(IAPManager::onPurchaseStarted, [this] { root->SetActive(true); });
    Listen(IAPManager::onPurchaseFinished, [this] { root->SetActive(false); });
}

void GarageTestDevicePanel::OnCreate() {
    root->SetActive(Devices::IsTestDevice());
}

}  // namespace vantrel
