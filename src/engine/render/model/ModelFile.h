#pragma once

#include <memory>
#include <string>

#include "engine/data/Object.h"
#include "engine/render/model/Gltf.h"

namespace vantrel {

/// A .glb file of the content, read once for its template, its meshes and its pictures. All of these throw `DataError`.
class ModelFile : public Asset {
public:
    static std::shared_ptr<ModelFile> Load(const std::string& path);

    /// Whether the path has the form "File.glb#Part".
    static bool IsPartOfOne(const std::string& path) { return path.find(".glb#") != std::string::npos; }
    static const Mesh& MeshAt(const std::string& path);
    static const std::string& PictureAt(const std::string& path);

    /// What the YAML of the same template would hold.
    Value ToTemplate() const { return ToTemplate(_document.root); }

private:
    static std::pair<const ModelFile&, std::string> Open(const std::string& path);

    Value ToTemplate(const ModelNode& node) const;
    Value MaterialFor(const std::string& name) const;
    void CompleteMeshPaths(Value& value) const;

    Gltf::Document _document;
};

}  // namespace vantrel
