#pragma once

#include <memory>
#include <vector>

#include "game/car/model/parts/CarPartPositions.h"

namespace vantrel {

class Mesh;

/// The plain and the flared meshes of a body or a splitter, so that the garage can switch between them at no cost.
class WideKit {
public:
    bool IsBuilt() const { return !_meshes.empty(); }
    bool IsShown() const { return _isShown; }

    /// Flares copies of the targets' meshes around the two arches. A target may be flared for both axles.
    void Flare(const MeshRenderers& targets, const WideKitPosition& arches, const Node& body);
    void Show(bool isWide);
    /// The meshes that are shown stay.
    void ForgetMeshes() { _meshes.clear(); }

private:
    struct MeshWideKit {
        Ref<MeshRenderer> renderer;
        std::shared_ptr<Mesh> orig;
        std::shared_ptr<Mesh> wide;
    };

    Mesh& WideMeshOf(const Ref<MeshRenderer>& renderer);

    std::vector<MeshWideKit> _meshes;
    bool _isShown = false;
};

}  // namespace vantrel
