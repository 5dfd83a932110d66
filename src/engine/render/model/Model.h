#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Value.h"
#include "engine/render/assets/Mesh.h"

namespace vantrel {

/// A model as plain data: what a generator makes and a .glb file holds. The file can be used wherever a template is,
/// and each of its meshes as "File.glb#Name".
struct ModelNode {
    std::string name;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};

    /// Stored once however many nodes share it, under its own name or else that of the first of them.
    std::shared_ptr<Mesh> mesh;
    /// One for each part of the mesh. "car/Chrome" stands for materials/car/Chrome.yaml.
    std::vector<std::string> materials;
    /// Off for a mesh that is only there to be named, such as a collider's.
    bool isDrawn = true;

    /// A map of whatever else the node would say in a template file: `layer`, `active`, components. In it a `mesh`
    /// field may name a mesh of the same file as "#Name".
    Value extras;

    std::vector<ModelNode> children;
};

/// The same model always gives the same bytes. Throws `DataError` for a mesh that is not well formed.
std::string WriteGlb(const ModelNode& root);

/// Throws `DataError`, with `name` in its text.
ModelNode ReadGlb(std::string_view bytes, const std::string& name);

}  // namespace vantrel
