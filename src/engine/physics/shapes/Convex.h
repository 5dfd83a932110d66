#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/Lanes.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Pose.h"

namespace vantrel {

/// The first item with the highest score, scoring each only once; null without items.
template <class T, class Score>
const T* Highest(const std::vector<T>& items, Score score) {
    const T* best = nullptr;
    float bestScore = 0;
    for (const T& item : items) {
        if (const float itemScore = score(item); !best || itemScore > bestScore) {
            best = &item;
            bestScore = itemScore;
        }
    }
    return best;
}

/// All points within `radius` of the hull of `vertices`. Whatever collides is made of such pieces.
struct Convex {
    struct Face {
        Vec3 normal;
        std::vector<int> corners;  ///< Clockwise from outside.
    };

    std::vector<Vec3> vertices;
    std::vector<Face> faces;  ///< None for a sphere or a capsule.
    float radius = 0;
    Bounds bounds;

    /// `scale` applies after the pose.
    static Convex Box(const Pose& pose, Vec3 size, Vec3 scale = Vec3(1));
    /// A sphere around one point, or a capsule around two.
    static Convex Rounded(std::vector<Vec3> points, float radius);
    static Convex Hull(std::span<const Vec3> points);
    /// Reuses the memory. With `hasBack` it is solid from both sides.
    void SetTriangle(Vec3 a, Vec3 b, Vec3 c, bool hasBack);

    /// The vertex that lies farthest that way.
    Vec3 Extreme(Vec3 direction) const;
    /// How far the piece reaches along a unit direction.
    float Reach(Vec3 direction) const { return Dot(Extreme(direction), direction) + radius; }
    /// `Reach` along four unit directions at once, given by their x, y and z in lanes.
    Lanes Reaches(Lanes x, Lanes y, Lanes z) const;
    /// The face that looks most nearly that way; null without faces.
    const Face* FaceTowards(Vec3 direction) const;
    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance) const;

private:
    void Measure();
    std::optional<RayHit> RaycastFaces(const Ray& ray, float maxDistance) const;
    std::optional<RayHit> RaycastRounded(const Ray& ray, float maxDistance) const;
};

}  // namespace vantrel
