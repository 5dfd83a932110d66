/*
 * Turns the bytes of a .glb file into meshes, materials, encoded pictures and a tree of nodes. The
 * constructor parses the file twice, into a Value and into the library's model, and the two are
 * indexed alike. Read then goes through materials, meshes, pictures and nodes in that order,
 * because nodes refer to the material names and meshes found before. At checks an index, and Fail
 * throws a DataError that names the file. A reader serves for one Read, which moves its results
 * out.
 */
#include <tiny_gltf.h>

#include "engine/core/Strings.h"
#include "engine/data/Documents.h"
#include "engine/data/Fields.h"
#include "engine/render/model/Gltf.h"

namespace vantrel {
namespace {

// ReadNode calls itself for each level, so this keeps a deep file from exhausting the stack.
constexpr int MAX_DEPTH = 200;
// The 12 bytes of the file's header and the 8 of the first chunk's, whose length stands at byte
// 12.
constexpr size_t JSON_OFFSET = 20;

template <class T>
T ReadBytes(const unsigned char* bytes) {
    T value;
    // The bytes may not be aligned for T, so they are copied and not read through a cast pointer.
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

class GlbReader {
public:
    GlbReader(std::string_view bytes, const std::string& path) : _path(path) { Parse(bytes); }

    Gltf::Document Read() {
        std::vector<std::string> taken;
        for (size_t i = 0; i < _file.materials.size(); ++i) {
            const std::string name = Gltf::UniqueName(_file.materials[i].name, taken);
            // An entry with one key at most counts as a bare name, and goes into the list of names
            // alone.
            const bool isOnlyNamed = _json.At("materials").AsList().at(i).Keys().size() <= 1;
            if (!isOnlyNamed) _document.materials[name] = ReadMaterial(_file.materials[i]);
        }
        // One name was added per material, so this list is indexed like the file's. `taken` starts
        // afresh, and a mesh may share a material's name.
        _materialNames = std::exchange(taken, {});
        for (const tinygltf::Mesh& mesh : _file.meshes) {
            _document.meshes.push_back(ReadMesh(mesh));
            _document.meshes.back()->name = Gltf::UniqueName(mesh.name.empty() ? "Mesh" : mesh.name, taken);
        }
        for (const tinygltf::Image& image : _file.images) {
            _document.pictures.emplace_back(image.image.begin(), image.image.end());
        }

        _isNodeRead.resize(_file.nodes.size());
        ModelNode top{std::filesystem::path(_path).stem().string()};
        // A file that names no default scene has -1 here and gets its first one; without any
        // scenes, At fails.
        for (const int node : At(_file.scenes, std::max(_file.defaultScene, 0)).nodes) {
            top.children.push_back(ReadNode(node, 0));
        }
        // A single root is used as it is. Otherwise a node named after the file holds them all,
        // "Crate" for "models/Crate.glb".
        _document.root = top.children.size() == 1 ? std::move(top.children[0]) : std::move(top);
        return std::move(_document);
    }

private:
    [[noreturn]] void Fail(std::string_view problem) const { throw DataError(fmt::format("{}: {}", _path, problem)); }

    template <class T>
    const T& At(const std::vector<T>& list, int index) const {
        if (index < 0 || static_cast<size_t>(index) >= list.size()) Fail("an index leads nowhere");
        return list[index];
    }

    void Parse(std::string_view bytes) {
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        // The size is tested first, as the lengths at bytes 8 and 12 could not be read from a
        // shorter file.
        if (bytes.size() < JSON_OFFSET || !bytes.starts_with("glTF") || ReadBytes<uint32_t>(data + 8) != bytes.size()) {
            Fail("not a whole .glb file");
        }
        // Read again as our own document, because the library loses the order of a node's extras.
        _json = ParseJson(bytes.substr(JSON_OFFSET, ReadBytes<uint32_t>(data + 12)), _path);
        // Tested on our own document before the library sees the file, so that it is not asked to
        // load a buffer or picture by URI.
        for (const char* table : {"buffers", "images"}) {
            const Value* entries = _json.Find(table);
            if (!entries) continue;
            for (const Value& entry : entries->AsList()) {
                if (entry.Find("uri")) Fail("it refers to other files");
                if (const Value* view = entry.Find("bufferView")) CheckPictureView(view->AsInteger());
            }
        }

        tinygltf::TinyGLTF parser;
        parser.SetImageLoader(
            [](tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* encoded,
               int length, void*) {
                // Keeps the picture as it is in the file, where the library would otherwise decode
                // it.
                image->image.assign(encoded, encoded + length);
                return true;
            },
            nullptr);
        std::string error, warning;
        if (!parser.LoadBinaryFromMemory(&_file, &error, &warning, data, static_cast<unsigned>(bytes.size()))) {
            Fail(Strings::Trim(error));
        }
    }

    /// The library hands a picture's bytes over without checking that they lie within their buffer.
    void CheckPictureView(int64_t index) const {
        const Value& view = At(_json.At("bufferViews").AsList(), static_cast<int>(index));
        const Value& buffer = At(_json.At("buffers").AsList(), static_cast<int>(view.At("buffer").AsInteger()));
        // As doubles, the sum cannot wrap round. An offset of 1000 and a length of 500 reach 1500,
        // too far for a buffer of 1400.
        const double offset = view.Find("byteOffset") ? view.At("byteOffset").AsNumber() : 0;
        const double length = view.At("byteLength").AsNumber();
        if (offset < 0 || length < 0 || offset + length > buffer.At("byteLength").AsNumber())
            Fail("a picture is cut short");
    }

    double ReadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) const {
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadBytes<float>(bytes);
            // A double holds all 32 bits exactly, so indices survive the way through it.
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadBytes<uint32_t>(bytes);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                return ReadBytes<uint16_t>(bytes) / (accessor.normalized ? 65535.0 : 1.0);
            // A normalized 51 becomes 0.2, and 255 becomes 1.
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return *bytes / (accessor.normalized ? 255.0 : 1.0);
            default: Fail("it holds numbers of a kind that is not supported");
        }
    }

    /// `convert` gets each element as four numbers, the missing ones being 1.
    template <class Function>
    auto ReadAccessor(int index, Function convert) const {
        const tinygltf::Accessor& accessor = At(_file.accessors, index);
        const tinygltf::BufferView& view = At(_file.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& buffer = At(_file.buffers, view.buffer).data;
        const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int components = tinygltf::GetNumComponentsInType(accessor.type);
        const int stride = accessor.ByteStride(view);
        if (accessor.sparse.isSparse || stride <= 0 || components < 1 || components > 4)
            Fail("unsupported vertex data");
        // The offsets and the count are held against the buffer's size first, which keeps the sum
        // after them from overflowing. An empty accessor is refused before `count - 1` can wrap.
        // 24 elements of 12 bytes at a stride of 12 need 23 * 12 + 12 = 288 bytes.
        if (std::max({view.byteOffset, accessor.byteOffset, accessor.count}) > buffer.size() || accessor.count == 0 ||
            view.byteOffset + accessor.byteOffset + (accessor.count - 1) * stride + components * componentSize >
                buffer.size()) {
            Fail("its vertex data is cut short");
        }

        std::vector<decltype(convert(glm::dvec4()))> list;
        list.reserve(accessor.count);
        for (size_t i = 0; i < accessor.count; ++i) {
            const unsigned char* element = &buffer[view.byteOffset + accessor.byteOffset + i * stride];
            glm::dvec4 numbers(1);
            for (int c = 0; c < components; ++c) numbers[c] = ReadComponent(element + c * componentSize, accessor);
            list.push_back(convert(numbers));
        }
        return list;
    }

    Mesh ReadVertices(const std::map<std::string, int>& attributes) const {
        const auto read = [&](const char* name, auto& list, auto convert) {
            if (attributes.contains(name)) list = ReadAccessor(attributes.at(name), convert);
        };
        const auto toVector = [](glm::dvec4 numbers) { return Gltf::Mirrored(Vec3(numbers)); };
        const auto toUv = [](glm::dvec4 numbers) { return Gltf::Flipped(Vec2(numbers)); };
        Mesh mesh;
        read("POSITION", mesh.positions, toVector);
        read("NORMAL", mesh.normals, toVector);
        read("TEXCOORD_0", mesh.uvs, toUv);
        read("TEXCOORD_1", mesh.uvs2, toUv);
        // glTF stores vertex colours as linear values. One without alpha becomes opaque, its
        // fourth number being 1.
        read("COLOR_0", mesh.colors, [](glm::dvec4 numbers) { return Color::FromLinear(Vec4(numbers)); });
        // An infinite or NaN position gets through ReadAccessor unnoticed, so it is caught here.
        if (!mesh.IsWellFormed() || !std::ranges::all_of(mesh.positions, IsFinite)) Fail("its vertex data is damaged");
        return mesh;
    }

    Mesh::Indices ReadIndices(const tinygltf::Primitive& primitive, size_t vertexCount) const {
        if (primitive.indices < 0) {
            Mesh::Indices indices(vertexCount);
            // Without indices, the vertices form triangles in the order in which they are stored.
            std::iota(indices.begin(), indices.end(), 0);
            return indices;
        }
        return ReadAccessor(primitive.indices, [&](glm::dvec4 numbers) {
            // Written so that NaN fails too, since ReadAccessor also takes indices stored as
            // floats. It has to come before the cast, which is undefined for numbers out of range.
            if (!(numbers.x >= 0 && numbers.x < static_cast<double>(vertexCount))) Fail("a triangle names no vertex");
            return static_cast<uint32_t>(numbers.x);
        });
    }

    std::shared_ptr<Mesh> ReadMesh(const tinygltf::Mesh& source) const {
        auto mesh = std::make_shared<Mesh>();
        const std::map<std::string, int>* lastAttributes = nullptr;
        uint32_t firstVertex = 0;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES) Fail("it holds something other than triangles");
            // Primitives in a row that use the same accessors share one block of vertices.
            if (!lastAttributes || *lastAttributes != primitive.attributes) {
                firstVertex = mesh->AppendVertices(ReadVertices(primitive.attributes));
                lastAttributes = &primitive.attributes;
            }
            // The current block is the last, so what follows `firstVertex` is its size: with 150
            // vertices and a block that starts at 100, indices must lie below 50.
            const Mesh::Indices indices = ReadIndices(primitive, mesh->positions.size() - firstVertex);
            mesh->AppendTriangles(mesh->parts.size(), indices, firstVertex, true);
        }
        if (mesh->normals.empty()) mesh->ComputeNormals();
        return mesh;
    }

    Value ReadMaterial(const tinygltf::Material& source) const {
        const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
        Value values;
        values.Set("_Tint", WriteValue(Color::FromLinear(ToVector(surface.baseColorFactor, Vec4(1))).ToVector()));
        // Gloss is the opposite of roughness: 0.3 becomes 0.7.
        values.Set("_Gloss", 1 - surface.roughnessFactor);
        values.Set("_Metal", surface.metallicFactor);
        if (surface.baseColorTexture.index >= 0) {
            // The number is that of the picture, not of the texture, and matches its place in
            // `_document.pictures`.
            values.Set("_MainTex",
                       fmt::format("{}#{}", _path, At(_file.textures, surface.baseColorTexture.index).source));
        }
        if (source.alphaMode == "MASK") values.Set("_Cutoff", source.alphaCutoff);

        Value material;
        material.Set("shader", "shaders/Lit.glsl");
        material.Set("values", values);
        if (source.alphaMode == "BLEND") material.Set("blend", "Alpha");
        if (source.doubleSided) material.Set("sides", "Both");
        return material;
    }

    static Vec4 ToVector(const std::vector<double>& numbers, Vec4 vector) {
        // The library leaves an absent property empty, and the default passed in `vector` then
        // stands.
        for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) {
            vector[static_cast<int>(i)] = static_cast<float>(numbers[i]);
        }
        return vector;
    }

    static void ReadTransform(const tinygltf::Node& source, ModelNode& node) {
        const Vec4 turn = ToVector(source.rotation, {0, 0, 0, 1});
        node.position = ToVector(source.translation, {});
        // The file has w last, and the constructor takes it first.
        node.rotation = Quat(turn.w, turn.x, turn.y, turn.z);
        node.scale = ToVector(source.scale, Vec4(1));
        if (source.matrix.size() == 16) {
            Mat4 matrix;
            // The numbers run column by column: number 12 goes to matrix[3][0], the x of the
            // position.
            for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = static_cast<float>(source.matrix[i]);
            node.position = matrix[3];
            // The rotation is built from two of the axes and cannot mirror, so a mirroring matrix
            // gets a negative x scale instead.
            node.rotation = LookRotation(matrix[2], matrix[1]);
            node.scale = {Length(matrix[0]) * (IsMirroring(matrix) ? -1.f : 1.f), Length(matrix[1]), Length(matrix[2])};
        }
        // The scale needs no such change, as mirroring x before and after it cancels out.
        node.position = Gltf::Mirrored(node.position);
        node.rotation = Gltf::Mirrored(node.rotation);
    }

    void ReadExtras(int index, ModelNode& node) const {
        const Value* extras = At(_json.At("nodes").AsList(), index).Find("extras");
        if (!extras || !extras->IsMap()) return;
        for (const std::string& key : extras->Keys()) {
            if (key == Gltf::IS_DRAWN) {
                node.isDrawn = extras->At(key).AsBool();
            } else {
                node.extras.Set(key, extras->At(key));
            }
        }
    }

    ModelNode ReadNode(int index, int depth) {
        const tinygltf::Node& source = At(_file.nodes, index);
        // A node that was read before has two parents or lies in a cycle, which would never end.
        if (_isNodeRead[index] || depth > MAX_DEPTH) Fail("its nodes are not a tree");
        _isNodeRead[index] = true;

        ModelNode node{source.name.empty() ? "Node" : source.name};
        ReadTransform(source, node);
        ReadExtras(index, node);
        if (source.mesh >= 0) {
            node.mesh = At(_document.meshes, source.mesh);
            for (const tinygltf::Primitive& primitive : _file.meshes[source.mesh].primitives) {
                // One entry for each primitive, in the order of the file; an empty name stands for
                // no material.
                node.materials.push_back(primitive.material < 0 ? "" : At(_materialNames, primitive.material));
            }
        }
        for (const int child : source.children) node.children.push_back(ReadNode(child, depth + 1));
        return node;
    }

    const std::string& _path;
    Value _json;
    tinygltf::Model _file;
    Gltf::Document _document;
    std::vector<std::string> _materialNames;
    std::vector<bool> _isNodeRead;
};

}  // namespace

Gltf::Document Gltf::Read(std::string_view bytes, const std::string& path) {
    return GlbReader(bytes, path).Read();
}

ModelNode ReadGlb(std::string_view bytes, const std::string& name) {
    // The materials and pictures are dropped here; callers that want them use Gltf::Read.
    return Gltf::Read(bytes, name).root;
}

}  // namespace vantrel
