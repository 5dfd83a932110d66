/*
 * Joins the paintings of a canvas's graphics into one painting with as few draws as their overlaps
 * allow. Compose brings three layers up to date in a fixed order, because each reads the one
 * before: the list of graphics and scopes, the effect of each scope, and the state of each entry.
 * If none of them reports a change, the last result is returned as it is. Otherwise the seen
 * entries are transformed, faded, clipped and handed to the batches, from back to front. Scopes
 * are stored with parents first, and entries refer to them by index.
 */
#include "engine/ui/drawing/Composition.h"

#include <limits>

#include "engine/platform/Application.h"
#include "engine/text/ShapeAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Mask.h"
#include "engine/ui/controls/Control.h"

namespace vantrel {
namespace {

constexpr float LEAST_ALPHA = 0.004f;
constexpr float PRESS_SHRINK = 0.04f;
constexpr float PRESS_FLATTENING = 0.38f;
constexpr float DISABLED_LIGHT = 0.5f;
/// In pixels. Plain colour can ride along with the text in one draw, but reading the atlas for more than this costs a
/// software rasteriser more than another draw does.
constexpr float LARGEST_SHARED_AREA = 6000;
/// Edges are smoothed over about a pixel, so triangles this close may blend into one another.
constexpr float BLENDING_REACH = 2;

template <class T>
Ref<T> Running(const Node& node) {
    // A component that is present but not running counts as missing, so a switched-off group, mask
    // or control opens no scope.
    const Ref<T> component = node.Get<T>();
    return component && component->IsRunning() ? component : nullptr;
}

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

/// Pressing draws light and dark colours alike towards grey, so it shows on any button.
Vec4 Shade(Vec4 color, float press, bool isDisabled) {
    // At full press, white goes from 1 to 0.791 and black from 0 to 0.171, so both move towards
    // the same grey.
    Vec3 rgb = Mix(Vec3(color), Vec3(0.45f), press * PRESS_FLATTENING);
    // A disabled colour goes nine tenths of the way to its own brightness in a cool tint and is
    // then halved: white ends near (0.455, 0.5, 0.59).
    if (isDisabled) rgb = Mix(rgb, Vec3(0.9f, 1, 1.2f) * Dot(rgb, Vec3(0.3f, 0.55f, 0.15f)), 0.9f) * DISABLED_LIGHT;
    return {rgb, color.a};
}

}  // namespace

const Painting& Composition::Compose() {
    // The updates stand in separate statements because each must run even after an earlier one has
    // reported a change. Joined with ||, the later ones would be skipped and leave stale effects
    // or states.
    if (UpdateStructure()) _isComposed = false;
    if (UpdateScopes()) _isComposed = false;
    const int generation = System::Get<ShapeAtlas>().Generation();
    if (UpdateEntries()) _isComposed = false;
    // An atlas that has just started again has voided what was painted before that.
    if (generation != System::Get<ShapeAtlas>().Generation()) UpdateEntries();
    if (std::exchange(_isComposed, true)) return _composed;

    _composed.Clear();
    _batches.Clear();
    for (const Entry& entry : _entries) {
        if (entry.painting) Append(entry);
    }
    // The vertices already lie in entry order; the indices come last because batching may move
    // triangles to an earlier draw.
    _batches.WriteTo(_composed);
    return _composed;
}

std::vector<Composition::Shown> Composition::List() {
    // The updates report a change just once, so it is recorded here for the next Compose, which
    // would otherwise return its old result.
    if (UpdateStructure()) _isComposed = false;
    if (UpdateScopes()) _isComposed = false;

    std::vector<Shown> shown;
    for (const Entry& entry : _entries) {
        const Effect& effect = _scopes[entry.scope].effect;
        const float alpha = effect.alpha * entry.graphic->color.a;
        if (alpha > LEAST_ALPHA) shown.push_back({entry.graphic, alpha, effect.window});
    }
    return shown;
}

bool Composition::UpdateStructure() {
    const int version = Interface::Current().StructureVersion();
    if (std::exchange(_structureVersion, version) == version) return false;

    const Node& top = _canvas.GetNode();
    _isOnScreen = _canvas.IsOnScreen();
    std::vector<Entry> oldEntries = std::exchange(_entries, {});
    // The list starts with a root scope that has no parent. Index 0 is therefore valid from the
    // start, and it is where the chain of effects begins.
    std::vector<Scope> oldScopes = std::exchange(_scopes, {Scope()});

    // A canvas with an order of its own escapes the masks above it, but still fades with its parents.
    int scope = 0;
    // Walking upwards chains these scopes in the reverse of their nesting. The order does not
    // matter here, since they hold nothing but fade groups, whose alphas are multiplied.
    for (Ref<Node> above = top.Parent(); above; above = above->Parent()) {
        scope = OpenScope({.parent = scope, .group = Running<FadeGroup>(*above)});
    }
    Gather(top, scope);

    // Most changes are on some other canvas.
    const auto entryParts = [](const Entry& entry) { return std::tie(entry.graphic, entry.scope); };
    const auto scopeParts = [](const Scope& each) {
        return std::tie(each.parent, each.group, each.control, each.mask);
    };
    if (!std::ranges::equal(_entries, oldEntries, {}, entryParts, entryParts) ||
        !std::ranges::equal(_scopes, oldScopes, {}, scopeParts, scopeParts)) {
        return true;
    }
    // The old lists hold the effects and states that the later updates compare with. Keeping the
    // equal but fresh ones would make everything look changed.
    _entries = std::move(oldEntries);
    _scopes = std::move(oldScopes);
    return false;
}

void Composition::Gather(const Node& node, int scope) {
    if (!node.IsActive()) return;
    const Ref<Canvas> canvas = node.Get<Canvas>();
    // Another canvas that is disabled or has its own order ends the walk, along with everything
    // below it. One that is enabled and has no order is drawn as part of this canvas.
    if (canvas && canvas != &_canvas && (!canvas->IsEnabled() || canvas->order)) return;

    scope = OpenScope({.parent = scope, .group = Running<FadeGroup>(node), .control = Running<Control>(node)});
    for (const Ref<Graphic>& graphic : node.All<Graphic>()) {
        if (graphic->IsRunning()) _entries.push_back({.graphic = graphic, .scope = scope});
    }
    // Opened after the node's own graphics have been listed, so a mask clips the children but not
    // the node that it sits on.
    scope = OpenScope({.parent = scope, .mask = Running<Mask>(node)});
    for (int i = 0; i < node.ChildCount(); ++i) Gather(node.Child(i), scope);
}

int Composition::OpenScope(Scope scope) {
    // A node that adds nothing shares its parent's scope. A new scope gets a higher index than its
    // parent, which lets UpdateScopes finish in one forward pass.
    if (!scope.group && !scope.control && !scope.mask) return scope.parent;
    _scopes.push_back(std::move(scope));
    return static_cast<int>(_scopes.size()) - 1;
}

bool Composition::UpdateScopes() {
    bool hasChanged = false;
    for (Scope& scope : _scopes) {
        Effect effect = EffectOf(scope);
        if (effect == scope.effect) continue;
        scope.effect = std::move(effect);
        hasChanged = true;
    }
    return hasChanged;
}

Composition::Effect Composition::EffectOf(const Scope& scope) const {
    if (scope.parent < 0) return {.window = {{}, Vec2(Application::ScreenSize())}};

    Effect effect = _scopes[scope.parent].effect;
    if (scope.group) effect.alpha *= Saturate(scope.group->alpha);
    if (scope.control && scope.control->feedback) {
        // Disabling is inherited by everything below, while a press replaces the inherited one: of
        // two nested pressed controls, the inner one sets the depth and the centre.
        effect.isDisabled |= !scope.control->interactable;
        if (const float press = scope.control->PressDepth(); press > 0) {
            effect.press = press;
            const Vec3 center(scope.control->GetWidget().LocalRect().Center(), 0);
            effect.pressCenter = TransformPoint(MatrixOf(scope.control->GetNode()), center);
        }
    }
    if (scope.mask) {
        const Mat4 matrix = MatrixOf(scope.mask->GetNode());
        // The sign of the determinant in the plane. It is negative for a mirrored node, whose
        // outline runs the other way round, and flipping the normals keeps them pointing inwards.
        const float handedness = Sign(matrix[0].x * matrix[1].y - matrix[0].y * matrix[1].x);
        const std::vector<Vec2> outline = scope.mask->Outline(PixelSize());
        // Fewer than three corners enclose nothing, so everything under the mask is faded out
        // completely.
        if (outline.size() < 3) effect.alpha = 0;
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vec2 from = TransformPoint(matrix, Vec3(outline[i], 0));
            const Vec2 to = TransformPoint(matrix, Vec3(outline[(i + 1) % outline.size()], 0));
            // An edge from (0, 0) to (1, 0) gets the normal (0, 1), to its left, which is the
            // inside of a counter-clockwise outline. What is kept lies inside all the planes, so
            // the outline has to be convex.
            effect.planes.push_back(HalfPlane::Through(from, Vec2(from.y - to.y, to.x - from.x) * handedness));
        }
        effect.window = effect.window.Intersection(scope.mask->Get<Widget>()->WorldRect());
    }
    return effect;
}

bool Composition::UpdateEntries() {
    const float pixelSize = PixelSize();
    bool hasChanged = false;
    for (Entry& entry : _entries) {
        Graphic& graphic = *entry.graphic;
        const bool isSeen = _scopes[entry.scope].effect.alpha * graphic.color.a > LEAST_ALPHA;
        entry.painting = isSeen ? &graphic.GetPainting(pixelSize) : nullptr;

        const Mat4 matrix = MatrixOf(graphic.GetNode());
        // An unseen graphic gets the default state, so moving or recolouring it while it is faded
        // out does not cause a new composition. The third matrix column is left out because the
        // vertices are flat.
        const State state =
            isSeen ? State{graphic.color.a, entry.painting->version, matrix[0], matrix[1], matrix[3]} : State();
        hasChanged |= std::exchange(entry.state, state) != state;
    }
    return hasChanged;
}

float Composition::PixelSize() const {
    // At a screen scale of 2 a pixel is half a unit. In the world, one unit counts as a pixel.
    return _isOnScreen ? 1 / Canvas::ScreenScale() : 1;
}

// In the world the matrices are multiplied only up to the canvas's own node, so moving the canvas
// leaves its composition valid. The node passed in must be the canvas's or lie below it, or the
// recursion would not end there.
Mat4 Composition::MatrixOf(const Node& node) const {
    if (_isOnScreen) return node.WorldMatrix();
    if (&node == &_canvas.GetNode()) return {};
    return MatrixOf(*node.Parent()) * vantrel::Compose(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
}

void Composition::Append(const Entry& entry) {
    const Effect& effect = _scopes[entry.scope].effect;
    const auto& [ownAlpha, version, right, up, origin] = entry.state;
    const float scale = std::max(Length(right), Length(up));
    // A graphic scaled to nothing has nothing to show, and the slope is divided by this scale
    // below.
    if (scale <= 0) return;

    _placed = *entry.painting;
    const float alpha = effect.alpha * Saturate(ownAlpha);
    for (Painting::Vertex& vertex : _placed.vertices) {
        vertex.position = origin + right * vertex.position.x + up * vertex.position.y;
        // The slope is in levels per unit of length, so it drops as the graphic grows: at twice
        // the size, 0.1 becomes 0.05.
        vertex.slope /= scale;
        vertex.color.a *= alpha;
        // The centre is in the composition's coordinates, so the vertex has to be transformed
        // first. At full press a vertex 100 units from the centre ends up 96 from it.
        if (effect.press > 0) vertex.position = Mix(vertex.position, effect.pressCenter, effect.press * PRESS_SHRINK);
        if (effect.press > 0 || effect.isDisabled) vertex.color = Shade(vertex.color, effect.press, effect.isDisabled);
    }

    const Rect box = _placed.Box();
    // The window is in screen coordinates, which a canvas in the world does not use.
    if (_isOnScreen && box.Intersection(effect.window).IsEmpty()) return;
    std::vector<HalfPlane> crossing;
    for (const HalfPlane& plane : effect.planes) {
        const auto outside =
            std::ranges::count_if(CornersOf(box), [&](Vec2 corner) { return plane.Depth(corner) < 0; });
        // With all four corners behind one plane, nothing can be visible. Planes with no corner
        // behind them cut nothing and are left out, so a graphic well inside its masks is not
        // clipped at all.
        if (outside == 4) return;
        if (outside > 0) crossing.push_back(plane);
    }
    if (crossing.empty()) return AppendPlaced(_placed);

    _clipped.Clear();
    _clipped.AppendClipped(_placed, crossing);
    AppendPlaced(_clipped);
}

void Composition::AppendPlaced(const Painting& placed) {
    const auto first = static_cast<uint32_t>(_composed.vertices.size());
    _composed.vertices.insert(_composed.vertices.end(), placed.vertices.begin(), placed.vertices.end());

    const Vec2 size = placed.Box().Size();
    // On the screen, a painting of 100 by 50 pixels may share the atlas draw, and one of 100 by 60
    // may not.
    const bool mayShare = !_isOnScreen || size.x * size.y < LARGEST_SHARED_AREA;
    size_t next = 0;
    for (const Painting::Run& run : placed.runs) {
        // A run stores just its end and starts where the previous one ended, so equal values mean
        // that it is empty.
        if (next == run.end) continue;
        Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (size_t i = next; i < run.end; ++i) {
            const Vec2 corner = placed.vertices[placed.indices[i]].position;
            box = {glm::min(box.min, corner), glm::max(box.max, corner)};
        }
        box = {box.min - BLENDING_REACH, box.max + BLENDING_REACH};

        const std::span<const uint32_t> indices(placed.indices.begin() + static_cast<std::ptrdiff_t>(next),
                                                placed.indices.begin() + static_cast<std::ptrdiff_t>(run.end));
        // The indices count from the start of the placed painting, and `first` shifts them to its
        // vertices in the composition. In the world, plain colour is passed as reading the atlas,
        // so it shares batches with shapes and text.
        _batches.Add(indices, first, std::span(&box, 1), run.picture, run.usesAtlas || (!run.picture && !_isOnScreen),
                     mayShare);
        next = run.end;
    }
}

}  // namespace vantrel
