#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/frame/DrawList.h"

namespace vantrel {

class Camera;

/// Everything that cameras may draw.
class RendererSet {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    void AddInstances(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material,
                      std::span<const Mat4> matrices, int layer);
    /// Keeps `owner` until the instances are forgotten, and the matrices where they are.
    void AddInstances(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material,
                      std::span<const Mat4> matrices, std::shared_ptr<const void> owner, int layer);
    void ForgetInstances();

    /// Adds what the list's view sees.
    void Collect(DrawList& list) const;
    /// Tells the nodes that want to know when they come into view or leave it.
    void ReportVisibility(const std::vector<Ref<Camera>>& cameras);

private:
    struct Instances {
        std::shared_ptr<const Mesh> mesh;
        std::shared_ptr<Material> material;
        std::shared_ptr<const void> owner;  ///< Of `shared`, when the matrices were not copied.
        std::span<const Mat4> shared;
        size_t first, count;  ///< In `_matrices`, when they were.
        int layer;
    };

    void Watch(Renderer& renderer);

    std::vector<Renderer*> _renderers;
    std::vector<Ref<Renderer>> _watched;
    size_t _nextToReconsider = 0;
    std::vector<Instances> _instances;
    std::vector<Mat4> _matrices;
};

}  // namespace vantrel
