/*
 * Picks one level for each view and lets the renderers hide themselves by it. `Join` leaves a
 * membership in every listed renderer, with a bit for each level that lists it, and
 * `Renderer::IsSeenFrom` holds that mask against `LevelFor`. `Leave` takes the memberships back,
 * so the two have to frame every change of `_levels` while the component runs. Size and last level
 * are cached, and `Join` resets both.
 */
#include "engine/render/DetailLevels.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/frame/View.h"

namespace vantrel {
namespace {

// The bits in a membership's `uint32_t`; levels past these are neither joined nor chosen.
constexpr size_t MAX_LEVELS = 32;

// The renderer's box in the space of `node`. A mesh's local box goes there in one step, which is
// tighter than boxing it in the world first; other renderers have only their world box to give.
Bounds BoundsWithin(const Node& node, const Renderer& renderer) {
    const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(&renderer);
    const bool hasMesh = meshRenderer && meshRenderer->mesh;
    const Bounds bounds = hasMesh ? meshRenderer->mesh->LocalBounds() : renderer.WorldBounds();
    if (bounds.IsEmpty()) return bounds;
    return bounds.Transformed(node.InverseWorldMatrix() * (hasMesh ? renderer.GetNode().WorldMatrix() : Mat4()));
}

}  // namespace

REGISTER_TYPE(DetailLevels);

void DetailLevels::Level::Describe(Fields& fields) {
    fields("screenHeight", screenHeight);
    fields("renderers", renderers);
}

void DetailLevels::SetLevels(std::vector<Level> levels) {
    // `Leave` finds the renderers through `_levels`, so it must run before the old list is gone,
    // or they would keep their memberships.
    if (IsRunning()) Leave();
    _levels = std::move(levels);
    if (IsRunning()) Join();
}

int DetailLevels::LevelFor(const View& view) const {
    const int level = LevelSeenFrom(view);
    if (!view.isShadowMap || level < 0) return level;
    // With 4 levels and `coarserShadows` 2, level 1 casts as level 3, and so does level 3 itself.
    return std::min(level + std::max(coarserShadows, 0), static_cast<int>(std::min(_levels.size(), MAX_LEVELS)) - 1);
}

int DetailLevels::LevelSeenFrom(const View& view) const {
    // The renderers of a group each ask in turn, and only the first question from a view is worked
    // out. Moving the node does not change the answer for the same view id.
    if (view.id == _lastView) return _lastLevel;
    if (_localSize < 0) Measure();

    const Mat4& matrix = GetNode().WorldMatrix();
    // The largest scale of the three axes, applied to the longest side. Sides of 4, 1, 1 scaled by
    // 1, 3, 1 count as 12, so uneven scaling can overstate the size.
    const float scale =
        std::sqrt(std::max({LengthSquared(matrix[0]), LengthSquared(matrix[1]), LengthSquared(matrix[2])}));
    _lastView = view.id;
    return _lastLevel = LevelAt(view.DetailHeight(TransformPoint(matrix, _localCenter), _localSize * scale));
}

int DetailLevels::LevelAt(float screenHeight) const {
    // The first match wins, hence the finest first. With heights 0.5, 0.2 and 0.05, a share of 0.3
    // gives level 1 and 0.01 gives -1.
    for (size_t i = 0; i < std::min(_levels.size(), MAX_LEVELS); ++i) {
        if (screenHeight >= _levels[i].screenHeight) return static_cast<int>(i);
    }
    return -1;
}

void DetailLevels::Describe(Fields& fields) {
    fields("levels", _levels);
}

void DetailLevels::OnEnable() {
    Join();
}

void DetailLevels::OnDisable() {
    Leave();
}

void DetailLevels::Join() {
    _localSize = -1;
    _lastView = 0;
    for (size_t i = 0; i < std::min(_levels.size(), MAX_LEVELS); ++i) {
        for (const Ref<Renderer>& renderer : _levels[i].renderers) {
            if (!renderer) continue;
            std::vector<Renderer::Membership>& memberships = renderer->_detailLevels;
            // This group's entries are all added within this loop, so looking at the last one is
            // enough to avoid a second. A renderer in levels 0 and 2 ends with one membership and
            // the mask 5.
            if (memberships.empty() || memberships.back().group != this) memberships.push_back({this, 0});
            memberships.back().levels |= 1u << i;
        }
    }
}

void DetailLevels::Leave() {
    for (const Level& level : _levels) {
        for (const Ref<Renderer>& renderer : level.renderers) {
            if (!renderer) continue;
            std::erase_if(renderer->_detailLevels, [&](const auto& membership) { return membership.group == this; });
        }
    }
}

// Takes in the renderers of all levels, so the size does not jump when the level changes. It is in
// the node's space and stays good while the node moves, but a renderer moved against the node
// counts only after the next `Join`.
void DetailLevels::Measure() const {
    Bounds bounds;
    for (const Level& level : _levels) {
        for (const Ref<Renderer>& renderer : level.renderers) {
            if (renderer) bounds.Include(BoundsWithin(GetNode(), *renderer));
        }
    }
    const Vec3 size = bounds.Size();
    _localCenter = bounds.Center();
    _localSize = std::max({size.x, size.y, size.z});
}

}  // namespace vantrel
