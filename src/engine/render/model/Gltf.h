#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/render/model/Model.h"

/// What the reader and the writer of .glb files share. glTF is right-handed with its texture origin at the top, so x
/// is mirrored, triangles are turned round and v is flipped, both on the way in and on the way out.
namespace vantrel::Gltf {

/// The key of a node's extras that stands for `ModelNode::isDrawn`.
inline constexpr const char* IS_DRAWN = "isDrawn";

inline Vec3 Mirrored(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}
inline Quat Mirrored(Quat rotation) {
    return {rotation.w, rotation.x, -rotation.y, -rotation.z};
}
inline Vec2 Flipped(Vec2 uv) {
    return {uv.x, 1 - uv.y};
}

/// `wanted`, or that with a number if it is taken. The result is added to `taken`.
std::string UniqueName(const std::string& wanted, std::vector<std::string>& taken);

struct Document {
    ModelNode root;
    std::vector<std::shared_ptr<Mesh>> meshes;
    /// The materials that the file describes and does not only name, as an inline `Material` would be written.
    OrderedMap<std::string, Value> materials;
    /// Still encoded. The materials name them as "File.glb#0".
    std::vector<std::string> pictures;
};

/// Throws `DataError`.
Document Read(std::string_view bytes, const std::string& path);

}  // namespace vantrel::Gltf
