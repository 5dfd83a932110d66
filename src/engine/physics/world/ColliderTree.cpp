#include "engine/physics/world/ColliderTree.h"

#include <bit>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/shapes/BulletMath.h"

namespace vantrel {
namespace {

/// A moving collider's place in the tree is this much larger than it is, and lasts this many steps ahead.
constexpr float SLACK = 0.2f, STEPS_AHEAD = 8;
/// Colliders of a ray's layers that are tested one by one rather than through the tree.
constexpr size_t FEW_ENOUGH_TO_LIST = 16;

/// Stamps of the trees' changes; none is given twice.
int64_t lastStamp = 0;

/// Rays search a box around their way that is larger by this.
constexpr float RAY_MARGIN = 0.01f;

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

struct Overlapping {
    btDbvtVolume region;

    bool operator()(const btDbvtVolume& volume) const { return Intersect(volume, region); }
};

template <class Function>
void ForEachLayer(LayerSet layers, Function function) {
    for (uint32_t bits = layers.bits; bits != 0; bits &= bits - 1) function(std::countr_zero(bits));
}

/// Finds the leaves in the order of a walk that goes down each node's first child before its second. A child is tested
/// before the walk goes down to it, so that one that fails is never put aside for later.
template <class Test>
void Search(const btDbvtNode* node, const Test& passes, std::vector<PlacedCollider*>& found) {
    // The second children still to visit, nearest last. A tree deeper than this is walked further down by recursion.
    constexpr int DEEPEST = 64;
    std::array<const btDbvtNode*, DEEPEST> later;
    int laterCount = 0;
    if (!node || !passes(node->volume)) return;
    while (true) {
        if (node->isleaf()) {
            found.push_back(static_cast<PlacedCollider*>(node->data));
        } else {
            const btDbvtNode* first = node->childs[0];
            const btDbvtNode* second = node->childs[1];
            const bool isFirstNear = passes(first->volume), isSecondNear = passes(second->volume);
            if (isFirstNear && isSecondNear) {
                if (laterCount == DEEPEST) {
                    Search(first, passes, found);
                    node = second;
                    continue;
                }
                later[laterCount++] = second;
            }
            if (isFirstNear || isSecondNear) {
                node = isFirstNear ? first : second;
                continue;
            }
        }
        if (laterCount == 0) return;
        node = later[--laterCount];
    }
}

}  // namespace

ColliderTree::ColliderTree() : _stamp(++lastStamp) {
    for (Half& half : _halves) half.tree = std::make_unique<btDbvt>();
}

ColliderTree::~ColliderTree() = default;

void ColliderTree::Half::Join(PlacedCollider& collider) {
    std::vector<PlacedCollider*>& list = members[collider.leafLayer];
    collider.memberSlot = list.size();
    list.push_back(&collider);
    layers = layers | LayerSet::Only(collider.leafLayer);
}

void ColliderTree::Half::Leave(PlacedCollider& collider) {
    std::vector<PlacedCollider*>& list = members[collider.leafLayer];
    list.back()->memberSlot = collider.memberSlot;
    list[collider.memberSlot] = list.back();
    list.pop_back();
    if (list.empty()) layers = layers & ~LayerSet::Only(collider.leafLayer);
}

size_t ColliderTree::Half::CountIn(LayerSet wanted) const {
    size_t count = 0;
    ForEachLayer(wanted, [&](int layer) { count += members[layer].size(); });
    return count;
}

template <class Test>
bool ColliderTree::Half::FindAmongFew(LayerSet wanted, const Test& passes, std::vector<PlacedCollider*>& found) const {
    if (CountIn(wanted) > FEW_ENOUGH_TO_LIST) return false;
    // A leaf's volume lies inside those of the nodes above it, so this finds what the tree would.
    ForEachLayer(wanted, [&](int layer) {
        for (PlacedCollider* collider : members[layer]) {
            if (passes(collider->leaf->volume)) found.push_back(collider);
        }
    });
    return true;
}

void ColliderTree::Place(PlacedCollider& collider) {
    if (collider.leaf && (collider.leafLayer != collider.layer || collider.isLeafTrigger != collider.isTrigger))
        Remove(collider);

    _stamp = ++lastStamp;
    Half& half = _halves[collider.isTrigger];
    btDbvtVolume volume = VolumeOf(collider.bounds);
    if (collider.leaf) {
        half.tree->update(collider.leaf, volume, ToBullet(collider.lastMotion * STEPS_AHEAD), SLACK);
        return;
    }
    collider.tree = this;
    collider.leaf = half.tree->insert(volume, &collider);
    collider.leafLayer = collider.layer;
    collider.isLeafTrigger = collider.isTrigger;
    half.Join(collider);
    ++half.addedCount;
}

void ColliderTree::Remove(PlacedCollider& collider) {
    _stamp = ++lastStamp;
    Half& half = _halves[collider.isLeafTrigger];
    half.tree->remove(std::exchange(collider.leaf, nullptr));
    half.Leave(collider);
    collider.tree = nullptr;
}

void ColliderTree::Rebalance() {
    for (Half& half : _halves) {
        if (half.addedCount < 64 + half.tree->m_leaves / 4) continue;
        half.addedCount = 0;
        half.tree->optimizeTopDown(8);
        _stamp = ++lastStamp;
    }
}

void ColliderTree::Find(const Bounds& region, std::vector<PlacedCollider*>& found, Kinds kinds) const {
    const Overlapping overlaps{VolumeOf(region)};
    if (kinds != Kinds::OnlyTriggers) Search(_halves[0].tree->m_root, overlaps, found);
    if (kinds != Kinds::NoTriggers) Search(_halves[1].tree->m_root, overlaps, found);
}

void ColliderTree::Find(const Bounds& region, LayerSet layers, Kinds kinds, std::vector<PlacedCollider*>& found) const {
    const Overlapping overlaps{VolumeOf(region)};
    for (const bool isTrigger : {false, true}) {
        if (kinds == (isTrigger ? Kinds::NoTriggers : Kinds::OnlyTriggers)) continue;
        const Half& half = _halves[isTrigger];
        const LayerSet wanted = half.layers & layers;
        if (wanted != LayerSet() && !half.FindAmongFew(wanted, overlaps, found))
            Search(half.tree->m_root, overlaps, found);
    }
}

std::optional<Bounds> ColliderTree::SlimRegion(const Ray& ray, float maxDistance) {
    constexpr float SHORT_RAY = 4, LONGEST_RAY = 1e6f;
    const Vec3 way = ray.direction * std::min(maxDistance, LONGEST_RAY);
    if (Length(Flatten(way)) >= SHORT_RAY) return std::nullopt;
    return Swept({ray.origin, ray.origin}, way).Grown(RAY_MARGIN);
}

bool ColliderTree::IsFoundIn(const PlacedCollider& collider, const Bounds& region) {
    return Intersect(collider.leaf->volume, VolumeOf(region));
}

void ColliderTree::Find(const Ray& ray, float maxDistance, LayerSet layers, bool withTriggers,
                        std::vector<PlacedCollider*>& found) const {
    constexpr float LONGEST_RAY = 1e6f;
    const Vec3 way = ray.direction * std::min(maxDistance, LONGEST_RAY);
    const Overlapping isNear{VolumeOf(Swept({ray.origin, ray.origin}, way).Grown(RAY_MARGIN))};
    const auto isCrossed = [&](const btDbvtVolume& volume) {
        if (!isNear(volume)) return false;
        // A ray that starts inside crosses at once, as the search along it would find.
        const Bounds around = Bounds{FromBullet(volume.Mins()), FromBullet(volume.Maxs())}.Grown(RAY_MARGIN);
        return around.Contains(ray.origin) || around.Intersect(ray).has_value();
    };

    // The box around a short ray, or around an upright one, is as good as the ray.
    const bool isSlim = SlimRegion(ray, maxDistance).has_value();
    const auto passes = [&](const btDbvtVolume& volume) { return isSlim ? isNear(volume) : isCrossed(volume); };
    for (const Half& half : std::span(_halves).first(withTriggers ? 2 : 1)) {
        const LayerSet wanted = half.layers & layers;
        if (wanted == LayerSet() || half.FindAmongFew(wanted, passes, found)) continue;
        if (isSlim) {
            Search(half.tree->m_root, isNear, found);
        } else {
            Search(half.tree->m_root, isCrossed, found);
        }
    }
}

}  // namespace vantrel
