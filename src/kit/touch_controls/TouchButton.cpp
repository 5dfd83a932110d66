/*
 * Keeps a grip for each finger that lands here and, once a frame, turns it into demands for the
 * button that it holds by then. That may be a neighbour, so the held button's own axis, amount and
 * key count, and its frame stamp lights its highlight. The grip itself stays with the button where
 * the finger landed.
 */
#include "kit/touch_controls/TouchButton.h"

#include "engine/ui/FadeGroup.h"
#include "engine/ui/Widget.h"

namespace vantrel {

REGISTER_TYPE(TouchButton);

void TouchButton::Describe(Fields& fields) {
    fields("axis", axis);
    fields("amount", amount);
    fields("key", key);
    fields("highlight", highlight);
}

void TouchButton::OnPointerDown(const PointerState& pointer) {
    _grips.push_back({pointer.shared_from_this(), this});
}

void TouchButton::OnPointerUp(const PointerState& pointer) {
    // Only marked here, because a tap that ends before the next feed must still be fed once.
    for (Grip& grip : _grips) grip.isLifted |= grip.pointer.get() == &pointer;
}

void TouchButton::OnFrame() {
    constexpr float AFTERGLOW = 0.15f;
    if (!highlight) return;
    highlight->alpha =
        _heldFrame == Time::Frame() ? 1 : MoveTowards(highlight->alpha, 0, Time::UnscaledDelta() / AFTERGLOW);
}

void TouchButton::OnDisable() {
    VirtualControl::OnDisable();
    _grips.clear();
    if (highlight) highlight->alpha = 0;
}

void TouchButton::Feed(ControlDemands& demands) {
    std::erase_if(_grips, [](const Grip& grip) { return grip.isLifted && grip.wasFed; });
    for (Grip& grip : _grips) {
        grip.wasFed = true;
        if (const Ref<TouchButton> neighbour = NeighbourAt(grip.pointer->position)) grip.holding = neighbour;
        if (!grip.holding || !grip.holding->IsRunning()) continue;

        TouchButton& held = *grip.holding;
        // A second finger on the same button finds this frame's number already stored and is
        // skipped, so two fingers push an amount of 1 once, not twice.
        if (std::exchange(held._heldFrame, Time::Frame()) == Time::Frame()) continue;
        if (held.axis) demands.Push(*held.axis, held.amount);
        if (held.key != Key::None) demands.Hold(held.key);
    }
}

Ref<TouchButton> TouchButton::NeighbourAt(Vec2 screenPoint) const {
    if (!axis || !GetNode().Parent()) return nullptr;
    // This button is among its parent's children too, so a finger that slides back takes hold of
    // it again.
    for (const Ref<Node>& sibling : GetNode().Parent()->Children()) {
        const Ref<TouchButton> button = sibling->Get<TouchButton>();
        const Ref<Widget> widget = sibling->Get<Widget>();
        if (button && button->IsRunning() && button->axis && widget && widget->WorldRect().Contains(screenPoint))
            return button;
    }
    return nullptr;
}

}  // namespace vantrel
