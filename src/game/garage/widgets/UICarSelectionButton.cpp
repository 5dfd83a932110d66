/*
 * Shows one car of a list and follows the selection and purchase events. LoadBodywork sets what
 * depends on the car and its save record, then RefreshStatusIcons chooses the background from the
 * selection, the ownership and the lock. A selection event reruns only the second step; a purchase
 * of this car runs both. A press merely raises an event, and the highlight moves once a car change
 * is announced.
 */
#include "game/garage/widgets/UICarSelectionButton.h"

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/car/catalogue/config/CarConfig.h"
#include "game/car/catalogue/entries/CarDataBodywork.h"
#include "game/economy/currency/CurrencyData.h"
#include "game/garage/Garage.h"
#include "game/garage/widgets/GarageItemLocked.h"
#include "game/garage/widgets/UICarIcon.h"
#include "game/garage/widgets/UIPerformanceClass.h"
#include "game/missions/panels/UIMissionCarSelection.h"
#include "game/save/car/SaveCarConfig.h"

namespace vantrel {

REGISTER_TYPE(UICarSelectionButton);

void UICarSelectionButton::Describe(Fields& fields) {
    fields("unselectedBackground", unselectedBackground, Required);
    fields("selectedBackground", selectedBackground, Required);
    fields("notPurchasedBackground", notPurchasedBackground, Required);
    fields("carIcon", carIcon, Required);
    fields("notPurchasedRoot", notPurchasedRoot, Required);
    fields("priceText", priceText);
    fields("performanceClass", performanceClass, Required);
    fields("itemLocked", itemLocked, Required);
    fields("availableSoon", availableSoon, Required);
    fields.Method("OnButtonPressed", this, &UICarSelectionButton::OnButtonPressed);
}

void UICarSelectionButton::OnEnable() {
    Listen(Garage::onCarChanged, [this](Garage& garage) { OnCarChosen(garage.lastSaveCarConfig()->ident); });
    Listen(UIMissionCarSelection::onCarChanged, &UICarSelectionButton::OnCarChosen);
    Listen(Garage::onCarPurchased, &UICarSelectionButton::OnCarPurchased);
    // The lock is read from active nodes, so a car that was loaded while the button was inactive
    // is evaluated again here. The picture does not depend on that and is kept.
    if (_bodywork) LoadBodywork(_bodywork, _selected, false);
}

void UICarSelectionButton::LoadBodywork(std::shared_ptr<CarDataBodywork> car, bool isSelected, bool reloadIcon) {
    _bodywork = std::move(car);
    _selected = isSelected;

    bool isOpen = false;
    if (_bodywork->isAvailable) {
        const std::shared_ptr<SaveCarConfig> record = SaveCarConfig::Load(_bodywork->ident, true, PrivateCopy);
        _purchased = record->purchased;
        // SetConfig has to run before IsLocked is asked, since the answer is the state of the
        // nodes that it switches. An owned car then hides the whole lock, whatever its
        // configuration demands.
        itemLocked->SetConfig(_bodywork->purchaseConfig);
        itemLocked->GetNode().SetActive(!_purchased);
        isOpen = !itemLocked->IsLocked();
        performanceClass->SetCarConfig(*record->config->tune);
        const CurrencyValue& price = _bodywork->purchaseConfig.price;
        if (priceText) priceText->SetText(price.data()->GetFormattedQuantityAndIcon(price.quantity, true, 110, false));
    } else {
        // The purchased flag keeps its former value on this path. That has no effect, because
        // RefreshStatusIcons tests the availability along with it.
        itemLocked->GetNode().SetActive(false);
    }
    performanceClass->GetNode().SetActive(isOpen);
    availableSoon->SetActive(!_bodywork->isAvailable);
    // The lock and the notice dim the picture themselves, and must stay readable.
    Get<Button>()->interactable = Get<Button>()->feedback = isOpen;

    if (reloadIcon) carIcon->Load(_bodywork->ident);
    RefreshStatusIcons();
}

void UICarSelectionButton::RefreshStatusIcons() {
    if (!_bodywork) return;
    const bool isAvailable = _bodywork->isAvailable;
    selectedBackground->SetActive(isAvailable && _selected);
    unselectedBackground->SetActive(isAvailable && !_selected && _purchased);
    // Exactly one of the three backgrounds is on. An available car that is selected but not owned
    // gets the selected one; a car that is not available gets this one even when it is selected.
    notPurchasedBackground->SetActive(!isAvailable || (!_selected && !_purchased));
    // A locked car shows its lock instead of the offer to buy.
    notPurchasedRoot->SetActive(isAvailable && !_purchased && !itemLocked->IsLocked());
}

void UICarSelectionButton::OnButtonPressed() {
    onButtonPressed(_bodywork->ident);
}

void UICarSelectionButton::OnCarChosen(const std::string& ident) {
    // Each enabled button hears the event, so the one that loses the selection clears itself here.
    _selected = _bodywork && _bodywork->ident == ident;
    RefreshStatusIcons();
}

void UICarSelectionButton::OnCarPurchased(const std::string& ident) {
    if (_bodywork && _bodywork->ident == ident) LoadBodywork(_bodywork, _selected, false);
}

}  // namespace vantrel
