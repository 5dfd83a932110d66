/*
 * Works out each widget's rectangle from that of the nearest widget above it. The authored fields
 * become a Placement once; after that the setters change the Placement and call Refresh(), which
 * moves the node, derives the rectangle and passes a change on to the widgets below. A changed
 * rectangle also queues the topmost layout that depends on it with the Interface. Solve() then
 * settles the widths of that tree before its heights.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/Interface.h"
#include "engine/ui/layout/Layout.h"

namespace vantrel {

REGISTER_TYPE(Widget);

namespace {

constexpr Dimension DIMENSIONS[] = {Dimension::Width, Dimension::Height};

}  // namespace

void Codec<Widget::Anchor>::Read(Widget::Anchor& field, const Value& value, Reader& reader) {
    // Clears both forms, so a field that held a point does not keep it beside a newly read area.
    field = {};
    if (value.IsList()) {
        reader.Read(field.area, value);
    } else {
        reader.Read(field.point, value);
    }
}

Value Codec<Widget::Anchor>::Write(const Widget::Anchor& field) {
    return field.area ? WriteValue(field.area) : WriteValue(field.point);
}

void Widget::Placement::Describe(Fields& fields) {
    fields("anchors", anchors);
    fields("pivot", pivot);
    fields("offset", offset);
    fields("extraSize", extraSize);
    fields("position", position);
}

void Widget::Describe(Fields& fields) {
    fields("anchor", _anchor);
    fields("pivot", _pivot);
    fields("at", _at);
    fields("size", _wantedSize);
    fields("margin", _margin);
    fields("fit", fit);
    fields("grow", grow);
    fields("floating", floating);
    fields("placement", _placement);
}

Ref<Widget> Widget::Around(const Node& node) {
    return node.InParents<Widget>(Inactive::Include);
}

Rect Widget::LocalRect() {
    // The cached rectangle is relied on only while the widget runs; otherwise it is worked out at
    // each request.
    if (_isStale || !IsRunning()) Refresh();
    return _rect;
}

Rect Widget::WorldRect() {
    // Comes before the world matrix is read, because a refresh may move the node.
    const Rect rect = LocalRect();
    const Bounds bounds = Bounds{Vec3(rect.min, 0), Vec3(rect.max, 0)}.Transformed(GetNode().WorldMatrix());
    return {Vec2(bounds.min), Vec2(bounds.max)};
}

void Widget::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void Widget::SetOffset(Vec2 offset) {
    Current().offset = offset;
    Refresh();
}

void Widget::SetExtraSize(Vec2 extraSize) {
    Current().extraSize = extraSize;
    // Kept as the wanted size too, since Stretches() and Preferred() go by that and not by the
    // placement.
    _wantedSize = extraSize;
    Refresh();
}

void Widget::SetAnchors(const Rect& anchors) {
    Current().anchors = anchors;
    Refresh();
}

void Widget::SetPivot(Vec2 pivot) {
    Current().pivot = pivot;
    Refresh();
}

void Widget::SetLength(Dimension dimension, float length) {
    Resize(dimension, length);
    if (std::exchange(Along(_wantedSize, dimension), length) != length) InvalidateLayout();
}

// Leaves _wantedSize alone, so a length that comes from fitting the content does not replace the
// one that was asked for.
void Widget::Resize(Dimension dimension, float length) {
    Placement& placement = Current();
    // In a parent 400 wide, anchors from 0.25 to 0.75 span 200, so a length of 250 becomes an
    // extra size of 50.
    Along(placement.extraSize, dimension) = length - Along(ParentArea().Size() * placement.anchors.Size(), dimension);
    Refresh();
}

void Widget::OnEnable() {
    Refresh();
    InvalidateLayout();
}

void Widget::OnParentChanged() {
    // Only marked here; LocalRect() and Current() refresh it when next asked.
    _isStale = true;
    Interface::Current().NoteReparented(*this);
}

void Widget::OnChildrenChanged() {
    Interface::Current().NoteStructureChanged();
    if (OwnLayout()) InvalidateLayout();
}

Widget::Placement Widget::Authored() const {
    // The anchor point serves as the pivot too unless one is given, so a widget anchored to a
    // corner hangs by that same corner.
    const Vec2 point = PointOf(_anchor.point.value_or(Align::Center));
    Placement placement{.anchors = _anchor.area.value_or(Rect{point, point}), .pivot = _pivot.value_or(point)};
    for (const Dimension dimension : DIMENSIONS) {
        // Without an area in the file, a dimension that has neither a size nor a fit spans the
        // whole parent.
        if (!_anchor.area && Stretches(dimension)) {
            Along(placement.anchors.min, dimension) = 0;
            Along(placement.anchors.max, dimension) = 1;
        }
    }

    // The margin is taken off the parent before the anchors are found in it.
    const Rect& anchors = placement.anchors;
    // Stretched over a parent 100 wide with margins of 10 on the left and 20 on the right, a
    // central pivot gets an offset of 10 - 30 * 0.5 = -5 and an extra size of -30. The widget then
    // covers 10 to 80.
    placement.offset =
        _at + Vec2(_margin.left, _margin.bottom) - _margin.Total() * (anchors.min + anchors.Size() * placement.pivot);
    placement.extraSize = _wantedSize - _margin.Total() * anchors.Size();
    return placement;
}

Widget::Placement& Widget::Current() {
    // _isStale is tested first because _placement may still be empty before the first refresh. The
    // last test catches a node that was moved from outside, so that callers get an offset that
    // includes the move.
    if (_isStale || !IsRunning() || Vec2(GetNode().LocalPosition()) != _placement->position) Refresh();
    return *_placement;
}

Rect Widget::ParentArea() const {
    const Ref<Node> parent = GetNode().Parent();
    const Ref<Widget> widget = parent ? Around(*parent) : nullptr;
    // May refresh the parent, and through it the widgets further up, so the area is current before
    // anything is derived from it.
    return widget ? widget->LocalRect() : Rect();
}

void Widget::Refresh() {
    const Rect area = ParentArea();
    // A clone brings its Placement along and so skips the authored fields.
    if (!_placement) _placement = Authored();
    Placement& placement = *_placement;
    Node& node = GetNode();

    const Vec2 anchorPoint =
        area.min + area.Size() * (placement.anchors.min + placement.anchors.Size() * placement.pivot);
    const Vec3 position = node.LocalPosition();
    if (Vec2(position) != placement.position) {
        // A move under the same parent is measured from the old anchor point, so it survives a
        // parent that changed meanwhile: a node moved to 130 with its anchor at 100 gets an offset
        // of 30, and lands at 180 if the anchor is now at 150. Under a new parent the old point
        // means nothing, and the node stays where it was put.
        const bool hasSameParent = _isPlaced && _placedUnder == node.Parent();
        placement.offset = Vec2(position) - (hasSameParent ? _anchorPoint : anchorPoint);
    }
    _anchorPoint = anchorPoint;
    _placedUnder = node.Parent();
    _isStale = false;

    placement.position = anchorPoint + placement.offset;
    if (placement.position != Vec2(position)) node.SetLocalPosition(Vec3(placement.position, position.z));

    const Vec2 size = glm::max(area.Size() * placement.anchors.Size() + placement.extraSize, 0.f);
    const Rect rect{-size * placement.pivot, size * (1.f - placement.pivot)};
    // The exchange stands first so that it runs whatever the comparison gives. The first refresh
    // goes on to the children even if the rectangle equals the default one; later an unchanged
    // rectangle ends the descent here.
    if (std::exchange(_isPlaced, true) && rect == _rect) return;
    _rect = rect;
    RefreshChildren(node);
    InvalidateLayout();
}

void Widget::RefreshChildren(const Node& node) {
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (const Ref<Widget> child = node.Child(i).Get<Widget>()) {
            child->Refresh();
        } else {
            // Nodes without a widget are passed through, as the widgets below them hang from the
            // same ancestor.
            RefreshChildren(node.Child(i));
        }
    }
}

bool Widget::Fits(Dimension dimension) const {
    return fit == Fit::Both || fit == (dimension == Dimension::Width ? Fit::Width : Fit::Height);
}

bool Widget::Stretches(Dimension dimension) const {
    return Along(_wantedSize, dimension) <= 0 && !Fits(dimension);
}

float Widget::Preferred(Dimension dimension) {
    // With a fit, the wanted size is a lower limit: 80 wanted and a content of 120 give 120, while
    // a content of 50 gives 80.
    float length = std::max(Along(_wantedSize, dimension), 0.f);
    if (length > 0 && !Fits(dimension)) return length;
    for (const Ref<Measurable>& content : GetNode().All<Measurable>()) {
        if (content.As<Component>()->IsEnabled()) length = std::max(length, content->Measure(dimension));
    }
    return length;
}

Ref<Layout> Widget::OwnLayout() const {
    const Ref<Layout> layout = Get<Layout>();
    return layout && layout->IsEnabled() ? layout : nullptr;
}

Widget& Widget::LayoutRoot() {
    const Ref<Node> parent = GetNode().Parent();
    const Ref<Widget> widget = parent && !floating ? parent->Get<Widget>() : nullptr;
    // Climbs only through direct parents with an enabled layout. A floating widget is its own
    // root, since the layout above ignores it.
    return widget && widget->OwnLayout() ? widget->LayoutRoot() : *this;
}

void Widget::InvalidateLayout() {
    if (!GetNode().IsActive()) return;
    Widget& root = LayoutRoot();
    if (root._isLayoutQueued || (root.fit == Fit::None && !root.OwnLayout())) return;
    root._isLayoutQueued = true;
    Interface::Current().QueueLayout(root);
}

void Widget::RebuildLayout() {
    LayoutRoot().Solve();
    Interface::Current().UpdateLayouts();
}

void Widget::Solve() {
    // While it counts as queued, the resizing that follows does not queue it again. Whatever a label or layout throws
    // on the way, it must not stay so: nothing could queue it after that, and it would never be arranged again.
    _isLayoutQueued = true;
    try {
        // Widths are settled down the whole tree before the first height, because the height of
        // wrapped text depends on its width.
        for (const Dimension dimension : DIMENSIONS) {
            // Fits first, so that the layout shares out the new length and not the old one.
            if (Fits(dimension)) Resize(dimension, Preferred(dimension));
            Solve(dimension);
        }
    } catch (...) {
        _isLayoutQueued = false;
        throw;
    }
    _isLayoutQueued = false;
}

void Widget::Solve(Dimension dimension) {
    const Ref<Layout> layout = OwnLayout();
    if (!layout) return;
    layout->Arrange(dimension);
    // Goes down only after Arrange(), when the items have their own lengths to share out.
    for (const Ref<Widget>& item : layout->Items()) item->Solve(dimension);
}

}  // namespace vantrel
