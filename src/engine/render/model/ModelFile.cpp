/*
 * Makes .glb files usable as templates and gives access to their single meshes and pictures.
 * Importing a file loads it as an asset and turns its node tree into the values a template file
 * would hold, with meshes named by "File.glb#Name" paths. Such a path later comes back through
 * `MeshAt`, which splits it and searches the same loaded document.
 */
#include "engine/render/model/ModelFile.h"

#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Strings.h"
#include "engine/render/assets/Material.h"
#include "engine/scene/Template.h"

namespace vantrel {
namespace {

void SetSource(Value& value, Source source) {
    value.source = source;
    for (Value& item : value.Items()) SetSource(item, source);
}

Value PlaceholderTemplate() {
    Value renderer, node;
    renderer.Set("mesh", "shapes/Box");
    renderer.Set("material", "materials/Placeholder.yaml");
    node.Set("name", "Placeholder");
    node.Set("MeshRenderer", renderer);
    return node;
}

Value ImportModel(const std::string& path) {
    Value node;
    try {
        node = Assets::Require<ModelFile>(path)->ToTemplate();
    } catch (const DataError& error) {
        // A file with bad data is logged and shown as a placeholder box, so whatever uses the
        // template still gets one. Exceptions of other types pass through.
        Log::Error("Cannot load the model {}: {}", path, error.what());
        node = PlaceholderTemplate();
    }
    SetSource(node, Source::InFile(path));
    return node;
}

// Nothing reads the constant; its initializer is there to register the importer during static
// initialization.
[[maybe_unused]] const bool IS_FORMAT_REGISTERED = RegisterTemplateFormat(".glb", ImportModel);

}  // namespace

std::shared_ptr<ModelFile> ModelFile::Load(const std::string& path) {
    auto file = std::make_shared<ModelFile>();
    file->_document = Gltf::Read(ContentFiles::Read(path), path);
    return file;
}

std::pair<const ModelFile&, std::string> ModelFile::Open(const std::string& path) {
    const size_t mark = path.find('#');
    if (mark == std::string::npos) throw DataError("expected a path such as \"File.glb#Name\"");
    return {*Assets::Require<ModelFile>(path.substr(0, mark)), path.substr(mark + 1)};
}

const Mesh& ModelFile::MeshAt(const std::string& path) {
    const auto [file, name] = Open(path);
    for (const std::shared_ptr<Mesh>& mesh : file._document.meshes) {
        if (mesh->name == name) return *mesh;
    }
    throw DataError("the file has no mesh of that name");
}

const std::string& ModelFile::PictureAt(const std::string& path) {
    const auto [file, name] = Open(path);
    // Text that is no number becomes -1, and the cast turns negatives into huge values, so the one
    // check below rejects these too.
    const auto index = static_cast<size_t>(Strings::ParseInteger(name).value_or(-1));
    if (index >= file._document.pictures.size()) throw DataError("the file has no such picture");
    return file._document.pictures[index];
}

Value ModelFile::ToTemplate(const ModelNode& node) const {
    Value entry;
    entry.Set("name", node.name);
    entry.Set("position", WriteValue(node.position));
    entry.Set("rotation", Value::List({node.rotation.x, node.rotation.y, node.rotation.z, node.rotation.w}));
    entry.Set("scale", WriteValue(node.scale));

    Value extras = node.extras.IsMap() ? node.extras : Value::Map();
    // Must run before the renderer is copied out of the extras, or its "#Name" paths would stay
    // incomplete.
    CompleteMeshPaths(extras);
    if (node.mesh && node.isDrawn) {
        Value renderer = extras.Find("MeshRenderer") ? extras.At("MeshRenderer") : Value::Map();
        Value materials = Value::List();
        for (const std::string& name : node.materials) materials.Append(MaterialFor(name));
        renderer.Set("mesh", AssetPath() + '#' + node.mesh->name);
        // Materials given in the extras win over the node's own list, whereas the mesh above
        // always comes from the node.
        if (!renderer.Find("material") && !renderer.Find("materials")) renderer.Set("materials", materials);
        entry.Set("MeshRenderer", renderer);
    }
    for (const std::string& key : extras.Keys()) {
        // Only missing keys are filled in, so extras cannot replace the name, the transform or the
        // merged renderer.
        if (!entry.Find(key)) entry.Set(key, extras.At(key));
    }

    // Children from the extras come first, followed by those of the node.
    Value children = entry.Find("children") ? entry.At("children") : Value::List();
    for (const ModelNode& child : node.children) children.Append(ToTemplate(child));
    entry.Set("children", std::move(children));
    return entry;
}

// A material file of the content wins over one of the same name inside the model. The result is
// either a path or the model's own material value.
Value ModelFile::MaterialFor(const std::string& name) const {
    if (Material::Exists(name)) return fmt::format("materials/{}.yaml", name);
    if (const Value* own = _document.materials.Find(name)) return *own;
    if (name.empty()) return "materials/Matte.yaml";
    Log::Error("{}: there is no material \"{}\"", AssetPath(), name);
    return "materials/Placeholder.yaml";
}

// Works through nested values first. In cars/Van.glb, "#Wheel" becomes "cars/Van.glb#Wheel"; paths
// that do not begin with '#' stay as they are.
void ModelFile::CompleteMeshPaths(Value& value) const {
    for (Value& item : value.Items()) CompleteMeshPaths(item);
    const Value* mesh = value.Find("mesh");
    if (mesh && mesh->IsText() && mesh->AsText().starts_with('#')) value.Set("mesh", AssetPath() + mesh->AsText());
}

}  // namespace vantrel
