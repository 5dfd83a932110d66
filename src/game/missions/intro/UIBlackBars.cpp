/*
 * Slides two bars in and out by scaling their height. The static calls go to the instance that
 * registered itself last, and each slide first ends the routines and tweens of the one before.
 */
#include "game/missions/intro/UIBlackBars.h"

#include "engine/anim/Tween.h"
#include "engine/ui/Canvas.h"

namespace vantrel {

REGISTER_TYPE(UIBlackBars);
REGISTER_TYPE(UIBlackBarsAuto);

void UIBlackBars::Show() {
    if (_bars) _bars->ShowBars();
}

void UIBlackBars::Hide() {
    if (_bars) _bars->HideBars();
}

Ref<Canvas> UIBlackBars::GetCanvas() {
    return _bars ? _bars->GetNode().InParents<Canvas>() : nullptr;
}

void UIBlackBars::Describe(Fields& fields) {
    fields("animDuration", animDuration);
    fields("top", top, Required);
    fields("bottom", bottom, Required);
}

void UIBlackBars::OnCreate() {
    _bars = this;
    SetBarsActive(false);
}

void UIBlackBars::OnDisable() {
    // Another instance may have registered since, and it must stay reachable.
    if (_bars == this) _bars = nullptr;
}

void UIBlackBars::ShowBars() {
    Slide(0, 1);
}

void UIBlackBars::HideBars() {
    Slide(1, 0);
    // Has to follow `Slide`, which stops all routines and would end this one too.
    Start(SwitchOffAfterSlide());
}

void UIBlackBars::Slide(float from, float to) {
    // Ends a switch-off that is still waiting. Otherwise bars shown again within `animDuration` of
    // being hidden would disappear.
    StopRoutines();
    SetBarsActive(true);
    for (const Ref<Node>& bar : {top, bottom}) {
        Tween::StopAll(*bar);
        bar->SetLocalScale({1, from, 1});
        Tween::Scale(*bar, {1, to, 1}, animDuration).Unscaled();
    }
}

void UIBlackBars::SetBarsActive(bool isActive) {
    top->SetActive(isActive);
    bottom->SetActive(isActive);
}

Routine UIBlackBars::SwitchOffAfterSlide() {
    // Real time, to match the unscaled tweens.
    co_await RealSeconds(animDuration);
    SetBarsActive(false);
}

}  // namespace vantrel
