#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace vantrel {

/// A panel wider than the screen that slides sideways to uncover what lies at either end.
class UIScrollPanel : public Component {
public:
    /// Raised as the slide begins.
    static inline Event<> onShowLeftPanel, onShowRightPanel, onShowCenterPanel;

    /// Nodes inside the panel, which come to lie at the left edge, the right edge or the middle of the screen.
    Ref<Node> leftPivot, rightPivot, centerPivot;
    Ref<Node> showLeftPanelButton, hideLeftPanelButton, showRightPanelButton, hideRightPanelButton;

    void Describe(Fields& fields) override;

    /// These are ignored during a slide.
    void ShowLeftPanel();
    void ShowRightPanel();
    void ShowCenterPanel();

private:
    void OnEnable() override;
    void OnStart() override;
    /// `share` is how far across the screen the pivot is to lie. False during a slide.
    bool SlideTo(const Node& pivot, float share);
    void ResetButtons();

    Tween _slide;
    std::optional<Vec2> _startOffset;
};

}  // namespace vantrel
