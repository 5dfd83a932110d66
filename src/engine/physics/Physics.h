#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Shapes.h"
#include "engine/physics/shapes/KeptBox.h"
#include "engine/scene/Layers.h"

namespace vantrel {

class Collider;
class RigidBody;
struct PlacedCollider;

struct RayHit {
    Vec3 point;
    Vec3 normal;  ///< Faces the ray.
    float distance = 0;
    Ref<Collider> collider;
};

enum class Triggers { Skip, Include };

/// What a ray can hit.
struct RayFilter {
    std::optional<LayerSet> layers;  ///< By default every layer but "IgnoreRays".
    Triggers triggers = Triggers::Skip;
    const RigidBody* ignoredBody = nullptr;
};

/// Kept by a caller whose ray moves only a little from one cast to the next, such as a wheel's, so that the scenery
/// around the ray, and the parts of each piece of it, are searched for again only once the ray leaves the box that they
/// were found in, or the scenery changes. The hits are the same as without it.
class RayNeighbourhood {
private:
    friend class PhysicsWorld;

    KeptBox _kept;
    int64_t _stamp = 0;
    LayerSet _layers;
    Triggers _triggers = Triggers::Skip;
    std::vector<PlacedCollider*> _scenery;  ///< That the filter passes, in the order of enabling.
    std::vector<NearbyParts> _parts;        ///< Of each of those.

    /// What the last ray met of the scenery, which the same ray meets again while the scenery stays, as a parked
    /// wheel's does.
    struct SceneryHit {
        int64_t id = 0;  ///< Of the collider.
        RayHit hit;
    };
    std::optional<std::pair<Ray, float>> _lastRay;  ///< And its distance.
    std::vector<SceneryHit> _sceneryHits;           ///< In the order of enabling.
};

/// The physical world of all loaded scenes. docs/physics.md has its rules.
class Physics {
public:
    static constexpr float GRAVITY = 9.81f;
    static constexpr float ANY_DISTANCE = std::numeric_limits<float>::max();

    /// Inside every step, by hand or not: gravity is in the velocities, and the contacts are still to be solved.
    static inline Event<> onApplyForces;

    /// The nearest hit. A ray does not hit a convex collider that it starts in, and hits triangles from either side.
    ///
    ///     Physics::Raycast({top, -UP}, 20, {LayerSet::Of({"Road"})});
    static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = ANY_DISTANCE,
                                         const RayFilter& filter = {});
    /// The same, for a ray that stays near where it was the last time that it was cast with `nearby`.
    static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, const RayFilter& filter,
                                         RayNeighbourhood& nearby);
    /// The nearest hit of each ray, as the call above finds it. Rays that pass near one another, as a fan does, share
    /// the search for what they may hit.
    static std::vector<std::optional<RayHit>> Raycast(std::span<const Ray> rays, float maxDistance = ANY_DISTANCE,
                                                      const RayFilter& filter = {});
    /// One hit for each collider, nearest first.
    static std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = ANY_DISTANCE,
                                          const RayFilter& filter = {});
    /// The hits of each ray up to its own distance, as the call above finds them, into `hits`, which keeps its room for
    /// a caller that casts every frame. Rays that start near one another, as the sensors of one car do, share the
    /// search for what they may hit.
    static void RaycastAll(std::span<const Ray> rays, std::span<const float> maxDistances, const RayFilter& filter,
                           std::vector<std::vector<RayHit>>& hits);

    /// Runs steps at once, with their contacts. No game time passes and no `OnPhysicsStep` is called.
    static void Step(int count = 1);
};

}  // namespace vantrel
