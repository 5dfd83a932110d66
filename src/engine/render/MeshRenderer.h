#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/assets/Mesh.h"

namespace vantrel {

class StaticBatch;

/// Draws a mesh at its node. Renderers with the same mesh and materials are drawn together.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;

    /// Replaces the mesh by a copy for this renderer alone, unless it is that already. Without one it makes one.
    Mesh& OwnMesh();

    /// Adds the whole of `source` to `into`, where each of `intoMaterials` has one part. New materials are appended.
    /// Returns the index of the first new vertex.
    static uint32_t Merge(const MeshRenderer& source, const Mat4& matrix, Mesh& into,
                          std::vector<std::shared_ptr<Material>>& intoMaterials);

    Bounds WorldBounds() const override;
    uint32_t StillBoundsVersion() const override;
    void Collect(DrawList& list) override;

    void Describe(Fields& fields) override;

private:
    friend class StaticBatch;

    std::weak_ptr<Mesh> _ownMesh;
    Ref<StaticBatch> _batch;
    size_t _placeInBatch = 0;

    mutable Bounds _worldBounds;
    mutable Bounds _measuredLocalBounds;
    mutable uint32_t _measuredTransform = 0;
    mutable uint32_t _measures = 0;
};

}  // namespace vantrel
