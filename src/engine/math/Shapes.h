#pragma once

#include <array>
#include <limits>
#include <optional>

#include "engine/math/Math.h"

namespace vantrel {

struct Ray {
    Vec3 origin;
    Vec3 direction = FORWARD;  ///< Of unit length.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A box along the axes. It starts empty, so that it can be grown from nothing.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3() : (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3() : max - min; }
    Vec3 HalfSize() const { return Size() * 0.5f; }
    /// 0, 1 or 2 for x, y or z, the first where two are as long.
    int LongestAxis() const {
        const Vec3 size = Size();
        return size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    }
    std::array<Vec3, 8> Corners() const;

    void Include(Vec3 point) { Include({point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    /// Larger by `margin` on every side.
    Bounds Grown(float margin) const { return IsEmpty() ? *this : Bounds{min - margin, max + margin}; }
    /// The box around this one after the transform.
    Bounds Transformed(const Mat4& matrix) const;

    bool Contains(Vec3 point) const { return Overlaps({point, point}); }
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
    Vec3 ClosestPoint(Vec3 point) const { return glm::min(glm::max(point, min), max); }
    /// The distance along the ray; 0 from inside.
    std::optional<float> Intersect(const Ray& ray) const;
};

struct Plane {
    Vec3 normal = UP;  ///< Of unit length.
    float offset = 0;  ///< The origin's signed distance from the plane.

    static Plane Through(Vec3 point, Vec3 normal);

    float SignedDistance(Vec3 point) const { return Dot(normal, point) + offset; }
    std::optional<float> Intersect(const Ray& ray) const;
};

/// y points up, so `min` is the bottom left corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};

}  // namespace vantrel
