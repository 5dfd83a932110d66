/*
 * Moves the content by its offset within limits worked out from the viewport and content
 * rectangles. A drag sets the position directly while each late frame measures its speed; once the
 * finger is gone, the same velocity drives the glide or the spring back. Scrolling from code or by
 * the wheel clears that velocity, or the glide would carry the content on from its new place.
 * Scroll shares are derived from the position on demand and not stored.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/ui/Interface.h"

namespace vantrel {

REGISTER_TYPE(ScrollView);

namespace {

constexpr float WHEEL_STEP = 120;

constexpr float GLIDE_DECAY = 2.6f;       ///< A second.
constexpr float VELOCITY_FOLLOWING = 20;  ///< A second.
constexpr float SPRING_SECONDS = 0.1f;
constexpr float LEAST_SPEED = 6;
constexpr float LEAST_DISTANCE = 0.1f;
/// The share of the viewport that no pull takes the content beyond its end.
constexpr float MAX_STRETCH = 0.3f;

Vec2 Within(Vec2 position, const Rect& limits) {
    return glm::clamp(position, limits.min, limits.max);
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields("content", content, Required);
    fields("viewport", viewport);
    fields("thumb", thumb);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
    fields("inertia", inertia);
}

void ScrollView::OnCreate() {
    GetNode().GetOrAdd<Widget>();
    viewport = Viewport();
}

void ScrollView::OnDisable() {
    _finger.reset();
    StopGliding();
}

Widget& ScrollView::Viewport() const {
    return viewport ? *viewport : GetNode().GetOrAdd<Widget>();
}

Rect ScrollView::Limits() const {
    const Rect view = Viewport().LocalRect(), whole = content->LocalRect();
    // Content that is too short rests where its pivot says.
    const Vec2 spare = glm::max(view.Size() - whole.Size(), 0.f);
    // For a view from 0 to 100 and content from -300 to 0 around its pivot, high is 300 and low is
    // 100: at 100 the tops meet, at 300 the bottoms. Content of 40 with its pivot at the top has
    // 60 to spare, and both limits become 40 + 60 = 100.
    const Vec2 high = view.min - whole.min + spare * content->Pivot();
    return {high - glm::max(whole.Size() - view.Size(), 0.f), high};
}

void ScrollView::MoveContent(Vec2 position) {
    // The factor is 0 along a direction that does not scroll, so callers may pass a full position.
    const Vec2 change = (position - ContentPosition()) * Freedom();
    if (change != Vec2()) content->SetOffset(content->Offset() + change);
}

Vec2 ScrollView::Scroll() const {
    return ScrollAt(ContentPosition());
}

Vec2 ScrollView::ScrollAt(Vec2 position) const {
    const Rect limits = Limits();
    const auto share = [](float travelled, float range) { return range > 0 ? travelled / range : 0; };
    // The two run opposite ways: going right moves the content left, from max.x down, while going
    // down moves it up, from min.y. A range of 0 gives 0 and avoids the division.
    return {share(limits.max.x - position.x, limits.Width()), share(position.y - limits.min.y, limits.Height())};
}

void ScrollView::SetScroll(Dimension dimension, float share) {
    if (!std::isfinite(share)) return;
    // Brings the content's size up to date first, since the limits depend on it.
    content->RebuildLayout();
    const Rect limits = Limits();
    const Vec2 target(Mix(limits.max.x, limits.min.x, share), Mix(limits.min.y, limits.max.y, share));
    Vec2 position = ContentPosition();
    Along(position, dimension) = Along(target, dimension);
    MoveContent(position);
    StopGliding();
}

void ScrollView::Reveal(Widget& item) {
    content->RebuildLayout();
    const Rect view = Viewport().LocalRect(), world = item.WorldRect();
    // One term lifts an item that sticks out at the low side, the other lowers one at the high
    // side, and both are 0 when it is in view. In a view from 0 to 100, an item from -30 to 10
    // gives a shift of 30.
    const Vec2 shift = glm::max(view.min - Viewport().ToLocal(world.min), 0.f) +
                       glm::min(view.max - Viewport().ToLocal(world.max), 0.f);
    MoveContent(Within(ContentPosition() + shift, Limits()));
    StopGliding();
}

Vec2 ScrollView::CentringScroll(Widget& item) {
    content->RebuildLayout();
    const Vec2 shift = Viewport().LocalRect().Center() - Viewport().ToLocal(item.WorldRect().Center());
    // Nothing is moved here, so the locked direction has to be masked by hand.
    return ScrollAt(Within(ContentPosition() + shift * Freedom(), Limits()));
}

bool ScrollView::WantsDrag(Vec2 movement) const {
    if (std::abs(movement.x) > std::abs(movement.y) ? horizontal : vertical) return true;
    // Across its own direction it gives way to another view around it, and otherwise still takes the drag.
    const Ref<Node> parent = GetNode().Parent();
    return !parent || !parent->InParents<ScrollView>();
}

void ScrollView::OnDragStarted(const PointerState& pointer) {
    _finger = pointer.finger;
    // Taken from before the pointer's latest movement, so that this movement still counts towards
    // the drag.
    _grabPoint = Viewport().ToLocal(pointer.position - pointer.delta);
    _grabPosition = _lastPosition = ContentPosition();
    StopGliding();
}

void ScrollView::OnDrag(const PointerState& pointer) {
    if (_finger != pointer.finger) return;
    const Vec2 wanted = _grabPosition + Viewport().ToLocal(pointer.position) - _grabPoint;
    const Vec2 allowed = Within(wanted, Limits());
    const Vec2 pull = wanted - allowed, slack = Viewport().Size() * MAX_STRETCH + 1.f;
    // Beyond an end the content follows at first at half the finger's pace, then ever less, and
    // stays short of slack. With a slack of 30, a pull of 60 gives 60 * 30 / (60 + 60) = 15. The
    // added 1 keeps the divisor above 0 for a viewport without size.
    MoveContent(allowed + pull * slack / (glm::abs(pull) + 2.f * slack));
}

void ScrollView::OnDragEnded(const PointerState& pointer) {
    if (_finger != pointer.finger) return;
    _finger.reset();
    if (!inertia) StopGliding();
}

void ScrollView::OnWheel(float notches) {
    // A positive notch moves the content back towards scroll 0 in either direction.
    const Vec2 direction = vertical ? Vec2(0, -1) : Vec2(1, 0);
    MoveContent(Within(ContentPosition() + direction * notches * WHEEL_STEP, Limits()));
    StopGliding();
}

void ScrollView::OnLateFrame() {
    const float delta = Time::UnscaledDelta();
    // The speed below is divided by this.
    if (delta <= 0) return;
    if (_finger) {
        const Vec2 speed = (ContentPosition() - std::exchange(_lastPosition, ContentPosition())) / delta;
        // Blended over several frames, so that one uneven frame does not decide the speed of a
        // flick.
        _velocity = Mix(_velocity, speed, FollowShare(VELOCITY_FOLLOWING, delta));
    } else {
        Glide(delta);
    }
    if (thumb) ShowThumb();
}

void ScrollView::Glide(float delta) {
    // The limits are those of the content as it will be drawn, not as it was before this frame's changes.
    Interface::Current().UpdateLayouts();
    Vec2 position = ContentPosition();
    const Vec2 allowed = Within(position, Limits());
    for (int axis = 0; axis < 2; ++axis) {
        // Springing back comes first and works without inertia too; gliding applies only within
        // the limits.
        if (std::abs(position[axis] - allowed[axis]) > LEAST_DISTANCE) {
            position[axis] = SpringTowards(position[axis], allowed[axis], _velocity[axis], SPRING_SECONDS, delta);
        } else if (inertia && std::abs(_velocity[axis]) > LEAST_SPEED) {
            // The exponential makes the speed fall alike at any frame rate, to about 7% after a
            // second.
            _velocity[axis] *= std::exp(-GLIDE_DECAY * delta);
            position[axis] += _velocity[axis] * delta;
        } else {
            _velocity[axis] = 0;
        }
    }
    MoveContent(position);
}

void ScrollView::ShowThumb() {
    const Dimension dimension = vertical ? Dimension::Height : Dimension::Width;
    // A view of 200 on content of 800 shows 0.25. Halfway down, the thumb then spans 0.375 to
    // 0.625 of its parent.
    const float shown = Along(Viewport().Size(), dimension) / std::max(Along(content->Size(), dimension), 1.f);
    thumb->GetNode().SetActive(shown < 0.999f);
    if (shown >= 0.999f) return;

    // Anchors count upwards, whereas the vertical scroll counts from the top.
    const float travelled = Saturate(vertical ? 1 - Scroll().y : Scroll().x);
    Rect anchors = thumb->Anchors();
    Along(anchors.min, dimension) = travelled * (1 - shown);
    Along(anchors.max, dimension) = travelled * (1 - shown) + shown;
    if (anchors != thumb->Anchors()) thumb->SetAnchors(anchors);
}

}  // namespace vantrel
