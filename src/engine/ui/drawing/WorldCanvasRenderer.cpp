/*
 * Puts a canvas into the scene by adding one draw item for each part of its mesh, all with the
 * node's world matrix.
 */
#include "engine/ui/drawing/WorldCanvasRenderer.h"

#include "engine/render/frame/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/drawing/CanvasMesh.h"

namespace vantrel {

REGISTER_TYPE(WorldCanvasRenderer);

void WorldCanvasRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("showsThrough", showsThrough);
}

// There is one copy for each asset path, made on first use and then kept, so the shared material
// goes on testing depth for whatever else uses it.
Material& WorldCanvasRenderer::SeeThrough(const std::shared_ptr<Material>& material) {
    std::shared_ptr<Material>& copy = _seeThrough[material->AssetPath()];
    if (!copy) {
        copy = material->Copy();
        copy->testsDepth = false;
    }
    return *copy;
}

Bounds WorldCanvasRenderer::WorldBounds() const {
    const Rect rect = Get<Widget>()->LocalRect();
    return Bounds{Vec3(rect.min, 0), Vec3(rect.max, 0)}.Transformed(GetNode().WorldMatrix());
}

void WorldCanvasRenderer::Collect(DrawList& list) {
    Canvas& canvas = *Get<Canvas>();
    if (list.GetPurpose() != DrawList::Purpose::Picture || !canvas.IsShown()) return;

    const CanvasMesh& drawn = canvas.UpdateMesh();
    for (int i = 0; i < std::ssize(drawn.parts); ++i) {
        // The items point into the canvas's mesh and its parts without owning them, so these have
        // to stay in place until the list has been used.
        list.items.push_back(
            {.mesh = drawn.mesh.get(),
             .part = i,
             .material = showsThrough ? &SeeThrough(drawn.parts[i].material) : drawn.parts[i].material.get(),
             .overrides = &drawn.parts[i].values,
             .matrix = GetNode().WorldMatrix(),
             .tint = tint,
             .bounds = WorldBounds()});
    }
}

}  // namespace vantrel
