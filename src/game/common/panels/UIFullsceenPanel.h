/*
 * Keeps what a move needs to know between calls: the authored placement, the direction last asked
 * for and whether the widget is still on its way. Buttons ask for animated moves, while other
 * callers may also ask for an instant one.
 */
#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Grows its widget from where it was authored to fill its parent, and back, also while the game is paused.
class UIFullsceenPanel : public Component {
public:
    // Shared by all panels of this type and without arguments, so a listener cannot tell which
    // panel moved.
    static inline Event<> onFullscreenStarted, onFullscreenFinished, onWindowedStarted, onWindowedFinished;

    Ref<Node> buttonsRoot, fullscreenButton, windowedButton;

    void Describe(Fields& fields) override;

    void DoFullscreen(bool animate);
    void DoWindowed(bool animated);
    void OnFullscreenButtonPressed() { DoFullscreen(true); }
    void OnWindowedButtonPressed() { DoWindowed(true); }
    void SetAvailable(bool available) { buttonsRoot->SetActive(available); }

private:
    struct Placement {
        // A default placement is the fullscreen goal, with anchors at the parent's corners.
        Rect anchors{{0, 0}, {1, 1}};
        Vec2 pivot{0.5f}, offset, extraSize;
    };

    void OnStart() override;
    void OnDisable() override;
    Routine Move(bool toFullscreen, float duration);
    void Arrive();
    Placement Current() const;
    // Going back needs `_windowed`, which `OnStart` fills in before a move reads it.
    Placement Goal() const { return _isFullscreen ? Placement() : *_windowed; }
    void Apply(const Placement& from, const Placement& to, float t);

    std::optional<Placement> _windowed;
    bool _isFullscreen = false;
    // Tells `OnDisable` whether there is a move to complete.
    bool _isMoving = false;
};

}  // namespace vantrel
