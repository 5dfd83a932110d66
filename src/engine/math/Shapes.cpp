/*
 * Works out the corners, the transformed box and the ray hits of `Bounds`, and the making and ray
 * hit of `Plane`. Both ray tests answer with a distance along the ray, or with nothing on a miss.
 */
#include "engine/math/Shapes.h"

#include "engine/math/Lanes.h"

namespace vantrel {

std::array<Vec3, 8> Bounds::Corners() const {
    std::array<Vec3, 8> corners;
    // The bits of the index pick the sides: corner 5 is 101 in binary, so max x, min y, max z.
    for (int i = 0; i < 8; ++i) corners[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
    return corners;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // An empty box reports centre and size as zero, so going on would turn it into a real box at a
    // point.
    if (IsEmpty()) return *this;
    // Absolute columns add up the furthest reach along each axis: a box of size (2, 1, 4) yawed by
    // 90 becomes (4, 1, 2).
    const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return Around(TransformPoint(matrix, Center()), reach * Size());
}

std::optional<float> Bounds::Intersect(const Ray& ray) const {
    if (IsEmpty()) return std::nullopt;
    // In lanes, as the physics asks this for every shape that a ray comes near. Each axis makes the same sums and
    // choices as it would alone, and one along which the ray does not move leaves them as they are.
    using Bits = int __attribute__((ext_vector_type(4)));
    const auto choose = [](Bits where, Lanes chosen, Lanes other) {
        return __builtin_bit_cast(
            Lanes, (where & __builtin_bit_cast(Bits, chosen)) | (~where & __builtin_bit_cast(Bits, other)));
    };
    const Lanes origin = ToLanes(ray.origin), direction = ToLanes(ray.direction);
    const Lanes low = ToLanes(min), high = ToLanes(max);
    const Bits isStill = direction == 0;
    const Bits isAside = isStill & ((origin < low) | (origin > high));
    // A ray that does not move along an axis and starts outside the box's extent there can never
    // enter.
    if (isAside.x | isAside.y | isAside.z) return std::nullopt;

    constexpr float ENDLESS = std::numeric_limits<float>::infinity();
    const Lanes a = (low - origin) / direction, b = (high - origin) / direction;
    // Still axes divide by zero, giving NaN when the origin lies on a face. The infinities replace
    // that and have no effect on the `max` and `min` below.
    const Lanes entries = choose(isStill, Lanes(-ENDLESS), choose(b < a, b, a));
    const Lanes exits = choose(isStill, Lanes(ENDLESS), choose(a < b, b, a));
    // Starting at 0 gives 0 from inside and rejects boxes behind: an axis spanning -5 to -2 leaves
    // at -2, before 0.
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        enter = std::max(enter, entries[axis]);
        leave = std::min(leave, exits[axis]);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Plane Plane::Through(Vec3 point, Vec3 normal) {
    const Vec3 unit = Normalize(normal);
    // Through (0, 3, 0) facing up the offset is -3, so the origin lies 3 below.
    return {unit, -Dot(unit, point)};
}

std::optional<float> Plane::Intersect(const Ray& ray) const {
    const float approach = Dot(normal, ray.direction);
    if (approach == 0) return std::nullopt;
    const float distance = -SignedDistance(ray.origin) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

}  // namespace vantrel
