#pragma once

#include "engine/scene/Template.h"

namespace vantrel {

/// False for the stand-in that a damaged model file loads as.
template <class Part>
bool IsTemplateOf(const Template& source) {
    return static_cast<bool>(source.Root().Get<Part>());
}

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
