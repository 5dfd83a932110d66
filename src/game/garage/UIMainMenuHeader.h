#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Garage;

/// The bar across the top of the main menu. It shows what suits the screen, or the panel that lies over it.
class UIMainMenuHeader : public Component {
public:
    enum class State {
        Home,
        CarSelection,
        CarCustomization,
        CarTune,
        CarOverview,
        Shop,
        CarSkillPerks,
        StageSelection,
        Settings,
        PlayerLevelPanel,
        PlayerLevelPanelConsumeXP,
        PiggyBank,
        Statistics,
    };

    Ref<Garage> garage;
    Ref<Node> stash, performanceClass, playerLevel, settingsButton;
    Ref<Node> homeButton, backFromStageSelectionButton, backFromCustomizationButton, backFromTuneButton;
    Ref<Node> backFromCarOverviewButton, backFromCarSkillPerksButton;
    /// These close their own panels, and are only shown and hidden here.
    Ref<Node> backFromShop, backFromPlayerLevelPanel, backFromPiggyBankButtonPanel, backFromStatisticsButtonPanel;
    Ref<Node> backFromSettings;

    void Describe(Fields& fields) override;

    void RefreshButtons() { Show(_lastState); }

    void OnBackFromGarageButtonPressed();
    void OnBackFromStageSelectionButtonPressed();
    void OnBackFromCustomizationButtonPressed();
    void OnBackFromTuneButtonPressed();
    void OnBackFromCarOverviewPressed();
    void OnBackFromSkillPerkButtonPressed();

private:
    void OnEnable() override;
    void OnStart() override { RefreshButtons(); }

    void SetState(State state);
    void Show(State state);

    State _lastState = State::Home;
};

}  // namespace vantrel
