/*
 * Places copies of objects in rows and along lines, spaces children and drops points onto
 * surfaces. The array and spline tools empty an object's children and refill them through AddCopy,
 * with poses in the object's own space, while LayoutChildren moves the children that are already
 * there. Road heights come from RoadBelow, which casts straight down.
 */
#include "tools/bake/stage/authoring/PlacementTools.h"

#include "engine/core/Log.h"
#include "tools/bake/model/Occlusion.h"
#include "tools/bake/stage/authoring/TerrainTools.h"

namespace vantrel {
namespace {

constexpr float DROP_HEIGHT = 100, DROP_REACH = 1000;

AuthoredObject& AddCopy(AuthoredObject& parent, const AuthoredObject& prefab, int index) {
    AuthoredObject& copy = parent.children.emplace_back(prefab);
    copy.name = fmt::format("{}_{}", prefab.name, index);
    return copy;
}

/// In the parent's space.
Bounds DrawnBounds(const AuthoredObject& object) {
    Bounds bounds = object.bounds;
    // A child's box arrives in this object's space, so it can join the object's own before both
    // are taken to the parent's.
    for (const AuthoredObject& child : object.children) bounds.Include(DrawnBounds(child));
    return bounds.IsEmpty() ? bounds : bounds.Transformed(object.Matrix());
}

}  // namespace

std::optional<float> Surfaces::RoadBelow(Vec3 top, float reach) const {
    const std::optional<RayCaster::Hit> hit = roads ? roads->Cast({top, -UP}, reach) : std::nullopt;
    return hit ? std::optional(top.y - hit->distance) : std::nullopt;
}

void PrefabArray::Describe(Fields& fields) {
    fields("numPrefabs", numPrefabs);
    fields("isWorldSpace", isWorldSpace);
    fields("spacing", spacing);
    fields("rotation", rotation);
    fields("overwriteScaling", overwriteScaling);
    fields("scaling", scaling);
}

void PrefabArray::InstantiatePrefabs(AuthoredObject& object, const AuthoredObject* prefab) const {
    // The prefab must not be one of these children, as it is read after they are gone.
    object.children.clear();
    if (!prefab) return;
    // Copies are placed in the object's space, so a world step has to be taken through the inverse
    // of its pose: at a scale of 2, a step of 1 becomes 0.5.
    const Vec3 step = isWorldSpace ? TransformVector(glm::inverse(object.Matrix()), spacing) : spacing;
    for (int i = 0; i < numPrefabs; ++i) {
        AuthoredObject& copy = AddCopy(object, *prefab, i);
        copy.position = step * static_cast<float>(i);
        copy.rotation = FromEuler(rotation);
        if (overwriteScaling) copy.scale = Vec3(1) + scaling;
    }
}

void PrefabSpline::Describe(Fields& fields) {
    fields("spacing", spacing);
    fields("offsetStart", offsetStart);
    fields("offsetEnd", offsetEnd);
    fields("prefabRotation", prefabRotation);
}

void PrefabSpline::InstantiatePrefabsOnSpline(AuthoredObject& object, const CenterLine* spline,
                                              const AuthoredObject* prefab) const {
    if (!spline || !prefab) return;
    if (!(spacing > 0)) return Log::Error("PrefabSpline: the spacing of '{}' must be above zero", prefab->name);
    // A missing line or prefab, or a bad spacing, has returned by now and left the old children in
    // place. Offsets that leave no length still empty the object.
    object.children.clear();
    const float start = Clamp(offsetStart, 0, spline->Length());
    const float end = Clamp(spline->Length() - offsetEnd, start, spline->Length());
    if (end <= start) return;

    const Mat4 toObject = glm::inverse(object.Matrix());
    // On 100 m with offsets of 10 and 20 and a spacing of 30, the copies stand at 10, 40 and 70.
    for (int i = 0; i <= FloorToInt((end - start) / spacing); ++i) {
        const float distance = start + spacing * static_cast<float>(i);
        const Vec3 tangent = spline->DirectionAt(distance) + UP * spline->GradeAt(distance);
        AuthoredObject& copy = AddCopy(object, *prefab, i);
        copy.position = TransformPoint(toObject, spline->At(distance));
        copy.rotation = Inverse(object.rotation) * LookRotation(tangent) * FromEuler(prefabRotation);
    }
}

void LayoutChildren::Describe(Fields& fields) {
    fields("axis", axis);
    fields("space", space);
    fields("ignoreOtherAxes", ignoreOtherAxes);
    fields("useBounds", useBounds);
}

void LayoutChildren::Apply(AuthoredObject& object) const {
    const int along = static_cast<int>(axis);
    float reached = 0;
    for (AuthoredObject& child : object.children) {
        const float half = useBounds ? DrawnBounds(child).HalfSize()[along] : 0;
        if (!ignoreOtherAxes) child.position = {};
        child.position[along] = reached + half;
        reached += 2 * half + space;
    }
    // Widths of 2 and 4 with a space of 1 put the centres at 1 and 5 and leave `reached` at 8.
    // Without the last space the row is 7 long, so a shift of 3.5 centres it, at -2.5 and 1.5.
    for (AuthoredObject& child : object.children) child.position[along] -= (reached - space) / 2;
}

void BezierSplineRoad::SetPointsOnSurface(std::span<Vec3> controlPoints, const Surfaces& surfaces) {
    for (Vec3& point : controlPoints) {
        const Vec3 top = point + UP * DROP_HEIGHT;
        std::optional<float> height = surfaces.RoadBelow(top, DROP_REACH);
        if (surfaces.terrain) {
            const float ground = surfaces.terrain->HeightAt(GroundPlane(point));
            // Terrain wins when it is at least as high as the road, unless it lies above the start
            // of the drop. For a point at 50 the drop runs from 150 to -850. With neither surface
            // in that range the point keeps its height.
            if (ground <= top.y && ground >= height.value_or(top.y - DROP_REACH)) height = ground;
        }
        point.y = height.value_or(point.y);
    }
}

bool StageBuilderOverlapChecker::CheckOverlap(const StageBuilderOverlapChecker& first,
                                              const StageBuilderOverlapChecker& second) {
    return Distance(first.GetWorldCenter(), second.GetWorldCenter()) < first.radius + second.radius;
}

}  // namespace vantrel
