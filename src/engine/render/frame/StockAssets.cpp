/*
 * Makes the renderer's own mesh, materials and shader on first request and keeps them, so that
 * later calls hand out the same objects.
 */
#include "engine/render/frame/StockAssets.h"

#include "engine/render/assets/Material.h"
#include "engine/render/assets/Mesh.h"

namespace vantrel {
namespace {

Material& MaterialOf(std::shared_ptr<Material>& kept, std::string_view shader) {
    if (!kept) kept = std::make_shared<Material>(Shader::Named(shader));
    return *kept;
}

}  // namespace

DrawItem StockAssets::Covering(const Material& material) {
    if (!_triangle) {
        _triangle = std::make_shared<Mesh>();
        // The square from -1 to 1 fits inside: its corner (1, 1) lies on the long side and gets
        // the uv (1, 1), so the target shows uvs from 0 to 1.
        _triangle->positions = {{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}};
        _triangle->uvs = {{0, 0}, {0, 2}, {2, 0}};
        _triangle->parts = {{0, 1, 2}};
    }
    // The item holds bare pointers, so this object and `material` must outlive it.
    return {.mesh = _triangle.get(), .material = &material, .receivesShadows = false};
}

const Material& StockAssets::Copying() {
    return MaterialOf(_copying, "engine/Copy");
}

const Material& StockAssets::Sky(bool hasStars) {
    // Each variant has its own material, so setting the keyword on one leaves the other alone.
    Material& sky = MaterialOf(hasStars ? _starrySky : _sky, "engine/Sky");
    sky.SetKeyword("STARRY", hasStars);
    return sky;
}

const Material& StockAssets::SkyReflection() {
    return MaterialOf(_skyReflection, "engine/SkyReflection");
}

const Shader& StockAssets::ShadowCaster() {
    if (!_shadowCaster) _shadowCaster = Shader::Named("engine/ShadowCaster");
    return *_shadowCaster;
}

}  // namespace vantrel
