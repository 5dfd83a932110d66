/*
 * Counts the open panels and keeps the blur on while the count is above zero. The panels' static
 * events change the count, and CheckBackground turns it into a flag on postPro.
 */
#include "game/garage/cameras/GarageCameraBackgroundBlur.h"

#include "game/app/settings/UISettings.h"
#include "game/economy/daily_reward/UIDailyRewardPanel.h"
#include "game/economy/level/UIPlayerLevelPanel.h"
#include "game/economy/piggy_bank/UIPiggyBankForm.h"
#include "game/economy/shop/UIRewards.h"
#include "game/economy/shop/UIShopIAP.h"
#include "game/economy/shop/UIShopModalIAP.h"
#include "game/economy/shop/UIShopOfferIAP.h"
#include "game/economy/statistics/UIStatisticsPanel.h"
#include "game/garage/customization/GarageCustomizeCartCheckout.h"
#include "game/services/store/UIRateUs.h"
#include "game/world/graphics/post/CameraPostPro.h"

namespace vantrel {

REGISTER_TYPE(GarageCameraBackgroundBlur);

void GarageCameraBackgroundBlur::Describe(Fields& fields) {
    fields("postPro", postPro, Required);
}

// Each type listed needs static onEnabled and onDisabled events, and they must come in pairs for
// the count to return to zero.
template <class... Panels>
void GarageCameraBackgroundBlur::CountPanels() {
    (Listen(Panels::onEnabled, &GarageCameraBackgroundBlur::AddBackgroundCounter), ...);
    (Listen(Panels::onDisabled, &GarageCameraBackgroundBlur::RemoveBackgroundCounter), ...);
}

void GarageCameraBackgroundBlur::OnEnable() {
    CountPanels<UIShopIAP, UIPlayerLevelPanel, UIShopModalIAP, UISettings, GarageCustomizeCartCheckout, UIRewards,
                UIShopOfferIAP, UIRateUs, UIDailyRewardPanel, UIPiggyBankForm, UIStatisticsPanel>();
}

void GarageCameraBackgroundBlur::AddBackgroundCounter() {
    // With two panels open the count is 2. Closing one leaves 1 and the blur stays, and closing
    // the other gives 0 and ends it.
    ++_backgroundCounter;
    CheckBackground();
}

void GarageCameraBackgroundBlur::RemoveBackgroundCounter() {
    --_backgroundCounter;
    CheckBackground();
}

void GarageCameraBackgroundBlur::EnableBackgroundBlur(bool enable) {
    // The flag on postPro is the state compared against, so a second panel opening raises no
    // second event.
    if (postPro->enableBackgroundBlur == enable) return;
    postPro->enableBackgroundBlur = enable;
    (enable ? onBackgroundBlurEnabled : onBackgroundBlurDisabled)();
}

}  // namespace vantrel
