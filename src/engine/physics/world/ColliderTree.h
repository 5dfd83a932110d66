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

    enum class Kinds { All, NoTriggers, OnlyTriggers };

    /// Those of the kinds asked for, in the same order as among all.
    void Find(const Bounds& region, std::vector<PlacedCollider*>& found, Kinds kinds = Kinds::All) const;
    /// The same, though it may find colliders of other layers too.
    void Find(const Bounds& region, LayerSet layers, Kinds kinds, std::vector<PlacedCollider*>& found) const;
    /// It may find colliders of other layers too, and triggers only if `withTriggers`.
    void Find(const Ray& ray, float maxDistance, LayerSet layers, bool withTriggers,
              std::vector<PlacedCollider*>& found) const;

    /// The box in which the search for a ray looks, if the ray is short or upright enough for that box to be as good
    /// as the ray.
    static std::optional<Bounds> SlimRegion(const Ray& ray, float maxDistance);
    /// Whether the search for a slim ray in `region` finds this collider of the tree, which it does wherever the
    /// collider lies inside the tree.
    static bool IsFoundIn(const PlacedCollider& collider, const Bounds& region);
    /// Differs after every change to the tree, from those of all other trees.
    int64_t Stamp() const { return _stamp; }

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
        /// Those of the layers that pass, when they are few enough to be tested one by one; false when they are not.
        template <class Test>
        bool FindAmongFew(LayerSet wanted, const Test& passes, std::vector<PlacedCollider*>& found) const;
    };

    std::array<Half, 2> _halves;
    int64_t _stamp = 0;
};

}  // namespace vantrel
