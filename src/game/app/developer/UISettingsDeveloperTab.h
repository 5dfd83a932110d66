/*
 * Declares a scene component whose private handlers each carry out one developer action, from test
 * adverts to deleting the save; the XP handler alone takes an argument, so it can serve several
 * amounts.
 */
#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// The buttons of the settings screen that only test devices show.
class UISettingsDeveloperTab : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnTestInterstitialButtonPressed();
    void OnTestVideoRewardButtonPressed();
    void OnPurchaseAllCarsButtonPressed();
    void OnSetLevelsCompleteButtonPressed();
    void OnAddCurrencyButtonPressed();
    void OnAddXPButtonPressed(int xp);
    void OnSetPremiumUserButtonPressed();
    void OnAdd24HoursToDailyRewardButtonPressed();
    void OnConsume24HoursToShopOffersButtonPressed();
    void OnReloadMenuButtonPressed();
    void OnFillPiggyBankButtonPressed();
    void OnResetPiggyBankButtonPressed();
    void OnShowDebugPanelButtonPressed();
    void OnShowFPSButtonPressed();
    void OnDeleteSaveGameButtonPressed();

    // A routine and not a plain method, so it can wait over several frames.
    Routine TestInterstitial();
};

}  // namespace vantrel
