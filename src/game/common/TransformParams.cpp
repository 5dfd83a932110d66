#include "game/common/TransformParams.h"

#include "engine/scene/Node.h"

namespace vantrel {

void TransformParams::CopyFrom(const Node& node, bool local) {
    position = local ? node.LocalPosition() : node.Position();
    rotation = local ? node.LocalRotation() : node.Rotation();
    scale = local ? node.LocalScale() : node.WorldScale();
}

void TransformParams::PasteTo(Node& node, bool local) const {
    if (!local) return node.SetPose(position, rotation);
    node.SetLocalPosition(position);
    node.SetLocalRotation(rotation);
    node.SetLocalScale(scale);
}

void DestroyChildren(Node& parent) {
    for (const Ref<Node>& child : parent.Children()) {
        // Without its parent it would otherwise wake up, or be drawn somewhere else for a frame.
        child->SetActive(false);
        child->SetParent(nullptr);
        child->Destroy();
    }
}

}  // namespace vantrel
