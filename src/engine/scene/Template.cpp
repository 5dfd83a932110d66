/*
 * Loads templates and clones node trees through `NodeBuilder`. The overloads that take a shared
 * pointer check it in `RootOf`, then go on to those that take a node.
 */
#include "engine/scene/Template.h"

#include "engine/scene/NodeBuilder.h"

namespace vantrel {
namespace {

const Node& RootOf(const std::shared_ptr<Template>& original) {
    if (!original) throw std::logic_error("instantiated a template that is not set");
    return original->Root();
}

}  // namespace

std::shared_ptr<Template> Template::Load(const std::string& path) {
    auto loaded = std::make_shared<Template>();
    loaded->_root = NodeBuilder::BuildTemplate(path);
    return loaded;
}

Node& Instantiate(const Node& original, const Ref<Node>& parent) {
    return NodeBuilder::Instantiate(original, parent.Get(), nullptr);
}

Node& Instantiate(const Node& original, Vec3 position, Quat rotation, const Ref<Node>& parent) {
    // The lambda refers to this function's parameters, so it must not be kept beyond the call.
    return NodeBuilder::Instantiate(original, parent.Get(), [&](Node& clone) { clone.SetPose(position, rotation); });
}

Node& Instantiate(const std::shared_ptr<Template>& original, const Ref<Node>& parent) {
    return Instantiate(RootOf(original), parent);
}

Node& Instantiate(const std::shared_ptr<Template>& original, Vec3 position, Quat rotation, const Ref<Node>& parent) {
    return Instantiate(RootOf(original), position, rotation, parent);
}

bool RegisterTemplateFormat(std::string extension, Value (*import)(const std::string& path)) {
    // "glb" and ".glb" both register ".glb". Registering an extension again replaces its importer.
    if (!extension.starts_with('.')) extension.insert(0, ".");
    NodeBuilder::Importers()[extension] = import;
    return true;
}

}  // namespace vantrel
