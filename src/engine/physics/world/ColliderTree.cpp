#include "engine/physics/world/ColliderTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/shapes/BulletMath.h"

namespace vantrel {
namespace {

/// A moving collider's place in the tree is this much larger than it is, and lasts this many steps ahead.
constexpr float SLACK = 0.2f, STEPS_AHEAD = 8;

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

template <class Test>
void Search(const btDbvtNode* node, const Test& passes, std::vector<PlacedCollider*>& found) {
    for (; node && passes(node->volume); node = node->childs[1]) {
        if (node->isleaf()) return found.push_back(static_cast<PlacedCollider*>(node->data));
        Search(node->childs[0], passes, found);
    }
}

}  // namespace

ColliderTree::ColliderTree() : _tree(std::make_unique<btDbvt>()) {}
ColliderTree::~ColliderTree() = default;

void ColliderTree::Place(PlacedCollider& collider) {
    btDbvtVolume volume = VolumeOf(collider.bounds);
    if (collider.leaf) {
        _tree->update(collider.leaf, volume, ToBullet(collider.lastMotion * STEPS_AHEAD), SLACK);
        return;
    }
    collider.tree = this;
    collider.leaf = _tree->insert(volume, &collider);
    ++_addedCount;
}

void ColliderTree::Remove(PlacedCollider& collider) {
    _tree->remove(std::exchange(collider.leaf, nullptr));
    collider.tree = nullptr;
}

void ColliderTree::Rebalance() {
    if (_addedCount < 64 + _tree->m_leaves / 4) return;
    _addedCount = 0;
    _tree->optimizeTopDown(8);
}

void ColliderTree::Find(const Bounds& region, std::vector<PlacedCollider*>& found) const {
    const btDbvtVolume wanted = VolumeOf(region);
    Search(_tree->m_root, [&](const btDbvtVolume& volume) { return Intersect(volume, wanted); }, found);
}

void ColliderTree::Find(const Ray& ray, float maxDistance, std::vector<PlacedCollider*>& found) const {
    constexpr float SHORT_RAY = 4;
    if (maxDistance < SHORT_RAY) return Find(Swept({ray.origin, ray.origin}, ray.direction * maxDistance), found);

    const auto isCrossed = [&](const btDbvtVolume& volume) {
        const Bounds bounds{FromBullet(volume.Mins()), FromBullet(volume.Maxs())};
        const std::optional<float> distance = bounds.Grown(0.01f).Intersect(ray);
        return distance && *distance <= maxDistance;
    };
    Search(_tree->m_root, isCrossed, found);
}

}  // namespace vantrel
