#pragma once

#include "engine/math/Shapes.h"

namespace vantrel {

class Collider;

namespace ColliderExtension {

/// In the space of the collider's own node. A point at its origin for a kind that has no simple bounds.
Bounds GetLocalBounds(const Collider& collider);

}  // namespace ColliderExtension

}  // namespace vantrel
