#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/render/Renderer.h"

namespace vantrel {

/// Draws the canvas of its node in the scene. The canvas adds it.
class WorldCanvasRenderer : public Renderer {
public:
    bool showsThrough = false;  ///< Nothing in the scene hides it.

    void Describe(Fields& fields) override;
    Bounds WorldBounds() const override;
    void Collect(DrawList& list) override;

private:
    Material& SeeThrough(const std::shared_ptr<Material>& material);

    OrderedMap<std::string, std::shared_ptr<Material>> _seeThrough;
};

}  // namespace vantrel
