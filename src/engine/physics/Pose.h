#pragma once

#include "engine/math/Lanes.h"
#include "engine/math/Shapes.h"

namespace vantrel {

/// A transform without scale.
struct Pose {
    Vec3 position;
    Quat rotation;

    /// In lanes, to the same bits as `position + rotation * point`.
    Vec3 operator*(Vec3 point) const { return FromLanes(ToLanes(position) + Rotate(rotation, ToLanes(point))); }
    Pose operator*(const Pose& inner) const { return {*this * inner.position, rotation * inner.rotation}; }
    /// The box around the turned box. The physics asks for it all the time, so it is worked out in lanes, to the same
    /// bits as `Bounds::Around(*this * bounds.Center(), |axes| * bounds.Size())`.
    Bounds operator*(const Bounds& bounds) const {
        if (bounds.IsEmpty()) return bounds;
        LanesMatrix reach(glm::mat3_cast(rotation));
        for (Lanes& axis : reach.columns) axis = __builtin_elementwise_abs(axis);
        const Lanes min = ToLanes(bounds.min), max = ToLanes(bounds.max);
        const Lanes center = ToLanes(position) + Rotate(rotation, (min + max) * 0.5f);
        const Lanes half = reach * (max - min) * 0.5f;
        return {FromLanes(center - half), FromLanes(center + half)};
    }
    Pose Inverted() const { return {Inverse(rotation) * -position, Inverse(rotation)}; }
    /// In lanes, to the same bits as `Inverse(rotation) * (point - position)`.
    Vec3 ToLocal(Vec3 point) const { return FromLanes(Rotate(Inverse(rotation), ToLanes(point) - ToLanes(position))); }
};

}  // namespace vantrel
