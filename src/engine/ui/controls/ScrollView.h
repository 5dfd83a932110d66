#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace vantrel {

/// Lets a finger or the wheel move `content`, a child of the viewport. It glides on after a flick and springs back from
/// beyond its ends, whatever the time scale. Code may move the content's widget too.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    Ref<Widget> content;
    Ref<Widget> viewport;  ///< The view's own widget unless it is set.
    Ref<Widget> thumb;     ///< Shows in its parent which part is in view, and is hidden when all of it is.
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;

    void Describe(Fields& fields) override;

    Widget& Viewport() const;
    /// 0 at the left and at the top, 1 at the far ends; 0 when there is nothing to scroll.
    Vec2 Scroll() const;
    /// These stop any gliding.
    void SetScrollX(float share) { SetScroll(Dimension::Width, share); }
    void SetScrollY(float share) { SetScroll(Dimension::Height, share); }
    /// Scrolls no further than it takes to show that widget of the content.
    void Reveal(Widget& item);
    /// The share of `Scroll` at which the middle of `item` comes as near to the middle of the view as the ends allow.
    Vec2 CentringScroll(Widget& item);
    void StopGliding() { _velocity = {}; }

    bool WantsDrag(Vec2 movement) const override;
    void OnDragStarted(const PointerState& pointer) override;
    void OnDrag(const PointerState& pointer) override;
    void OnDragEnded(const PointerState& pointer) override;
    void OnWheel(float notches) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateFrame() override;

    Vec2 Freedom() const { return {horizontal, vertical}; }
    Vec2 ContentPosition() const { return content->GetNode().LocalPosition(); }
    void MoveContent(Vec2 position);
    /// The positions of the content at which it leaves no gap.
    Rect Limits() const;
    Vec2 ScrollAt(Vec2 position) const;
    void SetScroll(Dimension dimension, float share);
    void Glide(float delta);
    void ShowThumb();

    std::optional<int> _finger;
    Vec2 _grabPoint, _grabPosition, _lastPosition;
    Vec2 _velocity;  ///< Units a second.
};

}  // namespace vantrel
