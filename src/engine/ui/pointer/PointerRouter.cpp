/*
 * Follows each finger from landing to lifting and calls the handlers that it concerns. Landing
 * runs a hit test and stores the result in a grip, which later frames find again by the finger's
 * id. Moving updates the shared pointer state and may turn the grip into a drag, which ends the
 * chance of a tap. Lifting sends the closing calls, after which the grip is dropped. Handlers are
 * looked up anew for each call, so one that has stopped running gets no more of them.
 */
#include "engine/ui/pointer/PointerRouter.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Mask.h"

namespace vantrel {
namespace {

/// In canvas units.
constexpr float DRAG_THRESHOLD = 16;
constexpr float LEAST_TOUCHABLE_ALPHA = 0.01f;

template <class Handler>
std::vector<Ref<Handler>> HandlersOf(const Ref<Node>& node) {
    std::vector<Ref<Handler>> handlers = node ? node->All<Handler>() : std::vector<Ref<Handler>>();
    std::erase_if(handlers, [](const Ref<Handler>& handler) { return !handler.template As<Component>()->IsRunning(); });
    return handlers;
}

template <class... Handlers>
bool Handles(const Ref<Node>& node) {
    return (!HandlersOf<Handlers>(node).empty() || ...);
}

template <class... Handlers>
Ref<Node> Nearest(Ref<Node> node) {
    while (node && !Handles<Handlers...>(node)) node = node->Parent();
    return node;
}

// `Argument` is deduced from the callback alone, so a plain PointerState can be passed where the
// handler takes a const reference. An empty node has no handlers, so callers need not check for
// one.
template <class Handler, class Argument>
void Send(const Ref<Node>& node, void (Handler::*callback)(Argument), const std::type_identity_t<Argument> argument) {
    for (const Ref<Handler>& handler : HandlersOf<Handler>(node)) {
        // An earlier handler in the list may have done away with this one.
        if (handler) RunGuarded(handler.Untyped(), [&] { ((*handler).*callback)(argument); });
    }
}

bool Covers(const Node& node, Vec2 point) {
    const Ref<Widget> widget = Widget::Around(node);
    return widget && widget->LocalRect().Contains(widget->ToLocal(point));
}

bool LetsTouchesThrough(const Ref<FadeGroup>& group) {
    return group && group->IsEnabled() && (!group->takesTouches || group->alpha < LEAST_TOUCHABLE_ALPHA);
}

bool StopsTouches(Node& node) {
    const auto blocks = [](const Ref<Graphic>& graphic) { return graphic->IsEnabled() && graphic->blocks; };
    return std::ranges::any_of(node.All<Graphic>(), blocks) ||
           Handles<PressHandler, TapHandler, DragHandler, WheelHandler>(node);
}

// Goes through the children from last to first and tries the node itself after them, so the
// deepest hit wins. A child can be hit outside its parent's rectangle unless an enabled mask cuts
// it off.
Ref<Node> Search(Node& node, const Canvas& layer, Vec2 point) {
    if (!node.IsActive() || LetsTouchesThrough(node.Get<FadeGroup>())) return nullptr;
    const Ref<Canvas> canvas = node.Get<Canvas>();
    // A nested canvas that is disabled or has an `order` is left out with all beneath it. `layer`
    // is exempt, or the search would end at its own top.
    if (canvas && canvas != &layer && (!canvas->IsEnabled() || canvas->order)) return nullptr;
    const Ref<Mask> mask = node.Get<Mask>();
    if (mask && mask->IsEnabled() && !Covers(node, point)) return nullptr;

    for (int i = node.ChildCount() - 1; i >= 0; --i) {
        if (Ref<Node> hit = Search(node.Child(i), layer, point)) return hit;
    }
    return Covers(node, point) && StopsTouches(node) ? Ref<Node>(node) : nullptr;
}

}  // namespace

Ref<Node> PointerRouter::HitTest(Vec2 screenPoint) {
    Interface::Current().UpdateLayouts();
    const std::vector<Ref<Canvas>> layers = Interface::Current().ScreenLayers();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        Node& top = (*layer)->GetNode();
        // Search sees only the fade groups from the layer's node down, so those above it are
        // checked here.
        if (std::ranges::any_of(top.AllInParents<FadeGroup>(), LetsTouchesThrough)) continue;
        if (Ref<Node> hit = Search(top, **layer, screenPoint)) return hit;
    }
    return nullptr;
}

Ref<Node> PointerRouter::Receiver(const Ref<Node>& hit) {
    return Nearest<PressHandler, TapHandler>(hit);
}

void PointerRouter::Dispatch() {
    for (const Finger& finger : Input::Fingers()) {
        if (finger.wentDown) Land(finger);
        const auto grip = std::ranges::find(_grips, finger.id, [](const Grip& each) { return each.pointer->finger; });
        // A finger that met nothing when it landed has no grip, and stays ignored even if it
        // slides onto a widget later.
        if (grip == _grips.end()) continue;
        Move(*grip, finger);
        if (finger.wentUp) {
            Lift(*grip, finger.wasCancelled);
            _grips.erase(grip);
        }
    }
    if (Input::WheelNotches() != 0) {
        Send(Nearest<WheelHandler>(HitTest(Input::WheelPosition())), &WheelHandler::OnWheel, Input::WheelNotches());
    }
}

void PointerRouter::Land(const Finger& finger) {
    const Ref<Node> hit = HitTest(finger.startPosition);
    if (!hit) return;
    const auto pointer = std::make_shared<PointerState>();
    pointer->finger = finger.id;
    pointer->startPosition = pointer->position = finger.startPosition;
    // `pressed` and `tapped` start out as the same node but are cleared apart: a drag always ends
    // the tap, but ends the press only when another node is dragged.
    _grips.push_back({pointer, hit, Receiver(hit), Receiver(hit), nullptr});
    Send(_grips.back().pressed, &PressHandler::OnPointerDown, *pointer);
}

void PointerRouter::Move(Grip& grip, const Finger& finger) {
    PointerState& pointer = *grip.pointer;
    pointer.delta = finger.position - pointer.position;
    pointer.position = finger.position;
    // A resting finger causes no calls, but its delta has been set to 0 by now.
    if (pointer.delta == Vec2()) return;
    if (!pointer.isDragging) TryStartDrag(grip);
    Send(grip.dragged, &DragHandler::OnDrag, pointer);
}

void PointerRouter::TryStartDrag(Grip& grip) {
    PointerState& pointer = *grip.pointer;
    const Vec2 movement = pointer.position - pointer.startPosition;
    // At a screen scale of 2 the finger has to move more than 32 pixels.
    const bool isFar = Length(movement) > DRAG_THRESHOLD * Canvas::ScreenScale();
    const auto accepts = [&](const Ref<DragHandler>& handler) { return handler->WantsDrag(movement); };
    const auto isEager = [](const Ref<DragHandler>& handler) { return handler->DragsAtOnce(); };

    Ref<Node> target = grip.hit;
    while (target && !std::ranges::any_of(HandlersOf<DragHandler>(target), accepts)) target = target->Parent();
    // Only the nearest node that accepts the movement counts. If it is neither eager nor far
    // enough along, nothing starts, and the next movement tries again.
    if (!target || !(isFar || std::ranges::any_of(HandlersOf<DragHandler>(target), isEager))) return;

    pointer.isDragging = true;
    grip.dragged = target;
    grip.tapped = nullptr;
    // Emptying `pressed` keeps Lift from sending a second OnPointerUp.
    if (grip.pressed != target) Send(std::exchange(grip.pressed, nullptr), &PressHandler::OnPointerUp, pointer);
    Send(grip.dragged, &DragHandler::OnDragStarted, pointer);
}

void PointerRouter::Lift(Grip& grip, bool isCancelled) {
    const PointerState& pointer = *grip.pointer;
    // Settled before any handler is called, as OnPointerUp could change what lies under the
    // finger.
    const bool isTap = !isCancelled && grip.tapped && Receiver(HitTest(pointer.position)) == grip.tapped;
    Send(grip.pressed, &PressHandler::OnPointerUp, pointer);
    if (isTap) Send(grip.tapped, &TapHandler::OnTap, pointer);
    Send(grip.dragged, &DragHandler::OnDragEnded, pointer);
}

}  // namespace vantrel
