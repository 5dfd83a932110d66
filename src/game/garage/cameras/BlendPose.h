#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Carries the node from where it stands to that pose, gently at both ends.
Routine BlendPose(Ref<Node> node, Vec3 position, Quat rotation, float seconds);

}  // namespace vantrel
