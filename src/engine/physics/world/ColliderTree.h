#pragma once

#include <memory>
#include <vector>

#include "engine/physics/world/PlacedCollider.h"

struct btDbvt;

namespace vantrel {

/// Finds colliders by their bounds. The order of what it finds means nothing.
class ColliderTree {
public:
    ColliderTree();
    ~ColliderTree();

    /// Adds the collider, or follows it to its present bounds.
    void Place(PlacedCollider& collider);
    void Remove(PlacedCollider& collider);
    /// Rebuilds the tree when much has been added, as a scene's colliders come in an order that makes it lopsided.
    void Rebalance();

    void Find(const Bounds& region, std::vector<PlacedCollider*>& found) const;
    void Find(const Ray& ray, float maxDistance, std::vector<PlacedCollider*>& found) const;

private:
    std::unique_ptr<btDbvt> _tree;
    int _addedCount = 0;
};

}  // namespace vantrel
