/*
 * Holds what the layouts share: which children take part, how much room there is, and how a start
 * and a length become a child's placement.
 */
#include "engine/ui/layout/Layout.h"

namespace vantrel {

void Layout::Describe(Fields& fields) {
    fields("padding", padding);
    fields("align", align);
}

void Layout::OnEnable() {
    GetWidget().InvalidateLayout();
}

void Layout::OnDisable() {
    // Unlike GetWidget, this does not add a widget to a node that has none.
    if (const Ref<Widget> widget = Get<Widget>()) widget->InvalidateLayout();
}

std::vector<Ref<Widget>> Layout::Items() const {
    std::vector<Ref<Widget>> items;
    for (int i = 0; i < GetNode().ChildCount(); ++i) {
        const Node& child = GetNode().Child(i);
        if (!child.IsActiveSelf()) continue;
        if (const Ref<Widget> widget = child.Get<Widget>(); widget && !widget->floating) items.push_back(widget);
    }
    return items;
}

float Layout::Room(Dimension dimension) const {
    return std::max(Along(GetWidget().Size() - padding.Total(), dimension), 0.f);
}

float Layout::StartOffset(Dimension dimension, float length) const {
    // Unlike Room, this may be negative, and content that is too long then sticks out according to
    // the alignment: at -20 with a point.x of 0.5, it starts 10 before the padding.
    const float spare = Along(GetWidget().Size() - padding.Total(), dimension) - length;
    const Vec2 point = PointOf(align);
    return dimension == Dimension::Width ? padding.left + spare * point.x : padding.top + spare * (1 - point.y);
}

void Layout::Place(Widget& item, Dimension dimension, float start, float length) {
    Widget::Placement& placement = item.Current();
    Along(placement.extraSize, dimension) = length;
    if (dimension == Dimension::Width) {
        placement.anchors.min.x = placement.anchors.max.x = 0;
        placement.offset.x = start + length * placement.pivot.x;
    } else {
        // Heights go up while `start` counts down from the top, hence the signs: a start of 10, a
        // length of 100 and a pivot of 0.5 give -60.
        placement.anchors.min.y = placement.anchors.max.y = 1;
        placement.offset.y = -start - length * (1 - placement.pivot.y);
    }
    item.Refresh();
}

}  // namespace vantrel
