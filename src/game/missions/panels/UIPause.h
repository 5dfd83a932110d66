#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

class UIMapPanel;
class UISettings;

/// The pause menu. It only announces itself: `GamePause` stops the game.
class UIPause : public Component {
public:
    static inline Event<> onEnabled, onDisabled;
    /// After `onDisabled`, when the player drives on.
    static inline Event<> onResumeGame;

    Ref<Node> root;
    Ref<Node> mainRoot;  ///< All but the settings.
    Ref<UISettings> settings;
    Ref<UIMapPanel> mapPanel;
    Ref<Node> tryAgainButton, backToSandboxButton, backToGarageButton;
    std::vector<Ref<Node>> hideObjectsOnMapFullscreen;

    void Describe(Fields& fields) override;

    void OnPause();
    void OnResumeButtonPressed();
    void OnTryAgainButtonPressed();
    void OnBackToSandboxButtonPressed();
    void OnBackToGarageButtonPressed();
    void OnSettingsButtonPressed();
    void OnCloseSettingsButtonPressed();

private:
    void OnEnable() override;
    void OnStart() override;

    void Close();
    void AbortAndClose();
    void ShowAroundMap(bool isShown);
};

class UIPauseButton : public Component {
public:
    static inline Event<> onPressed;

    void Describe(Fields& fields) override;

    void OnPauseButtonPressed();
};

}  // namespace vantrel
