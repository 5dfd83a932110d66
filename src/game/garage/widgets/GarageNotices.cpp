/*
 * Fills three small notices of the garage: a star count, a purchase spinner with a time limit, and
 * a panel for test devices. Two store events drive the spinner: the start of a purchase arms the
 * GiveUp timer and its finish disarms it.
 */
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
    // The colour tag wraps only the collected number. With 12 collected and 30 required the label
    // reads 12/30, the 12 in white.
    const std::string collected =
        ColorExtension::TagString(Color::WHITE, std::to_string(Garage::stagesTotalCollectedStars));
    levelText->SetText(Format::Text("{0}/{1}", collected, requiredStars));
}

void GarageLoading::Describe(Fields& fields) {
    fields("root", root, Required);
    fields("message", message, Required);
    fields("timeout", timeout);
    fields.Method("OnCloseMessageButtonPressed", this, &GarageLoading::OnCloseMessageButtonPressed);
}

void GarageLoading::OnEnable() {
    Listen(IAPManager::onPurchaseStarted, [this] {
        root->SetActive(true);
        message->SetActive(false);
        // A purchase that starts during another's wait gets the full timeout; the older timer
        // would otherwise hide the spinner too early.
        StopRoutines();
        Start(GiveUp());
    });
    Listen(IAPManager::onPurchaseFinished, [this] {
        StopRoutines();
        root->SetActive(false);
    });
}

void GarageLoading::OnDisable() {
    root->SetActive(false);
}

Routine GarageLoading::GiveUp() {
    co_await RealSeconds(timeout);
    Log::Warning("[GarageLoading] The store has not answered the purchase in {} s", timeout);
    // A finish that arrives after this leaves the message up, until the player closes it or
    // another purchase starts.
    root->SetActive(false);
    message->SetActive(true);
}

void GarageLoading::OnCloseMessageButtonPressed() {
    message->SetActive(false);
}

void GarageTestDevicePanel::OnCreate() {
    root->SetActive(Devices::IsTestDevice());
}

}  // namespace vantrel
