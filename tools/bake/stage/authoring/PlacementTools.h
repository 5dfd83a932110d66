#pragma once

#include <optional>

#include "engine/math/Shapes.h"
#include "tools/bake/stage/authoring/CenterLine.h"

namespace vantrel {

class RayCaster;
struct AuthoredTerrain;

/// An object of a stage that is being made. Its pose is in its parent's space.
struct AuthoredObject {
    std::string name;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    Bounds bounds;  ///< Of what it draws, in its own space.
    std::vector<AuthoredObject> children;

    Mat4 Matrix() const { return Compose(position, rotation, scale); }
};

/// What objects are dropped onto. Either may be missing.
struct Surfaces {
    const AuthoredTerrain* terrain = nullptr;
    const RayCaster* roads = nullptr;

    /// The height of the first road below `top`.
    std::optional<float> RoadBelow(Vec3 top, float reach) const;
};

/// Replaces an object's children by a straight row of copies.
struct PrefabArray {
    int numPrefabs = 1;
    bool isWorldSpace = true;  ///< Otherwise the spacing turns with the object.
    Vec3 spacing{0, 0, 1};
    Vec3 rotation;  ///< Degrees.
    bool overwriteScaling = false;
    Vec3 scaling{1};  ///< Added to one.

    void Describe(Fields& fields);

    void InstantiatePrefabs(AuthoredObject& object, const AuthoredObject* prefab) const;
};

/// Replaces an object's children by copies along a line of the world.
struct PrefabSpline {
    float spacing = 10;
    float offsetStart = 0;
    float offsetEnd = 0;
    Vec3 prefabRotation;  ///< Degrees, from looking along the line.

    void Describe(Fields& fields);

    void InstantiatePrefabsOnSpline(AuthoredObject& object, const CenterLine* spline,
                                    const AuthoredObject* prefab) const;
};

/// Spaces an object's children evenly along an axis, centred on it.
struct LayoutChildren {
    enum class Axis { X, Y, Z };

    Axis axis = Axis::X;
    float space = 1;
    bool ignoreOtherAxes = false;
    bool useBounds = true;

    void Describe(Fields& fields);

    void Apply(AuthoredObject& object) const;
};

struct BezierSplineRoad {
    /// Drops each control point onto the road or the terrain within reach below it.
    static void SetPointsOnSurface(std::span<Vec3> controlPoints, const Surfaces& surfaces);
};

/// The room that an object claims. Of two that overlap, the one of higher priority stays.
struct StageBuilderOverlapChecker {
    Vec3 center;
    float radius = 1;
    int priority = 0;
    Mat4 transform;  ///< Its object's.

    Vec3 GetWorldCenter() const { return TransformPoint(transform, center); }
    /// Spheres that only touch do not overlap.
    static bool CheckOverlap(const StageBuilderOverlapChecker& first, const StageBuilderOverlapChecker& second);
};

}  // namespace vantrel
