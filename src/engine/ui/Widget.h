#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Align.h"

namespace vantrel {

class Layout;

/// A component that knows how much room it wants. Its height is asked once its width is settled.
class Measurable {
public:
    virtual ~Measurable() = default;
    virtual float Measure(Dimension dimension) = 0;
};

/// A rectangle on a canvas, hung from anchors in the nearest widget above it. The node stands at its pivot, and moving
/// the node moves the widget. Components that need one add it, and it then fills its parent.
class Widget : public Component {
public:
    /// Which sides follow the label or the layout on the same node.
    enum class Fit { None, Width, Height, Both };

    /// In a file: an `Align`, or [left, bottom, right, top] as shares of the parent.
    struct Anchor {
        std::optional<Align> point;
        std::optional<Rect> area;
    };

    Fit fit = Fit::None;
    float grow = 0;         ///< Its share of the room that a row or a column has left over.
    bool floating = false;  ///< The parent's layout leaves it alone.

    /// The widget of the node or of its nearest ancestor that has one.
    static Ref<Widget> Around(const Node& node);

    void Describe(Fields& fields) override;

    /// In the node's own space.
    Rect LocalRect();
    /// The box around it in the world, which on a screen canvas is in pixels from the bottom left.
    Rect WorldRect();
    /// A point of the screen in the node's own space.
    Vec2 ToLocal(Vec2 screenPoint) const { return GetNode().PointToLocal(Vec3(screenPoint, 0)); }

    Vec2 Size() { return LocalRect().Size(); }
    float Width() { return Size().x; }
    float Height() { return Size().y; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetLength(Dimension::Width, width); }
    void SetHeight(float height) { SetLength(Dimension::Height, height); }

    /// From the anchors to the pivot.
    Vec2 Offset() { return Current().offset; }
    void SetOffset(Vec2 offset);
    /// How much larger it is than the span between its anchors.
    Vec2 ExtraSize() { return Current().extraSize; }
    void SetExtraSize(Vec2 extraSize);
    /// Shares of the parent. Setting them or the pivot keeps the offset and the extra size.
    Rect Anchors() { return Current().anchors; }
    void SetAnchors(const Rect& anchors);
    Vec2 Pivot() { return Current().pivot; }
    void SetPivot(Vec2 pivot);

    /// The size that it was given, or else that of its content.
    float Preferred(Dimension dimension);
    /// True when it has no size of its own there, and takes what it is given.
    bool Stretches(Dimension dimension) const;
    /// Has the layouts that depend on this widget arranged again before the frame is drawn.
    void InvalidateLayout();
    /// The same, at once.
    void RebuildLayout();

private:
    friend class Interface;
    friend class Layout;

    /// What the authored fields come to. It is listed so that a clone starts where its original stands.
    struct Placement {
        Rect anchors;
        Vec2 pivot, offset, extraSize;
        Vec2 position;  ///< Where the node was last put, to notice when somebody else moves it.

        void Describe(Fields& fields);
    };

    void OnEnable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

    Placement Authored() const;
    Placement& Current();
    Rect ParentArea() const;
    void Refresh();
    static void RefreshChildren(const Node& node);
    void SetLength(Dimension dimension, float length);
    void Resize(Dimension dimension, float length);

    bool Fits(Dimension dimension) const;
    Ref<Layout> OwnLayout() const;
    Widget& LayoutRoot();
    void Solve();
    void Solve(Dimension dimension);

    Anchor _anchor;
    std::optional<Vec2> _pivot;
    Vec2 _at;
    Vec2 _wantedSize;
    Insets _margin;

    std::optional<Placement> _placement;
    Rect _rect;
    Vec2 _anchorPoint;
    Ref<Node> _placedUnder;
    bool _isPlaced = false;
    bool _isStale = true;
    bool _isLayoutQueued = false;
};

DECLARE_CODEC(Widget::Anchor);

}  // namespace vantrel
