/*
 * Turns a ModelNode tree into the bytes of a binary glTF file. The walk over the nodes comes first
 * and fills shared tables of nodes, meshes, accessors and views plus one block of binary data; the
 * JSON is put together from them afterwards. Entries refer to each other by their index in these
 * tables, so a table only ever grows at its end. Mesh data is stored once per Mesh object, and
 * positions, normals, rotations and triangle order are converted on the way out.
 */
#include "engine/data/Documents.h"
#include "engine/render/model/Gltf.h"

namespace vantrel {
namespace {

constexpr int UNSIGNED_SHORT = 5123, UNSIGNED_INT = 5125, FLOAT = 5126;
constexpr int VERTEX_DATA = 34962, INDEX_DATA = 34963;

Value ToList(Vec3 vector) {
    return Value::List({vector.x, vector.y, vector.z});
}

template <class T, class Function>
auto Converted(const std::vector<T>& list, Function convert) {
    // The call inside decltype is never run, so an empty list is fine here.
    std::vector<decltype(convert(list[0]))> converted;
    converted.reserve(list.size());
    for (const T& item : list) converted.push_back(convert(item));
    return converted;
}

// Writes the low 32 bits with the lowest byte first, as the format demands on every machine: 300
// becomes 2C 01 00 00.
void AppendWord(std::string& bytes, size_t number) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift & 0xFF);
}

// Rounds the length up to a multiple of four: 5 bytes become 8, while 8 stay 8.
void PadToWord(std::string& bytes, char padding) {
    bytes.resize((bytes.size() + 3) / 4 * 4, padding);
}

int LastIndex(const Value& list) {
    return static_cast<int>(list.Items().size()) - 1;
}

class GlbWriter {
public:
    std::string Write(const ModelNode& root) {
        Value scene;
        // This has to come before the document is built, because it fills the tables that are
        // copied below.
        scene.Set("nodes", Value::List({AddNode(root)}));

        Value document;
        document.Set("asset", Value::Map()).Set("version", "2.0");
        document.Set("scene", 0);
        document.Set("scenes", Value::List({scene}));
        document.Set("nodes", _nodes);
        // Without a mesh these tables stay null and are left out, as glTF does not allow empty
        // arrays.
        if (!_meshes.IsNull()) AddMeshTables(document);

        std::string json = ToJson(document);
        // The padding comes before the length is written, since a chunk's length includes it.
        // Spaces keep the JSON valid.
        PadToWord(json, ' ');
        std::string chunks;
        AppendWord(chunks, json.size());
        chunks += "JSON" + json;
        if (!_data.empty()) {
            AppendWord(chunks, _data.size());
            // The explicit length keeps the zero byte of the chunk type, which would otherwise end
            // the text after three characters.
            chunks += std::string("BIN\0", 4) + _data;
        }

        std::string file = "glTF";
        AppendWord(file, 2);
        // The total counts the header too: three words of four bytes for the magic, the version
        // and this length.
        AppendWord(file, chunks.size() + 12);
        return file + chunks;
    }

private:
    struct WrittenMesh {
        // Compared by address only, so two equal meshes in separate objects are stored twice. The
        // model keeps it alive during the write.
        const Mesh* mesh;
        std::vector<std::string> materials;
        Value attributes;
        std::vector<int> indexAccessors;  ///< -1 for an empty part, which the format cannot hold.
    };

    void AddMeshTables(Value& document) const {
        Value materials, buffer;
        for (const std::string& name : _materialNames) materials.Append(Value::Map()).Set("name", name);
        buffer.Set("byteLength", static_cast<int64_t>(_data.size()));

        document.Set("meshes", _meshes);
        if (!materials.IsNull()) document.Set("materials", materials);
        document.Set("accessors", _accessors);
        document.Set("bufferViews", _views);
        document.Set("buffers", Value::List({buffer}));
    }

    int AddNode(const ModelNode& node) {
        Value entry;
        entry.Set("name", node.name);
        // Transform fields at their defaults are left out, and glTF reads a missing one as no
        // move, no turn or a scale of 1.
        if (node.position != Vec3()) entry.Set("translation", ToList(Gltf::Mirrored(node.position)));
        if (node.rotation != Quat()) {
            const Quat rotation = Gltf::Mirrored(node.rotation);
            entry.Set("rotation", Value::List({rotation.x, rotation.y, rotation.z, rotation.w}));
        }
        if (node.scale != Vec3(1)) entry.Set("scale", ToList(node.scale));
        // A mesh without triangles would give an entry with no primitives, which glTF forbids.
        if (node.mesh && node.mesh->TriangleCount() > 0) entry.Set("mesh", AddMesh(node));

        Value extras = node.extras;
        if (!node.isDrawn) extras.Set(Gltf::IS_DRAWN, false);
        if (!extras.IsNull()) entry.Set("extras", extras);

        Value children;
        for (const ModelNode& child : node.children) children.Append(AddNode(child));
        if (!children.IsNull()) entry.Set("children", children);
        // Appended after its children, whose indices must be known by then. A root with two leaves
        // gets index 2 and the leaves 0 and 1.
        _nodes.Append(entry);
        return LastIndex(_nodes);
    }

    /// Materials belong to the mesh in this format, so another set of them takes another entry over the same data.
    int AddMesh(const ModelNode& node) {
        // `_written` and `_meshes` grow together, so a position in one is also the index in the
        // other.
        for (size_t i = 0; i < _written.size(); ++i) {
            if (_written[i].mesh == node.mesh.get() && _written[i].materials == node.materials)
                return static_cast<int>(i);
        }
        const auto sameData = std::ranges::find(_written, node.mesh.get(), &WrittenMesh::mesh);
        // A copy, so that new materials do not change the earlier entry. The accessors are shared
        // and no vertex is written again.
        WrittenMesh written = sameData != _written.end() ? *sameData : AddMeshData(*node.mesh, node.name);
        written.materials = node.materials;

        Value primitives;
        for (size_t part = 0; part < written.indexAccessors.size(); ++part) {
            // An empty part is skipped but still counted, so the others keep their materials: with
            // part 1 of three empty, the primitives use materials 0 and 2.
            if (written.indexAccessors[part] < 0) continue;
            Value primitive;
            primitive.Set("attributes", written.attributes);
            primitive.Set("indices", written.indexAccessors[part]);
            if (part < node.materials.size()) primitive.Set("material", MaterialIndex(node.materials[part]));
            primitives.Append(primitive);
        }

        Value entry;
        // Names must differ because a mesh is looked up by "File.glb#Name" and the first match
        // wins. A second entry for "Door" becomes "Door 2".
        entry.Set("name", Gltf::UniqueName(node.mesh->name.empty() ? node.name : node.mesh->name, _meshNames));
        entry.Set("primitives", primitives);
        _meshes.Append(entry);
        _written.push_back(std::move(written));
        return LastIndex(_meshes);
    }

    WrittenMesh AddMeshData(const Mesh& mesh, const std::string& nodeName) {
        // Checked before anything of the mesh is stored. Positions must be finite because their
        // bounds go into the JSON, which has no notation for NaN or infinity.
        if (!mesh.IsWellFormed() || !std::ranges::all_of(mesh.positions, IsFinite)) {
            throw DataError(fmt::format("the mesh of the node \"{}\" is not well formed", nodeName));
        }
        WrittenMesh written{&mesh, {}, AddAttributes(mesh), {}};
        // Each part is taken by value, so the swap leaves the caller's mesh as it was.
        for (Mesh::Indices part : mesh.parts) {
            // Mirroring turns triangles inside out, and swapping two corners turns them back: 0,
            // 1, 2 becomes 0, 2, 1.
            for (size_t i = 0; i < part.size(); i += 3) std::swap(part[i + 1], part[i + 2]);
            written.indexAccessors.push_back(part.empty() ? -1 : AddIndices(part, mesh.positions.size()));
        }
        return written;
    }

    int AddIndices(const Mesh::Indices& indices, size_t vertexCount) {
        // glTF forbids the highest value of an index type, here 65535. Below this limit the
        // highest index is 65533, so narrowing loses nothing.
        if (vertexCount >= 0xFFFF) return AddAccessor(indices, "SCALAR", UNSIGNED_INT, INDEX_DATA);
        const auto narrow = Converted(indices, [](uint32_t index) { return static_cast<uint16_t>(index); });
        return AddAccessor(narrow, "SCALAR", UNSIGNED_SHORT, INDEX_DATA);
    }

    Value AddAttributes(const Mesh& mesh) {
        const auto mirrored = [](Vec3 vector) { return Gltf::Mirrored(vector); };
        Value attributes;

        const std::vector<Vec3> positions = Converted(mesh.positions, mirrored);
        // Measured after mirroring, since a changed sign would swap the minimum and maximum of an
        // axis. glTF requires both for positions.
        Bounds bounds;
        for (const Vec3& position : positions) bounds.Include(position);
        attributes.Set("POSITION", AddAccessor(positions, "VEC3"));
        // The last accessor is still the one for positions, so this must come before another is
        // added.
        _accessors.Items().back().Set("min", ToList(bounds.min));
        _accessors.Items().back().Set("max", ToList(bounds.max));

        if (!mesh.normals.empty()) attributes.Set("NORMAL", AddAccessor(Converted(mesh.normals, mirrored), "VEC3"));
        if (!mesh.uvs.empty()) attributes.Set("TEXCOORD_0", AddAccessor(Converted(mesh.uvs, Gltf::Flipped), "VEC2"));
        if (!mesh.uvs2.empty()) attributes.Set("TEXCOORD_1", AddAccessor(Converted(mesh.uvs2, Gltf::Flipped), "VEC2"));
        if (!mesh.colors.empty()) {
            const auto packed = Converted(mesh.colors, [](Color color) {
                // Clamping first keeps the result within 16 bits. A linear 0.5 gives 32767.5 and
                // is stored as 32768.
                return glm::u16vec4(glm::round(glm::clamp(color.ToLinear(), 0.f, 1.f) * 65535.f));
            });
            attributes.Set("COLOR_0", AddAccessor(packed, "VEC4", UNSIGNED_SHORT));
            // Makes readers divide by 65535 again instead of taking the integers as they are.
            _accessors.Items().back().Set("normalized", true);
        }
        return attributes;
    }

    // Copies the list's raw memory into a view of its own and returns the accessor's index. T must
    // be tightly packed and match the shape and component type, as nothing here checks it.
    template <class T>
    int AddAccessor(const std::vector<T>& list, const char* shape, int componentType = FLOAT, int use = VERTEX_DATA) {
        const size_t length = list.size() * sizeof(T);
        Value view;
        view.Set("buffer", 0);
        // Taken before the data is appended, so it is where this list begins.
        view.Set("byteOffset", static_cast<int64_t>(_data.size()));
        view.Set("byteLength", static_cast<int64_t>(length));
        view.Set("target", use);
        _views.Append(view);
        _data.append(reinterpret_cast<const char*>(list.data()), length);
        // Keeps the next offset aligned. Three 16-bit indices have a byteLength of 6, but the data
        // grows by 8.
        PadToWord(_data, '\0');

        Value accessor;
        accessor.Set("bufferView", LastIndex(_views));
        accessor.Set("componentType", componentType);
        accessor.Set("count", static_cast<int64_t>(list.size()));
        accessor.Set("type", shape);
        _accessors.Append(accessor);
        return LastIndex(_accessors);
    }

    int MaterialIndex(const std::string& name) {
        const auto index = static_cast<size_t>(std::ranges::find(_materialNames, name) - _materialNames.begin());
        // For a new name the search ends at the size of the list, which is the very index the name
        // then gets.
        if (index == _materialNames.size()) _materialNames.push_back(name);
        return static_cast<int>(index);
    }

    Value _nodes, _meshes, _accessors, _views;
    std::vector<WrittenMesh> _written;
    std::vector<std::string> _meshNames, _materialNames;
    std::string _data;
};

}  // namespace

std::string Gltf::UniqueName(const std::string& wanted, std::vector<std::string>& taken) {
    std::string name = wanted;
    // Counts up from 2 until a name is free: with "Wheel" and "Wheel 2" taken, the result is
    // "Wheel 3". The result is added to `taken` as well.
    for (int number = 2; std::ranges::find(taken, name) != taken.end(); ++number) {
        name = fmt::format("{} {}", wanted, number);
    }
    return taken.emplace_back(std::move(name));
}

std::string WriteGlb(const ModelNode& root) {
    // Each call needs a new writer, because its tables are never cleared.
    return GlbWriter().Write(root);
}

}  // namespace vantrel
