/*
 * Keeps the top bar in step with the garage by listening to static events of the garage, the car
 * overview, the settings and four panels. Screens go through SetState, which remembers the state
 * before drawing it. The four panels go through Show alone, so the remembered screen survives
 * beneath them and RefreshButtons can bring it back when they close. Presses on the back buttons
 * handled here are passed to the garage, and the bar mostly changes through the events that
 * follow.
 */
#include "game/garage/UIMainMenuHeader.h"

#include "game/app/settings/UISettings.h"
#include "game/economy/level/UIPlayerLevelPanel.h"
#include "game/economy/piggy_bank/UIPiggyBankForm.h"
#include "game/economy/shop/UIShopIAP.h"
#include "game/economy/statistics/UIStatisticsPanel.h"
#include "game/garage/Garage.h"
#include "game/garage/car_list/GarageCarOverview.h"

namespace vantrel {

REGISTER_TYPE(UIMainMenuHeader);

void UIMainMenuHeader::Describe(Fields& fields) {
    using Self = UIMainMenuHeader;
    fields("garage", garage, Required);
    fields("stash", stash, Required);
    fields("performanceClass", performanceClass, Required);
    fields("playerLevel", playerLevel, Required);
    fields("settingsButton", settingsButton, Required);
    fields("homeButton", homeButton, Required);
    fields("backFromStageSelectionButton", backFromStageSelectionButton, Required);
    fields("backFromCustomizationButton", backFromCustomizationButton, Required);
    fields("backFromTuneButton", backFromTuneButton, Required);
    fields("backFromCarOverviewButton", backFromCarOverviewButton, Required);
    fields("backFromCarSkillPerksButton", backFromCarSkillPerksButton, Required);
    // The five fields from here on are not Required and may be unset, which is why Show tests each
    // button before touching it.
    fields("backFromShop", backFromShop);
    fields("backFromPlayerLevelPanel", backFromPlayerLevelPanel);
    fields("backFromPiggyBankButtonPanel", backFromPiggyBankButtonPanel);
    fields("backFromStatisticsButtonPanel", backFromStatisticsButtonPanel);
    fields("backFromSettings", backFromSettings);
    fields.Method("OnBackFromGarageButtonPressed", this, &Self::OnBackFromGarageButtonPressed);
    fields.Method("OnBackFromStageSelectionButtonPressed", this, &Self::OnBackFromStageSelectionButtonPressed);
    fields.Method("OnBackFromCustomizationButtonPressed", this, &Self::OnBackFromCustomizationButtonPressed);
    fields.Method("OnBackFromTuneButtonPressed", this, &Self::OnBackFromTuneButtonPressed);
    fields.Method("OnBackFromCarOverviewPressed", this, &Self::OnBackFromCarOverviewPressed);
    fields.Method("OnBackFromSkillPerkButtonPressed", this, &Self::OnBackFromSkillPerkButtonPressed);
}

void UIMainMenuHeader::OnEnable() {
    // The inner lambda copies the state, so it stays valid after OnEnable returns. The event is
    // only used during the call itself.
    const auto sets = [this](Event<>& event, State state) { Listen(event, [this, state] { SetState(state); }); };
    sets(Garage::onMainMenuStarted, State::Home);
    sets(Garage::onCarSelectionStarted, State::CarSelection);
    sets(Garage::onCarCustomizationStarted, State::CarCustomization);
    sets(Garage::onCarTuneStarted, State::CarTune);
    sets(Garage::onCarSkillPerksStarted, State::CarSkillPerks);
    sets(Garage::onStageSelectionStarted, State::StageSelection);
    sets(GarageCarOverview::onEnabled, State::CarOverview);
    // The last event to arrive decides the state. When the overview is left for the main menu, the
    // bar ends on Home only if onMainMenuStarted comes after this event.
    sets(GarageCarOverview::onDisabled, State::CarSelection);
    sets(UISettings::onEnabled, State::Settings);
    // Closing the settings leads to Home and not to the screen before, because Settings has
    // replaced the remembered state. Show offers settingsButton in Home only.
    sets(UISettings::onDisabled, State::Home);

    // Show leaves _lastState alone. If the shop opens over CarTune, the bar shows Shop, and
    // closing the shop draws CarTune again.
    Listen(UIShopIAP::onEnabled, [this] { Show(State::Shop); });
    Listen(UIPlayerLevelPanel::onEnabled,
           [this](bool consumeXP) { Show(consumeXP ? State::PlayerLevelPanelConsumeXP : State::PlayerLevelPanel); });
    Listen(UIPiggyBankForm::onEnabled, [this] { Show(State::PiggyBank); });
    Listen(UIStatisticsPanel::onEnabled, [this] { Show(State::Statistics); });
    // The list holds pointers because the subscription has to reach the panels' own event objects
    // and not copies of them.
    for (Event<>* closed : {&UIShopIAP::onDisabled, &UIPlayerLevelPanel::onDisabled, &UIPiggyBankForm::onDisabled,
                            &UIStatisticsPanel::onDisabled}) {
        Listen(*closed, &UIMainMenuHeader::RefreshButtons);
    }
}

void UIMainMenuHeader::SetState(State state) {
    // This has to come first, since RefreshButtons draws whatever _lastState holds.
    _lastState = state;
    RefreshButtons();
}

void UIMainMenuHeader::Show(State state) {
    using enum State;
    const bool showsProgress = state == Home || state == CarSelection || state == CarCustomization ||
                               state == CarTune || state == CarSkillPerks || state == StageSelection;
    // The shop keeps the stash in view but drops the performance class and the level. CarOverview,
    // Settings and the other panels hide all three.
    stash->SetActive(showsProgress || state == Shop);
    performanceClass->SetActive(showsProgress);
    playerLevel->SetActive(showsProgress);

    // Each button belongs to one state, so at most one is visible. PlayerLevelPanelConsumeXP has
    // no row, so that state hides them all, unlike PlayerLevelPanel, which shows its back button.
    // A new state needs a row here if it is to have a button.
    const std::pair<Ref<Node>, State> buttons[] = {
        {settingsButton, Home},
        {homeButton, CarSelection},
        {backFromCustomizationButton, CarCustomization},
        {backFromTuneButton, CarTune},
        {backFromCarOverviewButton, CarOverview},
        {backFromShop, Shop},
        {backFromCarSkillPerksButton, CarSkillPerks},
        {backFromStageSelectionButton, StageSelection},
        {backFromSettings, Settings},
        {backFromPlayerLevelPanel, PlayerLevelPanel},
        {backFromPiggyBankButtonPanel, PiggyBank},
        {backFromStatisticsButtonPanel, Statistics},
    };
    for (const auto& [button, shownIn] : buttons) {
        if (button) button->SetActive(state == shownIn);
    }
}

void UIMainMenuHeader::OnBackFromGarageButtonPressed() {
    garage->ExitCarSelection();
    // Sets the bar directly, without relying on the garage to announce the main menu.
    SetState(State::Home);
}

void UIMainMenuHeader::OnBackFromStageSelectionButtonPressed() {
    garage->ExitStageSelection();
    SetState(State::Home);
}

void UIMainMenuHeader::OnBackFromCustomizationButtonPressed() {
    // Only asks to leave. The state stays at CarCustomization, because the checkout may keep the
    // player there, and the bar moves on when another screen announces itself.
    garage->ExitCustomizationRequested();
}

void UIMainMenuHeader::OnBackFromTuneButtonPressed() {
    garage->ExitTune();
}

void UIMainMenuHeader::OnBackFromCarOverviewPressed() {
    // The overview can be entered from two places, so the way back depends on the recorded origin.
    // Anything other than CarSelection leads to the main menu.
    if (GarageCarOverviewListener::lastFrom == GarageCarOverviewListener::From::CarSelection) {
        garage->ExitCarOverviewFromCarSelection();
    } else {
        garage->ExitCarOverviewFromMainMenu();
    }
}

void UIMainMenuHeader::OnBackFromSkillPerkButtonPressed() {
    // Leads to the car selection, as ExitFromSkillPerk calls OnSelectCarButtonPressed.
    garage->ExitFromSkillPerk();
}

}  // namespace vantrel
