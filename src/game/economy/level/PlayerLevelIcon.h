#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Label;

/// The badge with a level's number: the player's own, or any other.
class PlayerLevelIcon : public Component {
public:
    Ref<Node> levelUpAnimation;
    Ref<Label> textLevel;

    void Describe(Fields& fields) override;

    void SetShowCurrentLevel(bool showCurrentLevel);
    void SetLevelToShow(int level);
    void PlayLevelUpAnimation() { levelUpAnimation->SetActive(true); }
    /// Called by the animation while it hides the number.
    void OnFadeOutComplete() { SetLevelToShow(_levelToShow + 1); }

private:
    void OnEnable() override { Refresh(); }
    void OnStart() override { Refresh(); }
    void Refresh();

    bool _showCurrentLevel = true;
    int _levelToShow = 1;
};

}  // namespace vantrel
