#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"

namespace vantrel {

/// False for the stand-in that a damaged model file loads as.
template <class Part>
bool IsTemplateOf(const Template& source) {
    return static_cast<bool>(source.Root().Get<Part>());
}

/// Puts a part on the layer of what it is fitted to, but for its glows and contact shadows, which cameras treat apart.
/// A part that kept its file's layers would be drawn while the rest of a car that is being built is hidden.
inline void TakeLayerOf(Node& part, int layer) {
    if (!LayerSet::Of({"Glow", "GroundShadow"}).Contains(part.Layer())) part.SetLayer(layer);
    for (const Ref<Node>& child : part.Children()) TakeLayerOf(*child, layer);
}

/// Copies a template to the origin of `parent`, unturned and unscaled, on its layer, and returns the `Part` at its top.
template <class Part>
Ref<Part> InstantiatePart(const std::shared_ptr<Template>& source, Node& parent) {
    Node& node = Instantiate(source, parent);
    TakeLayerOf(node, parent.Layer());
    node.SetLocalPosition({});
    node.SetLocalRotation({});
    node.SetLocalScale(Vec3(1));
    return node.Get<Part>();
}

}  // namespace vantrel
