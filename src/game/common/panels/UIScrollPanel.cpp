/*
 * Slides the whole panel until a chosen pivot lies at the left edge, the right edge or the middle
 * of the screen. Each request first tries to begin a slide, and only then switches buttons and
 * raises its event, so a refused one changes nothing. Enabling the panel again stops its slide and
 * restores the first buttons and offset.
 */
#include "game/common/panels/UIScrollPanel.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

namespace vantrel {

namespace {

/// A side that has no panel has no buttons either.
void ShowButtons(const Ref<Node>& showButton, const Ref<Node>& hideButton, bool isPanelShown) {
    if (showButton) showButton->SetActive(!isPanelShown);
    if (hideButton) hideButton->SetActive(isPanelShown);
}

}  // namespace

REGISTER_TYPE(UIScrollPanel);

void UIScrollPanel::Describe(Fields& fields) {
    fields("leftPivot", leftPivot);
    fields("rightPivot", rightPivot);
    fields("centerPivot", centerPivot, Required);
    fields("showLeftPanelButton", showLeftPanelButton);
    fields("hideLeftPanelButton", hideLeftPanelButton);
    fields("showRightPanelButton", showRightPanelButton);
    fields("hideRightPanelButton", hideRightPanelButton);
    fields.Method("ShowLeftPanel", this, &UIScrollPanel::ShowLeftPanel);
    fields.Method("ShowRightPanel", this, &UIScrollPanel::ShowRightPanel);
    fields.Method("ShowCenterPanel", this, &UIScrollPanel::ShowCenterPanel);
}

void UIScrollPanel::OnEnable() {
    _slide.Stop();
    ResetButtons();
    // Until `OnStart` has recorded the offset there is nothing to go back to.
    if (_startOffset) Get<Widget>()->SetOffset(*_startOffset);
}

void UIScrollPanel::OnStart() {
    _startOffset = Get<Widget>()->Offset();
}

void UIScrollPanel::ShowLeftPanel() {
    if (!SlideTo(*leftPivot, 0)) return;
    ShowButtons(showLeftPanelButton, hideLeftPanelButton, true);
    onShowLeftPanel();
}

void UIScrollPanel::ShowRightPanel() {
    if (!SlideTo(*rightPivot, 1)) return;
    ShowButtons(showRightPanelButton, hideRightPanelButton, true);
    onShowRightPanel();
}

void UIScrollPanel::ShowCenterPanel() {
    if (!SlideTo(*centerPivot, 0.5f)) return;
    // In the middle neither side is open, so both offer their show button again.
    ResetButtons();
    onShowCenterPanel();
}

bool UIScrollPanel::SlideTo(const Node& pivot, float share) {
    // A second tween would move the same node as the first, and `_slide` would lose hold of the
    // one still running.
    if (_slide.IsRunning()) return false;
    const Rect screen = Canvas::RootOf(GetNode())->GetWidget().WorldRect();
    // On a screen from 0 to 1000, a centre pivot at 1300 gives 500 - 1300 = -800, so the panel
    // moves 800 to the left.
    const float movement = Mix(screen.min.x, screen.max.x, share) - pivot.Position().x;
    _slide = Tween::MoveInWorld(GetNode(), GetNode().Position() + RIGHT * movement, 0.3f).Unscaled();
    return true;
}

void UIScrollPanel::ResetButtons() {
    ShowButtons(showLeftPanelButton, hideLeftPanelButton, false);
    ShowButtons(showRightPanelButton, hideRightPanelButton, false);
}

}  // namespace vantrel
