/*
 * Answers ray queries and runs steps on demand by passing them to the current `PhysicsWorld`, with
 * no state of its own. The world hands over its hits through a callback. The `Raycast` calls keep
 * the nearest one as the hits come in, while the `RaycastAll` calls gather them and sort at the
 * end. For several rays the callback also gets the ray's index, which keeps the results in the
 * order of the rays.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/world/PhysicsWorld.h"

namespace vantrel {

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, const RayFilter& filter) {
    std::optional<RayHit> nearest;
    PhysicsWorld::Current().CastRay(ray, maxDistance, filter, [&](const RayHit& hit) {
        // Of two hits at the same distance the first reported stays, because the comparison is
        // strict.
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    });
    return nearest;
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, const RayFilter& filter,
                                       RayNeighbourhood& nearby) {
    std::optional<RayHit> nearest;
    PhysicsWorld::Current().CastRay(ray, maxDistance, filter, nearby, [&](const RayHit& hit) {
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    });
    return nearest;
}

std::vector<std::optional<RayHit>> Physics::Raycast(std::span<const Ray> rays, float maxDistance,
                                                    const RayFilter& filter) {
    std::vector<std::optional<RayHit>> nearest(rays.size());
    // The world takes a distance for each ray, so the shared one is repeated.
    const std::vector<float> distances(rays.size(), maxDistance);
    PhysicsWorld::Current().CastRays(rays, distances, filter, [&](size_t ray, const RayHit& hit) {
        if (!nearest[ray] || hit.distance < nearest[ray]->distance) nearest[ray] = hit;
    });
    return nearest;
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float maxDistance, const RayFilter& filter) {
    std::vector<RayHit> hits;
    PhysicsWorld::Current().CastRay(ray, maxDistance, filter, [&](const RayHit& hit) { hits.push_back(hit); });
    // Stable, so hits at equal distances stay in the order in which the world reported them.
    if (hits.size() > 1) std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

void Physics::RaycastAll(std::span<const Ray> rays, std::span<const float> maxDistances, const RayFilter& filter,
                         std::vector<std::vector<RayHit>>& hits) {
    hits.resize(rays.size());
    // Drops the hits of the previous call but keeps each list's memory.
    for (std::vector<RayHit>& ofRay : hits) ofRay.clear();
    PhysicsWorld::Current().CastRays(rays, maxDistances, filter,
                                     [&](size_t ray, const RayHit& hit) { hits[ray].push_back(hit); });
    for (std::vector<RayHit>& ofRay : hits) {
        if (ofRay.size() > 1) std::ranges::stable_sort(ofRay, {}, &RayHit::distance);
    }
}

void Physics::Step(int count) {
    // A count of zero or less runs nothing.
    for (int step = 0; step < count; ++step) PhysicsWorld::Current().StepByHand();
}

}  // namespace vantrel
