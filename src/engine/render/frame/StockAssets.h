#pragma once

#include <memory>

#include "engine/render/frame/DrawList.h"

namespace vantrel {

class Shader;

/// What the renderer itself draws with, loaded when first needed.
class StockAssets {
public:
    /// One triangle over the whole target. Its positions are in clip space.
    DrawItem Covering(const Material& material);

    const Material& Copying();
    const Material& Sky(bool hasStars);
    const Material& SkyReflection();
    const Shader& ShadowCaster();

private:
    std::shared_ptr<Mesh> _triangle;
    std::shared_ptr<Material> _copying, _sky, _starrySky, _skyReflection;
    std::shared_ptr<Shader> _shadowCaster;
};

}  // namespace vantrel
