/*
 * Projects the point onto the plane when it lies over the inside, and otherwise takes the closest
 * point of the three edges.
 */
#include "game/common/geometry/Triangle.h"

namespace vantrel {

Vec3 Triangle::GetNearestPoint(Vec3 point) const {
    const Vec3 normal = Cross(t1 - t0, t2 - t0);
    // Strict, so a triangle without area, whose normal is zero, never reaches the division below.
    const auto isInsideOf = [&](Vec3 from, Vec3 to) { return Dot(Cross(to - from, point - from), normal) > 0; };
    if (isInsideOf(t0, t1) && isInsideOf(t1, t2) && isInsideOf(t2, t0)) {
        return point - normal * (Dot(point - t0, normal) / LengthSquared(normal));
    }
    return std::ranges::min(
        {ClosestOnSegment(point, t0, t1), ClosestOnSegment(point, t1, t2), ClosestOnSegment(point, t2, t0)}, {},
        [point](Vec3 candidate) { return LengthSquared(candidate - point); });
}

}  // namespace vantrel
