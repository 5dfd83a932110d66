#pragma once

#include "engine/math/Shapes.h"

namespace vantrel {

/// A transform without scale.
struct Pose {
    Vec3 position;
    Quat rotation;

    Vec3 operator*(Vec3 point) const { return position + rotation * point; }
    Pose operator*(const Pose& inner) const { return {*this * inner.position, rotation * inner.rotation}; }
    Bounds operator*(const Bounds& bounds) const {
        if (bounds.IsEmpty()) return bounds;
        const Mat3 axes = glm::mat3_cast(rotation);
        return Bounds::Around(*this * bounds.Center(),
                              Mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * bounds.Size());
    }
    Pose Inverted() const { return {Inverse(rotation) * -position, Inverse(rotation)}; }
    Vec3 ToLocal(Vec3 point) const { return Inverse(rotation) * (point - position); }
};

}  // namespace vantrel
