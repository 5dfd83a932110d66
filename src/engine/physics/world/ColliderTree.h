#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/physics/world/PlacedCollider.h"
#include "engine/scene/Layers.h"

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
    /// It may find colliders of other layers too.
    void Find(const Ray& ray, float maxDistance, LayerSet layers, std::vector<PlacedCollider*>& found) const;

private:
    /// Solids and triggers are kept apart, so that a ray for a layer of triggers never walks through the solids.
    struct Half {
        std::unique_ptr<btDbvt> tree;
        /// Of each layer. A ray for layers that hold only a few is tested against those, not the tree.
        std::array<std::vector<PlacedCollider*>, Layers::COUNT> members;
        LayerSet layers;
        int addedCount = 0;

        void Join(PlacedCollider& collider);
        void Leave(PlacedCollider& collider);
        size_t CountIn(LayerSet wanted) const;
    };

    std::array<Half, 2> _halves;
};

}  // namespace vantrel
