/*
 * Moves a widget between its authored placement and one that fills the parent. A request stops the
 * routine under way and starts another from wherever the widget is now, so turning back midway
 * makes no jump. The routine blends towards the goal on unscaled time, and arriving sets the exact
 * end, shows the button for the other direction and raises the finished event.
 */
#include "game/common/panels/UIFullsceenPanel.h"

#include "engine/ui/Widget.h"

namespace vantrel {

namespace {

constexpr float MOVE_DURATION = 0.2f;

}  // namespace

REGISTER_TYPE(UIFullsceenPanel);

void UIFullsceenPanel::Describe(Fields& fields) {
    fields("buttonsRoot", buttonsRoot, Required);
    fields("fullscreenButton", fullscreenButton, Required);
    fields("windowedButton", windowedButton, Required);
    fields.Method("OnFullscreenButtonPressed", this, &UIFullsceenPanel::OnFullscreenButtonPressed);
    fields.Method("OnWindowedButtonPressed", this, &UIFullsceenPanel::OnWindowedButtonPressed);
}

void UIFullsceenPanel::OnStart() {
    // A move may have come first; recording again would then take a placement on the way for the
    // windowed one.
    if (_windowed) return;
    _windowed = Current();
    fullscreenButton->SetActive(true);
    windowedButton->SetActive(false);
}

void UIFullsceenPanel::OnDisable() {
    // Cut short, the move would leave both buttons hidden for good.
    StopRoutines();
    // Skips the rest of the way, so the finished event is still raised.
    if (_isMoving) Arrive();
}

void UIFullsceenPanel::DoFullscreen(bool animate) {
    // A move cut short here raises no finished event of its own; the new one takes over the
    // arriving.
    StopRoutines();
    Start(Move(true, animate ? MOVE_DURATION : 0));
}

void UIFullsceenPanel::DoWindowed(bool animated) {
    StopRoutines();
    Start(Move(false, animated ? MOVE_DURATION : 0));
}

Routine UIFullsceenPanel::Move(bool toFullscreen, float duration) {
    // It may be asked to move in the very frame in which it is first shown.
    OnStart();
    // Set before the loop, because `Goal` reads it.
    _isFullscreen = toFullscreen;
    _isMoving = true;
    (toFullscreen ? onFullscreenStarted : onWindowedStarted)();
    fullscreenButton->SetActive(false);
    windowedButton->SetActive(false);

    const Placement from = Current();
    // A duration of 0 skips the loop, and with it the division, and arrives at once.
    for (float elapsed = 0; elapsed < duration;) {
        // Stops at the duration: from 0.15 with a frame of 0.1 it goes to 0.2, so the blend ends
        // at 1 and does not overshoot.
        elapsed = MoveTowards(elapsed, duration, Time::UnscaledDelta());
        Apply(from, Goal(), elapsed / duration);
        co_await NextFrame();
    }
    Arrive();
}

void UIFullsceenPanel::Arrive() {
    _isMoving = false;
    Apply(Goal(), Goal(), 1);
    (_isFullscreen ? windowedButton : fullscreenButton)->SetActive(true);
    (_isFullscreen ? onFullscreenFinished : onWindowedFinished)();
}

UIFullsceenPanel::Placement UIFullsceenPanel::Current() const {
    Widget& widget = *Get<Widget>();
    return {widget.Anchors(), widget.Pivot(), widget.Offset(), widget.ExtraSize()};
}

void UIFullsceenPanel::Apply(const Placement& from, const Placement& to, float t) {
    Widget& widget = *Get<Widget>();
    widget.SetAnchors({Lerp(from.anchors.min, to.anchors.min, t), Lerp(from.anchors.max, to.anchors.max, t)});
    widget.SetPivot(Lerp(from.pivot, to.pivot, t));
    widget.SetOffset(Lerp(from.offset, to.offset, t));
    widget.SetExtraSize(Lerp(from.extraSize, to.extraSize, t));
}

}  // namespace vantrel
