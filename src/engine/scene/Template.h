#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace vantrel {

/// A subtree loaded from a file, to be instantiated. Its own nodes lie in no scene and get no callbacks.
class Template : public Asset {
public:
    static std::shared_ptr<Template> Load(const std::string& path);

    /// For reading the authored values.
    Node& Root() const { return *_root; }

private:
    std::unique_ptr<Node> _root;
};

/// Clones a template or a live subtree under `parent`, or into the active scene, keeping its local transform.
/// References that point inside it are remapped and assets are shared. If the clone is active, its `OnCreate` and
/// `OnEnable` run before this returns.
Node& Instantiate(const Node& original, const Ref<Node>& parent = nullptr);
/// The same, at a pose in the world.
Node& Instantiate(const Node& original, Vec3 position, Quat rotation, const Ref<Node>& parent = nullptr);

/// Throws for an empty pointer.
Node& Instantiate(const std::shared_ptr<Template>& original, const Ref<Node>& parent = nullptr);
Node& Instantiate(const std::shared_ptr<Template>& original, Vec3 position, Quat rotation,
                  const Ref<Node>& parent = nullptr);

/// Lets files of another format, such as models, be used wherever a template is. `import` returns what the YAML of the
/// same template would hold, or throws `DataError`. Call it from a static initialiser.
bool RegisterTemplateFormat(std::string extension, Value (*import)(const std::string& path));

}  // namespace vantrel
