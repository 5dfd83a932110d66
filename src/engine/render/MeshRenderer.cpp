/*
 * Hands its mesh to the `DrawList`, unless a `StaticBatch` already draws it. World bounds are
 * cached against the node's transform version and the mesh's local bounds, and
 * `StillBoundsVersion` tells whether that cache still holds without renewing it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/StaticBatch.h"
#include "engine/render/frame/DrawList.h"

namespace vantrel {

REGISTER_TYPE(MeshRenderer);

Mesh& MeshRenderer::OwnMesh() {
    // The null check is needed: without a mesh, an expired `_ownMesh` would compare equal and null
    // would be dereferenced. The pointer is weak so that it does not keep a copy alive that `mesh`
    // has let go.
    if (!mesh || mesh != _ownMesh.lock())
        _ownMesh = mesh = mesh ? std::make_shared<Mesh>(*mesh) : std::make_shared<Mesh>();
    return *mesh;
}

// Part i of `into` belongs to `intoMaterials[i]`. If that holds A and B, a source with B and C
// adds its triangles to part 1 and to a new part 2. Parts without a material slot add no
// triangles, though their vertices are still copied. `source.mesh` must not be null.
uint32_t MeshRenderer::Merge(const MeshRenderer& source, const Mat4& matrix, Mesh& into,
                             std::vector<std::shared_ptr<Material>>& intoMaterials) {
    const uint32_t first = into.AppendVertices(*source.mesh, matrix);
    for (size_t part = 0; part < std::min(source.materials.size(), source.mesh->parts.size()); ++part) {
        const std::shared_ptr<Material>& material = source.materials[part];
        const auto index = static_cast<size_t>(std::ranges::find(intoMaterials, material) - intoMaterials.begin());
        if (index == intoMaterials.size()) intoMaterials.push_back(material);
        into.AppendTriangles(index, source.mesh->parts[part], first, IsMirroring(matrix));
    }
    return first;
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return {};
    const Bounds& local = mesh->LocalBounds();
    const uint32_t transform = GetNode().TransformVersion();
    // The local bounds are compared too, because replacing or editing the mesh leaves the
    // transform version as it is.
    if (transform != _measuredTransform || local.min != _measuredLocalBounds.min ||
        local.max != _measuredLocalBounds.max) {
        _worldBounds = local.IsEmpty() ? local : local.Transformed(GetNode().WorldMatrix());
        _measuredLocalBounds = local;
        _measuredTransform = transform;
        // Skips 0 on overflow, as `StillBoundsVersion` uses it for "not known".
        if (++_measures == 0) _measures = 1;
    }
    return _worldBounds;
}

// After a 0 the caller has to ask `WorldBounds`, which measures again and moves the number on.
uint32_t MeshRenderer::StillBoundsVersion() const {
    if (!mesh || !GetNode().IsTransformStill(_measuredTransform)) return 0;
    const Bounds& local = mesh->LocalBounds();
    return local.min == _measuredLocalBounds.min && local.max == _measuredLocalBounds.max ? _measures : 0;
}

void MeshRenderer::Collect(DrawList& list) {
    // A command names this very renderer, so it is drawn by itself even while the batch holds it.
    const bool isBatched = _batch && list.GetPurpose() != DrawList::Purpose::Command && _batch->Holds(_placeInBatch);
    if (mesh && !isBatched) list.Add(*this, *mesh, GetNode().WorldMatrix(), WorldBounds());
}

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", mesh);
}

}  // namespace vantrel
