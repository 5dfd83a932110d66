#pragma once

#include <vector>

#include "engine/physics/shapes/CollisionShape.h"

namespace vantrel {

/// Shapes nearer than this, in metres, get contacts, so that one at rest does not lose them every other step.
inline constexpr float CONTACT_REACH = 0.02f;

/// Where two shapes, a and b, touch or will touch within the step.
struct Contact {
    Vec3 normal;     ///< The way in which a is pushed.
    Vec3 onA, onB;   ///< Where the two points are at the start of the step.
    float gap = 0;   ///< What is left between them when the shapes meet; negative in an overlap.
    float time = 0;  ///< The share of the step that passes before the shapes meet.
    float impulse = 0;
};

struct PosedShape {
    const CollisionShape& shape;
    Pose pose;
};

/// Adds the contacts of `a` as it moves by `motion` against `b`. The whole path counts, so nothing is too thin.
void FindContacts(const PosedShape& a, Vec3 motion, const PosedShape& b, bool isScenery, std::vector<Contact>& found);

/// Whether `a` overlaps `b` anywhere on its way along `motion`.
bool Overlap(const PosedShape& a, Vec3 motion, const PosedShape& b);

/// The space that `bounds` passes through.
inline Bounds Swept(Bounds bounds, Vec3 motion) {
    return {glm::min(bounds.min, bounds.min + motion), glm::max(bounds.max, bounds.max + motion)};
}

}  // namespace vantrel
