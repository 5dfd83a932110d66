#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/shapes/KeptBox.h"
#include "engine/physics/world/ColliderTree.h"
#include "engine/physics/world/ContactReports.h"
#include "engine/scene/System.h"

namespace vantrel {

class LayerMatrix;

/// Steps the bodies that are awake. Scenery, triggers and sleeping bodies only lie in search trees, and nothing visits
/// them until something moving comes near. The game talks to `Physics` and the components instead.
class PhysicsWorld : public System {
public:
    static PhysicsWorld& Current() { return Get<PhysicsWorld>(); }

    std::unique_ptr<PlacedCollider> Add(Collider& collider);
    void Remove(PlacedCollider& collider);
    void NoteChanged(PlacedCollider& collider);

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void NoteMoved(RigidBody& body);
    void Wake(RigidBody& body);

    /// Takes over everything that was noted.
    void ApplyChanges() {
        if (!_movedBodies.empty() || !_changed.empty()) ApplyNotedChanges();
    }

    /// In the order in which the colliders were enabled.
    void CastRay(const Ray& ray, float maxDistance, const RayFilter& filter,
                 const std::function<void(const RayHit&)>& onHit);
    /// The same, with the scenery that lies near the ray kept in `nearby` from one cast to the next.
    void CastRay(const Ray& ray, float maxDistance, const RayFilter& filter, RayNeighbourhood& nearby,
                 const std::function<void(const RayHit&)>& onHit);
    /// The same for each ray, up to its own distance, with one search for the colliders near any of them.
    void CastRays(std::span<const Ray> rays, std::span<const float> maxDistances, const RayFilter& filter,
                  const std::function<void(size_t ray, const RayHit&)>& onHit);
    void StepByHand();

private:
    void BeginFrame() override;
    void StepPhysics() override;
    void AfterPhysics() override;

    void ApplyNotedChanges();
    LayerSet RayLayers(const RayFilter& filter);
    /// Leaves those that the filter passes, in the order of enabling.
    void KeepFiltered(LayerSet layers, const RayFilter& filter);
    void CastAtFound(const Ray& ray, float maxDistance, const std::function<void(const RayHit&)>& onHit);
    /// Puts in `_found` what the search of `_attached` for a slim ray in `region` finds.
    void FindBodiesNear(const Bounds& region, LayerSet layers, Triggers triggers);
    void Refresh(PlacedCollider& collider);
    void Attach(PlacedCollider& collider, RigidBody* body);
    void Place(PlacedCollider& collider, const Pose& pose);
    void MarkMoved(PlacedCollider& collider, Vec3 motion);

    void Step();
    void PrepareBodies();
    std::vector<ContactGroup> FindContacts();
    void FindContacts(RigidBody& body, float fastestMotion, std::vector<ContactGroup>& groups);
    /// Adds the scenery that the search of `_scenery` for solids in the region finds, from what is kept near the body.
    void FindSceneryNear(const RigidBody& body, const Bounds& region, std::vector<PlacedCollider*>& found);
    void FinishMoving(RigidBody& body);
    void FindOverlaps();
    void FindOverlaps(std::span<PlacedCollider* const> colliders);
    bool LayersMeet(const PlacedCollider& a, const PlacedCollider& b);
    const LayerMatrix& Matrix();

    ColliderTree _scenery, _attached;
    /// The solid scenery around each body that has searched for its contacts, as a wheel's ray keeps what is near it:
    /// found again only once the body leaves the box, or the scenery changes.
    struct KeptScenery {
        KeptBox kept;
        int64_t stamp = 0;
        std::vector<PlacedCollider*> colliders;
    };
    std::unordered_map<int64_t, KeptScenery> _sceneryNearBodies;
    /// The bodies' colliders of the kinds asked for in a box round the last slim ray that kept its neighbourhood, as
    /// the wheels of a car search among the same few: found again once a ray leaves the box, or the tree changes.
    struct BodiesNearRays {
        Bounds box;
        int64_t stamp = 0;
        LayerSet layers;
        Triggers triggers = Triggers::Skip;
        std::vector<PlacedCollider*> colliders;
    } _bodiesNearRays;
    ContactSolver _solver;
    ContactReports _reports;
    const LayerMatrix* _layerMatrix = nullptr;
    std::optional<LayerSet> _defaultRayLayers;

    std::vector<RigidBody*> _moving;  ///< Awake, or put to rest since the last step.
    std::vector<RigidBody*> _movedBodies;
    std::vector<PlacedCollider*> _changed;
    std::vector<PlacedCollider*> _displaced;  ///< Changed since the last step, so their overlaps may have too.
    std::vector<PlacedCollider*> _found;
    /// What the rays cast together are tested against, with the boxes in which each can be hit: one for each such cast
    /// in progress, as a handler may cast rays of its own. Kept from one cast to the next.
    struct RayCandidates {
        std::vector<PlacedCollider*> colliders;
        std::vector<Bounds> reaches;
    };
    std::vector<std::unique_ptr<RayCandidates>> _rayCandidates;
    size_t _raysCastTogether = 0;  ///< How many of those casts are in progress.

    int64_t _lastId = 0;
    int64_t _step = 0;  ///< The one that is running, or else the next.
};

}  // namespace vantrel
