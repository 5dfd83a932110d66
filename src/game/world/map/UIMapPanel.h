#pragma once

#include "engine/scene/Component.h"
#include "game/common/Lists.h"

namespace vantrel {

class MissionData;
class SideMissionData;
class UIBadgeIcon;
class UIFullsceenPanel;
class UIMap;

/// The pause menu's frame around the map, which only free roam has.
class UIMapPanel : public Component {
public:
    Ref<UIFullsceenPanel> fullscreenPanel;
    Ref<UIMap> map;
    std::vector<Ref<Node>> showOnFullscreen;  ///< Beside the map while it fills the screen.

    void Describe(Fields& fields) override;

    void ShowFullscreenButtons(bool show);

private:
    void OnEnable() override;
    void ShowBeside(bool show);

    bool _isAvailable = true;
};

/// Counts what has been unlocked on this stage and not yet been shown on the map.
class UIMapBadgeIcon : public Component {
public:
    Ref<UIBadgeIcon> badgeIcon;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Count();
    void Clear();
};

/// When the map opens with something newly unlocked, takes the whole screen and has it revealed.
class UIMapUnlockAnimation : public Component {
public:
    /// Also when it is cut short after the news has been marked as told.
    static inline Event<> onAnimationFinished;

    Ref<UIFullsceenPanel> fullscreenPanel;
    Ref<Node> fullScreenButtons;
    Ref<UIMap> map;
    Ref<Node> root;  ///< Lies over the map meanwhile.

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Reveal(Entries<MissionData> missions, Entries<SideMissionData> sideMissions);
    void Finish();

    bool _isRevealing = false;
    bool _isDiscoverFinished = false;
};

}  // namespace vantrel
