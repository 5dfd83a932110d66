#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"

namespace vantrel {

/// Draws neighbouring meshes that stand still as one. They remain renderers of their own: one that is switched off
/// disappears, and one that moves or changes its layer or materials leaves the batch.
class StaticBatch : public Renderer {
public:
    /// Batches the opaque mesh renderers at and below `root`, except those with levels of detail.
    static void Combine(Node& root);

    /// Whether it is drawing that member.
    bool Holds(size_t member) const;

    Bounds WorldBounds() const override { return _bounds; }
    void Collect(DrawList& list) override;

private:
    struct Member {
        Ref<MeshRenderer> renderer;
        std::shared_ptr<Mesh> mesh;
        std::vector<std::shared_ptr<Material>> materials;
        Color tint;
        uint32_t transformVersion = 0;
        uint32_t mergedVersion = 0;  ///< Of its mesh; 0 while it is left out.
    };

    void Take(MeshRenderer& renderer);
    uint32_t VersionToMerge(size_t member) const;
    void Merge();

    std::vector<Member> _members;
    std::shared_ptr<Mesh> _merged = std::make_shared<Mesh>();
    Bounds _bounds;
};

}  // namespace vantrel
