#include "engine/math/Shapes.h"

namespace vantrel {

std::array<Vec3, 8> Bounds::Corners() const {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) corners[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
    return corners;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return *this;
    const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return Around(TransformPoint(matrix, Center()), reach * Size());
}

std::optional<float> Bounds::Intersect(const Ray& ray) const {
    if (IsEmpty()) return std::nullopt;
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (ray.direction[axis] == 0) {
            if (ray.origin[axis] < min[axis] || ray.origin[axis] > max[axis]) return std::nullopt;
            continue;
        }
        const float a = (min[axis] - ray.origin[axis]) / ray.direction[axis];
        const float b = (max[axis] - ray.origin[axis]) / ray.direction[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Plane Plane::Through(Vec3 point, Vec3 normal) {
    const Vec3 unit = Normalize(normal);
    return {unit, -Dot(unit, point)};
}

std::optional<float> Plane::Intersect(const Ray& ray) const {
    const float approach = Dot(normal, ray.direction);
    if (approach == 0) return std::nullopt;
    const float distance = -SignedDistance(ray.origin) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

}  // namespace vantrel
