#include "engine/render/frame/RendererSet.h"

#include <bit>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/assets/Mesh.h"
#include "engine/scene/Callbacks.h"

namespace vantrel {
namespace {

/// A listener can join a node after its renderer, so a few of the unwatched are asked again in each frame.
constexpr size_t RECONSIDERED_EACH_FRAME = 32;

/// Taken off how far a renderer is out of reach, for what working out distances in single precision may lose.
constexpr float REACH_SLACK_M = 0.01f;
constexpr float REACH_SLACK_SHARE = 1e-4f;

bool WantsVisibility(const Node& node) {
    return Callbacks::IsWanted(node, Callback::BecameInvisible) || Callbacks::IsWanted(node, Callback::BecameVisible);
}

Bounds BoundsOfInstances(const Mesh& mesh, std::span<const Mat4> matrices) {
    Bounds origins;
    float largestScaleSquared = 0;
    for (const Mat4& matrix : matrices) {
        origins.Include(Vec3(matrix[3]));
        largestScaleSquared = std::max(
            {largestScaleSquared, LengthSquared(matrix[0]), LengthSquared(matrix[1]), LengthSquared(matrix[2])});
    }
    const Bounds& local = mesh.LocalBounds();
    return origins.Grown((Length(local.Center()) + Length(local.HalfSize())) * std::sqrt(largestScaleSquared));
}

}  // namespace

void RendererSet::Add(Renderer& renderer) {
    renderer._slot = static_cast<int>(_renderers.size());
    _renderers.push_back(&renderer);
    Watch(renderer);
}

void RendererSet::Remove(Renderer& renderer) {
    if (renderer._slot < 0) return;
    _renderers[renderer._slot] = _renderers.back();
    _renderers.back()->_slot = renderer._slot;
    _renderers.pop_back();
    renderer._slot = -1;
}

void RendererSet::AddInstances(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material,
                               std::span<const Mat4> matrices, int layer) {
    _instances.push_back({std::move(mesh), std::move(material), nullptr, {}, _matrices.size(), matrices.size(), layer});
    _matrices.insert(_matrices.end(), matrices.begin(), matrices.end());
}

void RendererSet::AddInstances(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material,
                               std::span<const Mat4> matrices, std::shared_ptr<const void> owner, int layer) {
    _instances.push_back({std::move(mesh), std::move(material), std::move(owner), matrices, 0, 0, layer});
}

void RendererSet::ForgetInstances() {
    _instances.clear();
    _matrices.clear();
}

void RendererSet::Collect(DrawList& list) const {
    const View& view = list.GetView();
    if (view.layers == LayerSet()) return;
    const bool isForShadows = list.GetPurpose() == DrawList::Purpose::Shadows;

    for (size_t i = 0; i < _renderers.size(); ++i) {
        Renderer& renderer = *_renderers[i];
        if (isForShadows && renderer.shadows == ShadowCasting::Off) continue;
        if (renderer.IsSeenFrom(view)) RunGuarded(&renderer, [&] { renderer.Collect(list); });
    }
    if (isForShadows) return;

    for (const Instances& instances : _instances) {
        if (!view.layers.Contains(instances.layer)) continue;
        const auto matrices =
            instances.owner ? instances.shared : std::span(_matrices).subspan(instances.first, instances.count);
        const Bounds bounds = BoundsOfInstances(*instances.mesh, matrices);
        if (!view.Sees(bounds, instances.layer)) continue;
        list.items.push_back({.mesh = instances.mesh.get(),
                              .material = instances.material.get(),
                              .instances = matrices,
                              .bounds = bounds});
    }
}

void RendererSet::Watch(Renderer& renderer) {
    if (renderer._isWatched || !WantsVisibility(renderer.GetNode())) return;
    renderer._isWatched = true;
    renderer._wasVisible = false;
    renderer._unseen = {};
    _watched.push_back({renderer, {}});
}

void RendererSet::FollowViews(std::span<const View> views) {
    const auto reachesAlike = [](const View& view, const ViewReach& last) {
        return view.layers == last.layers && view.cullDistances == last.cullDistances;
    };
    if (!std::ranges::equal(views, _lastViews, reachesAlike)) {
        ++_viewsVersion;
        _viewTravel = _viewTurn = _viewShift = 0;
        _lastViews.clear();
        for (const View& view : views)
            _lastViews.push_back({view.layers, view.cullDistances, view.position, view.planes});
        return;
    }
    float farthest = 0;
    // A point x comes nearer a plane by (n' - n).(x - p') + the view's own p' coming nearer it, where p' is where the
    // view is now: at most the change of the normal for each metre from the view, and the change at the view.
    double turn = 0, shift = 0;
    for (size_t i = 0; i < views.size(); ++i) {
        const Vec3 at = views[i].position;
        for (size_t k = 0; k < views[i].planes.size(); ++k) {
            const Plane &was = _lastViews[i].planes[k], &now = views[i].planes[k];
            const auto distance = [at](const Plane& plane) {
                return double(plane.normal.x) * at.x + double(plane.normal.y) * at.y + double(plane.normal.z) * at.z +
                       plane.offset;
            };
            turn = std::max(turn, double(Length(now.normal - was.normal)) * (1 + REACH_SLACK_SHARE));
            shift = std::max(shift, std::abs(distance(now) - distance(was)));
        }
        farthest = std::max(farthest, Distance(at, _lastViews[i].position));
        _lastViews[i].position = at;
        _lastViews[i].planes = views[i].planes;
    }
    _viewTravel += farthest;
    // Whatever cannot be measured leaves nothing outside.
    _viewTurn += std::isfinite(turn) ? turn : std::numeric_limits<double>::infinity();
    _viewShift += std::isfinite(shift) ? shift : std::numeric_limits<double>::infinity();
}

bool RendererSet::IsStillUnseen(const Renderer& renderer) const {
    const Renderer::Unseen& unseen = renderer._unseen;
    return unseen.isOutOfReach && unseen.views == _viewsVersion && _viewTravel < unseen.untilTravel &&
           renderer.GetNode().Layer() == unseen.layer && renderer.StillBoundsVersion() == unseen.bounds;
}

void RendererSet::NoteUnseen(Renderer& renderer, std::span<const View> views, uint64_t asked, uint32_t boundsVersion) {
    // Only a cull distance puts something out of reach; the bounds are read only if they have been worked out, as
    // working them out could run the node's move callbacks in another frame.
    if (renderer._isSeenOffItsLayer || boundsVersion == 0) return;
    const int layer = renderer.GetNode().Layer();
    Renderer::Unseen& unseen = renderer._unseen;
    // One within reach cannot leave it before the views have moved as far as it is within.
    if (unseen.views == _viewsVersion && _viewTravel < unseen.untilTravel && unseen.layer == layer &&
        unseen.bounds == boundsVersion)
        return;
    const Bounds bounds = renderer.WorldBounds();
    float reach = std::numeric_limits<float>::infinity();
    for (; asked != 0 && reach > -std::numeric_limits<float>::infinity(); asked &= asked - 1) {
        const View& view = views[std::countr_zero(asked)];
        const float limit = view.cullDistances[layer & 31];
        const float beyond = limit <= 0 ? -std::numeric_limits<float>::infinity()
                                        : Distance(bounds.ClosestPoint(view.position), view.position) - limit;
        reach = std::min(reach, beyond - REACH_SLACK_M - REACH_SLACK_SHARE * limit);
    }
    unseen = {.views = _viewsVersion,
              .bounds = boundsVersion,
              .layer = layer,
              .isOutOfReach = reach > 0,
              .untilTravel = _viewTravel + std::abs(reach)};
}

bool RendererSet::IsStillOutside(const Renderer& renderer) const {
    const Renderer::Outside& outside = renderer._outside;
    if (outside.views != _viewsVersion || outside.layer != renderer.GetNode().Layer() ||
        !renderer._detailLevels.empty())
        return false;
    const double travel = _viewTravel - outside.travel;
    const double nearer = (_viewTurn - outside.turn) * (outside.reach + travel) + (_viewShift - outside.shift);
    return nearer + REACH_SLACK_SHARE * travel < outside.margin && renderer.StillBoundsVersion() == outside.bounds;
}

void RendererSet::NoteOutside(Renderer& renderer, std::span<const View> views, uint64_t asked, uint32_t boundsVersion) {
    // The levels of detail read the transforms of nodes of their own, which are left as they are.
    if (renderer._isSeenOffItsLayer || boundsVersion == 0 || !renderer._detailLevels.empty()) return;
    const Bounds bounds = renderer.WorldBounds();
    if (bounds.IsEmpty()) return;
    // As `View::Contains` measures it.
    const Vec3 center = (bounds.min + bounds.max) * 0.5f, halfSize = (bounds.max - bounds.min) * 0.5f;
    float margin = std::numeric_limits<float>::infinity(), reach = 0;
    for (; asked != 0; asked &= asked - 1) {
        const View& view = views[std::countr_zero(asked)];
        float beyond = -std::numeric_limits<float>::infinity();
        for (size_t i = 0; i < view.planes.size(); ++i) {
            const float inside = view.planes[i].SignedDistance(center) + Dot(view.planeSpans[i], halfSize);
            beyond = std::max(beyond, -inside);
        }
        margin = std::min(margin, beyond);
        reach = std::max(reach, Length(glm::abs(center - view.position) + halfSize));
    }
    if (!(margin > 0 && reach < std::numeric_limits<float>::infinity())) return;
    renderer._outside = {
        .views = _viewsVersion,
        .bounds = boundsVersion,
        .layer = renderer.GetNode().Layer(),
        .margin = margin - REACH_SLACK_M - REACH_SLACK_SHARE * (Length(center) + Length(halfSize) + reach),
        .reach = reach * (1 + REACH_SLACK_SHARE),
        .turn = _viewTurn,
        .shift = _viewShift,
        .travel = _viewTravel,
    };
}

bool RendererSet::IsStillSeen(const Watched& watched) const {
    const Watched::Seen& seen = watched.seen;
    const Renderer& renderer = *watched.renderer;
    if (seen.views != _viewsVersion || seen.layer != renderer.GetNode().Layer() || !renderer._detailLevels.empty() ||
        renderer.shadows == ShadowCasting::Only)
        return false;
    const double travel = _viewTravel - seen.travel;
    // A point comes no nearer a plane than it may go farther from it, as `IsStillOutside` measures it.
    const double nearer = (_viewTurn - seen.turn) * (seen.reach + travel) + (_viewShift - seen.shift);
    return travel < seen.within && nearer + REACH_SLACK_SHARE * travel < seen.margin &&
           renderer.StillBoundsVersion() == seen.bounds;
}

void RendererSet::NoteSeen(Watched& watched, const View& view, uint32_t boundsVersion) {
    const Renderer& renderer = *watched.renderer;
    if (renderer._isSeenOffItsLayer || boundsVersion == 0 || !renderer._detailLevels.empty() ||
        renderer.shadows == ShadowCasting::Only)
        return;
    const Bounds bounds = renderer.WorldBounds();
    if (bounds.IsEmpty()) return;
    const int layer = renderer.GetNode().Layer();
    // As `View::Sees` measures it.
    const Vec3 center = (bounds.min + bounds.max) * 0.5f, halfSize = (bounds.max - bounds.min) * 0.5f;
    float margin = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < view.planes.size(); ++i)
        margin = std::min(margin, view.planes[i].SignedDistance(center) + Dot(view.planeSpans[i], halfSize));
    const float limit = view.cullDistances[layer & 31];
    const float within = limit <= 0 ? std::numeric_limits<float>::infinity()
                                    : limit - Distance(bounds.ClosestPoint(view.position), view.position) -
                                          REACH_SLACK_M - REACH_SLACK_SHARE * limit;
    const float reach = Length(glm::abs(center - view.position) + halfSize);
    if (!(margin > 0 && within > 0 && reach < std::numeric_limits<float>::infinity())) return;
    watched.seen = {
        .views = _viewsVersion,
        .bounds = boundsVersion,
        .layer = layer,
        .margin = margin - REACH_SLACK_M - REACH_SLACK_SHARE * (Length(center) + Length(halfSize) + reach),
        .within = within,
        .reach = reach * (1 + REACH_SLACK_SHARE),
        .turn = _viewTurn,
        .shift = _viewShift,
        .travel = _viewTravel,
    };
}

void RendererSet::ReportVisibility(const std::vector<Ref<Camera>>& cameras) {
    for (size_t i = 0; i < std::min(RECONSIDERED_EACH_FRAME, _renderers.size()); ++i) {
        Watch(*_renderers[_nextToReconsider++ % _renderers.size()]);
    }
    std::erase_if(_watched, [](const Watched& watched) {
        const Ref<Renderer>& renderer = watched.renderer;
        return !renderer || !(renderer->_isWatched = renderer->IsRunning() && WantsVisibility(renderer->GetNode()));
    });
    if (_watched.empty()) return;

    std::vector<View> views;
    views.reserve(cameras.size());
    for (const Ref<Camera>& camera : cameras) views.push_back(View::Of(*camera));
    FollowViews(views);

    // A renderer is seen only by the views that hold its layer, so the others are not asked.
    constexpr size_t MOST_VIEWS = 64;
    const bool isMasked = views.size() <= MOST_VIEWS;
    const uint64_t allViews = isMasked && views.size() < MOST_VIEWS ? (uint64_t(1) << views.size()) - 1 : ~uint64_t();
    std::array<uint64_t, Layers::COUNT> viewsOfLayer{};
    for (size_t i = 0; isMasked && i < views.size(); ++i) {
        for (int layer = 0; layer < Layers::COUNT; ++layer) {
            if (views[i].layers.Contains(layer)) viewsOfLayer[layer] |= uint64_t(1) << i;
        }
    }
    // A still renderer that was out of every view's reach stays so until the views have moved as far; it is not asked.
    const auto isSeen = [&](Watched& watched) {
        Renderer& renderer = *watched.renderer;
        if (!isMasked) return std::ranges::any_of(views, [&](const View& view) { return renderer.IsSeenFrom(view); });
        const uint64_t asked = renderer._isSeenOffItsLayer ? allViews : viewsOfLayer[renderer.GetNode().Layer() & 31];
        if (asked == 0 || IsStillUnseen(renderer)) return false;
        // A still renderer wholly outside a plane of each view stays so until the views have turned or moved enough.
        if (IsStillOutside(renderer)) return false;
        // And one well inside the planes and the reach of a view stays seen until they have turned or moved enough.
        if (IsStillSeen(watched)) return true;
        for (uint64_t left = asked; left != 0; left &= left - 1) {
            const View& view = views[std::countr_zero(left)];
            if (!renderer.IsSeenFrom(view)) continue;
            NoteSeen(watched, view, renderer.StillBoundsVersion());
            return true;
        }
        const uint32_t boundsVersion = renderer.StillBoundsVersion();
        NoteUnseen(renderer, views, asked, boundsVersion);
        NoteOutside(renderer, views, asked, boundsVersion);
        return false;
    };

    // Nothing below can destroy a renderer before the callbacks are sent.
    std::vector<Ref<Renderer>> changed;
    for (Watched& watched : _watched) {
        Renderer& renderer = *watched.renderer;
        const bool isVisible = isSeen(watched);
        if (std::exchange(renderer._wasVisible, isVisible) != isVisible) changed.push_back(watched.renderer);
    }
    for (const Ref<Renderer>& renderer : changed) {
        if (!renderer) continue;
        Callbacks::Send(renderer->GetNode(),
                        renderer->_wasVisible ? Callback::BecameVisible : Callback::BecameInvisible);
    }
}

}  // namespace vantrel
