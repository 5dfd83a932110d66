#pragma once

#include "engine/render/Renderer.h"

namespace vantrel {

/// Draws the canvas of its node in the scene. The canvas adds it.
class WorldCanvasRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Collect(DrawList& list) override;
};

}  // namespace vantrel
