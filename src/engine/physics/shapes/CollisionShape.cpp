/*
 * Casts world rays against a shape in the shape's own space. Both `Raycast` overloads run through
 * `RaycastWith`, which moves the ray into that space, cuts it to the bounds, calls the derived
 * shape's cast and carries the hit back. The hit comes back without a collider. `RaycastTriangle`
 * helps shapes that test triangle after triangle, with `nearest` carried from one call to the
 * next.
 */
#include "engine/physics/shapes/CollisionShape.h"

#include "engine/math/Lanes.h"

namespace vantrel {

std::optional<RayHit> CollisionShape::Raycast(const Pose& pose, const Ray& ray, float maxDistance) const {
    return RaycastWith(pose, ray, maxDistance,
                       [&](const Ray& local, float length) { return RaycastLocal(local, length); });
}

std::optional<RayHit> CollisionShape::Raycast(const Pose& pose, const Ray& ray, float maxDistance,
                                              NearbyParts& nearby) const {
    return RaycastWith(pose, ray, maxDistance,
                       [&](const Ray& local, float length) { return RaycastLocalNear(local, length, nearby); });
}

template <class Cast>
std::optional<RayHit> CollisionShape::RaycastWith(const Pose& pose, const Ray& ray, float maxDistance,
                                                  Cast cast) const {
    // As `Pose::ToLocal`, in lanes: every ray that comes near a shape passes through here.
    const Quat undo = Inverse(pose.rotation);
    // A pose has no scale, so distances along the local ray equal those in the world.
    Ray local{FromLanes(Rotate(undo, ToLanes(ray.origin) - ToLanes(pose.position))),
              FromLanes(Rotate(undo, ToLanes(ray.direction)))};

    // Starting close by keeps the precision when the ray comes from far away.
    const Bounds around = _bounds.Grown(0.1f);
    const std::optional<float> skipped = around.Intersect(local);
    if (!skipped || *skipped > maxDistance) return std::nullopt;
    local.origin = local.At(*skipped);

    // Ends the ray where it leaves the box. With 10 to go, 3 skipped and 2.2 from side to side
    // along X, the length is 2.2 and not 7. An axis along which the ray does not move sets no
    // limit, and would divide by zero.
    float length = maxDistance - *skipped;
    for (int axis = 0; axis < 3; ++axis) {
        const float side = local.direction[axis] > 0 ? around.max[axis] : around.min[axis];
        if (local.direction[axis] != 0) length = std::min(length, (side - local.origin[axis]) / local.direction[axis]);
    }

    const std::optional<RayHit> hit = cast(local, length);
    if (!hit) return std::nullopt;
    return RayHit{FromLanes(ToLanes(pose.position) + Rotate(pose.rotation, ToLanes(hit->point))),
                  FromLanes(Rotate(pose.rotation, ToLanes(hit->normal))), *skipped + hit->distance};
}

void CollisionShape::RaycastTriangle(const Ray& ray, float maxDistance, Vec3 a, Vec3 b, Vec3 c,
                                     std::optional<RayHit>& nearest) {
    // Neighbours overlap by this share, so that no ray slips between them.
    constexpr float OVERLAP = 0.0001f;

    const Vec3 toB = b - a, toC = c - a, normal = Cross(toB, toC);
    const float approach = -Dot(normal, ray.direction);
    // The ray runs parallel to the triangle, or the triangle has no area.
    if (approach == 0) return;

    const Vec3 toOrigin = ray.origin - a, across = Cross(toOrigin, ray.direction);
    const float distance = Dot(toOrigin, normal) / approach;
    // The shares of `toB` and `toC` that lead from `a` to the hit. Dividing by the signed
    // `approach` makes them hold for either side of the triangle.
    const float u = Dot(toC, across) / approach, v = -Dot(toB, across) / approach;
    if (u < -OVERLAP || v < -OVERLAP || u + v > 1 + OVERLAP) return;
    if (distance < 0 || distance > (nearest ? nearest->distance : maxDistance)) return;
    // The sign turns the normal towards the ray's origin when the triangle is hit from behind.
    nearest = RayHit{ray.At(distance), normal * (Sign(approach) / Length(normal)), distance};
}

}  // namespace vantrel
