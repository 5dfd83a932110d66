#pragma once

#include <memory>
#include <vector>

#include "engine/render/assets/ShaderValues.h"
#include "engine/ui/drawing/Painting.h"

namespace vantrel {

class Material;
class Mesh;

/// A canvas's painting in the form that the renderer takes: one part of the mesh for each run.
class CanvasMesh {
public:
    struct Part {
        std::shared_ptr<Material> material;
        ShaderValues values;
    };

    std::shared_ptr<Mesh> mesh;
    std::vector<Part> parts;

    /// Does nothing for the painting that it already holds.
    void Update(const Painting& painting, bool isOnScreen);

private:
    int _version = -1;
};

}  // namespace vantrel
