#pragma once

#include "engine/math/Math.h"

namespace vantrel {

class Node;

/// A snapshot of a node's transform, local or in the world.
struct TransformParams {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};

    TransformParams() = default;
    TransformParams(const Node& node, bool local) { CopyFrom(node, local); }

    void CopyFrom(const Node& node, bool local);
    /// In the world the scale is left alone.
    void PasteTo(Node& node, bool local) const;
};

/// They are gone from the parent at once, and destroyed at the end of the frame.
void DestroyChildren(Node& parent);

}  // namespace vantrel
