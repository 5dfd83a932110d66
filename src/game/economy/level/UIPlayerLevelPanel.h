#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/text/Languages.h"
#include "game/economy/level/PlayerLevelManager.h"

namespace vantrel {

class ImageBox;
class Label;
class PlayerLevelIcon;
class ScrollView;
class SoundSource;
class Template;
class UICarIcon;
class UICarPartIcon;

/// One prize of the belt.
class UIPlayerLevelPrizeItem : public Component {
public:
    Ref<Node> root;
    Ref<Label> levelText;
    Ref<Node> softCoinRoot, hardCoinRoot, carRoot, wheelRoot;
    Ref<Label> softCoinText, hardCoinText;
    Ref<UICarIcon> carIcon;
    Ref<UICarPartIcon> wheelIcon;
    Ref<Node> rewardedAnimation;  ///< Its clip ends with the mark of a paid prize.
    LocalizedText localizedStringLevel;
    const PlayerLevel* level = nullptr;

    void Describe(Fields& fields) override;

    /// The first level's tile only keeps the place.
    void SetEmpty() { root->SetActive(false); }
    void LoadLevel(const PlayerLevel& shown);
    void PlayRewardedAnimation(bool complete);

private:
    void OnEnable() override;
    void RefreshText();
};

/// The player's level, the experience bar and the belt of prizes. Opened while experience is pending, it turns that
/// into levels and plays the gain back.
class UIPlayerLevelPanel : public Component {
public:
    static inline Event<> onRequestShowPanel;
    /// With whether it opens to consume pending experience.
    static inline Event<bool> onEnabled;
    static inline Event<> onDisabled;

    Ref<Node> root;
    Ref<PlayerLevelIcon> playerLevelIcon;
    Ref<ScrollView> conveyorBeltScroll;
    Ref<Node> closeButton;
    Ref<Node> speedUpButton;  ///< Shown while the gain plays back.
    Ref<ImageBox> xpSlider;   ///< Filled from the left.
    Ref<Node> xpAddRoot;
    Ref<Label> xpAddText, xpTotalText;
    Ref<Node> xpProgressCompleteAnimation, levelUpAnimation;
    Ref<SoundSource> xpProgressAudioSource, xpProgressCompletedAudioSource, xpProgressStopAudioSource,
        xpLevelUpAudioSource;
    std::shared_ptr<Template> prizeItemPrefab;
    LocalizedText localizedStringMax;

    void Describe(Fields& fields) override;

    void ShowPanel(bool show);
    void OnCloseButtonPressed() { ShowPanel(false); }
    void OnSpeedUpAnimationButtonPressed();

    bool isConsumingXP() const { return _isConsumingXP; }
    const std::optional<PlayerLevelManager::XPConsumed>& lastXPConsumed() const { return _lastXPConsumed; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void UpdateXP();
    void DrawBar(int current, int required, std::optional<int> remaining);
    void FillConveyor();
    Ref<UIPlayerLevelPrizeItem> Tile(int index) const;
    Routine CenterConveyor(int index);
    Routine ScrollConveyor(int toIndex);
    Routine ConsumeXP();
    Routine LevelUp(int levelIndex);
    void StopFillSound();

    bool _isConveyorFilled = false;
    bool _isConsumingXP = false;
    std::optional<PlayerLevelManager::XPConsumed> _lastXPConsumed;
    RoutineHandle _replay, _scroll;
};

/// The header's badge of the player's level, which opens the panel.
class UIPlayerLevelButton : public Component {
public:
    static inline Event<> onPlayerLevelButtonPressed;

    void Describe(Fields& fields) override;

    void OnButtonPressed() { onPlayerLevelButtonPressed(); }
};

}  // namespace vantrel
