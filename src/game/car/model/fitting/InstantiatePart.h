#pragma once

#include "engine/scene/Template.h"

namespace vantrel {

/// Copies a template to the origin of `parent`, unturned and unscaled, and returns the `Part` at its top.
template <class Part>
Ref<Part> InstantiatePart(const std::shared_ptr<Template>& source, Node& parent) {
    Node& node = Instantiate(source, parent);
    node.SetLocalPosition({});
    node.SetLocalRotation({});
    node.SetLocalScale(Vec3(1));
    return node.Get<Part>();
}

}  // namespace vantrel
