/*
 * Fills a scrolling list with a button for each bodywork and keeps the actions, price and header
 * in step with the shown car. `LoadBodyworks` builds the buttons and the map by which the other
 * methods find them; until it has run, reloading the shown car's button does nothing. Changes of
 * car, purchases and claims come back as events that refresh the screen. Buying goes through the
 * currency manager and is announced only if it succeeds.
 */
#include "game/garage/car_list/GarageCarSelection.h"

#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/car/model/CarScreenshot.h"
#include "game/common/TransformParams.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/economy/rewards/RewardWidgets.h"
#include "game/garage/Garage.h"
#include "game/garage/widgets/UICarSelectionButton.h"
#include "game/save/SaveCommit.h"
#include "game/save/car/SaveCarConfig.h"

namespace vantrel {

REGISTER_TYPE(GarageCarSelection);

void GarageCarSelection::Describe(Fields& fields) {
    fields("garage", garage, Required);
    fields("scroll", scroll, Required);
    fields("customizeButton", customizeButton);
    fields("tuneButton", tuneButton);
    fields("skillPerksButton", skillPerksButton);
    fields("playButton", playButton, Required);
    fields("buyButton", buyButton, Required);
    fields("headerText", headerText, Required);
    fields("buttonPrefab", buttonPrefab, Required);
    fields("separatorPrefab", separatorPrefab);
    fields("localizedHeader", localizedHeader, Required);
    fields.Method("OnBuyCarButtonPressed", this, &GarageCarSelection::OnBuyCarButtonPressed);
}

void GarageCarSelection::OnEnable() {
    Listen(UICarSelectionButton::onButtonPressed, &GarageCarSelection::OnCarSelectionButtonPressed);
    Listen(Garage::onCarChanged, &GarageCarSelection::RefreshButtons);
    Listen(Garage::onCarPurchased, &GarageCarSelection::RefreshButtons);
    Listen(Garage::onCarClaimedFinished, &GarageCarSelection::RefreshButtons);
    Listen(CarScreenshot::onCarScreenshotFinished, [this] { Start(ReloadPicture()); });
    ReloadLastSavedCarButton();
    RefreshButtons();
}

void GarageCarSelection::LoadBodyworks() {
    // Emptied before the nodes are destroyed, so the map holds no buttons from the old list.
    _buttons = {};
    Node& content = scroll->content->GetNode();
    DestroyChildren(content);
    for (const auto& bodywork : CarInventory::instance().bodyworks->GetBodyworksOrderedByScroll()) {
        const Ref<UICarSelectionButton> button = Instantiate(buttonPrefab, content).Get<UICarSelectionButton>();
        button->GetNode().SetName(bodywork->ident);
        button->LoadBodywork(bodywork, garage->IsShowing(bodywork->ident), true);
        _buttons[bodywork->ident] = button;
    }
    Start(CenterOnShownCar());
}

Ref<UICarSelectionButton> GarageCarSelection::ShownCarButton() const {
    for (const auto& [ident, button] : _buttons) {
        if (garage->IsShowing(ident)) return button;
    }
    return nullptr;
}

// The new buttons have no usable positions until the layout has been rebuilt, so measuring waits
// for that and for one frame more.
Routine GarageCarSelection::CenterOnShownCar() {
    co_await NextFrame();
    Widget& content = *scroll->content;
    content.RebuildLayout();
    co_await NextFrame();

    const Ref<UICarSelectionButton> button = ShownCarButton();
    const float freePlay = content.Width() - scroll->Viewport().Width();
    // No shown car, or a list that fits the viewport, leaves nothing to centre.
    if (!button || freePlay <= 0) {
        scroll->SetScrollX(0);
        co_return;
    }
    const float fromLeft = content.GetNode().PointToLocal(button->GetNode().Position()).x - content.LocalRect().min.x;
    // The scroll position is a share of the free play. With content 2000 wide and a viewport of
    // 800, a button at 1000 gives (1000 - 400) / 1200 = 0.5. One at 300 would give a negative
    // share and is held at 0.
    scroll->SetScrollX(Saturate((fromLeft - scroll->Viewport().Width() / 2) / freePlay));
}

void GarageCarSelection::RefreshButtons() {
    const CarInventoryBodywork& cars = *CarInventory::instance().bodyworks;
    const std::shared_ptr<SaveCarConfig> shown = garage->lastSaveCarConfig();

    for (const Ref<Node>& action : {customizeButton, tuneButton, skillPerksButton, playButton}) {
        // A car that is bought but not yet claimed can't be used, so its actions stay hidden. So
        // do they when no car is shown.
        if (action) action->SetActive(shown && shown->purchased && shown->claimed);
    }
    const bool isForSale = shown && !shown->purchased;
    // This is also the amount that `OnBuyCarButtonPressed` charges, as it takes the price from the
    // button.
    if (isForSale) buyButton->SetPrice(cars.GetBodyworkByIdent(shown->ident)->purchaseConfig.price);
    buyButton->GetNode().SetActive(isForSale);

    headerText->SetText(Format::Text("{0} {1}/{2}", localizedHeader.Get(), cars.GetPurchasedBodyworks().size(),
                                     cars.GetAvailableBodyworks().size()));
}

void GarageCarSelection::ReloadLastSavedCarButton() {
    if (const Ref<UICarSelectionButton> button = ShownCarButton()) button->LoadBodywork(button->bodywork(), true, true);
}

Routine GarageCarSelection::ReloadPicture() {
    co_await NextFrame();
    ReloadLastSavedCarButton();
}

void GarageCarSelection::OnBuyCarButtonPressed() {
    const std::shared_ptr<SaveCarConfig> shown = garage->lastSaveCarConfig();
    // A second press after a purchase must not charge again.
    if (shown->purchased) return;
    const bool isBought =
        CurrencyManager::Spend(buyButton->price().value(), shown->ident, "buy_car", [&](SaveCommit& purchase) {
            // The car is marked and added to the purchase's own commit. It starts out unclaimed,
            // so the refresh that follows hides both the buy button and the actions.
            shown->purchased = true;
            shown->claimed = false;
            purchase.Add(*shown);
        });
    if (isBought) Garage::onCarPurchased(shown->ident);
}

void GarageCarSelection::OnCarSelectionButtonPressed(const std::string& ident) {
    Garage::onCarSelectionButtonPressed(ident);
}

}  // namespace vantrel
