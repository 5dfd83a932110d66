#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Lighting.h"
#include "engine/render/assets/Shader.h"
#include "engine/render/assets/Texture.h"
#include "engine/render/frame/DrawList.h"

namespace vantrel {

/// The light of the scene at one moment.
struct SceneLight {
    Atmosphere atmosphere;
    Vec3 towardsSun = UP;
    Vec3 sunlight;  ///< Linear.
    float reflectionIntensity = 1;
    bool isPerPixel = true;

    static SceneLight Current();
};

/// What the sun's shadow map of one pass holds.
struct ShadowMap {
    View view;
    int resolution = 0;
    float texelSize = 0;  ///< Metres.
    std::vector<DrawItem> casters;
};

/// Drawing into one target, described without the device.
struct Pass {
    std::shared_ptr<RenderTarget> target;  ///< Null for the screen.
    std::optional<Color> clearColor;
    bool clearsDepth = false;
    /// Nothing that the target held before shows afterwards: also a clear of depth alone whose scene draws the sky.
    bool isCovering = false;

    View view;
    SceneLight light;
    float time = 0;
    bool usesDepth = true;
    std::shared_ptr<Shader> replacementShader;
    std::optional<ShadowMap> shadowMap;
    std::vector<DrawItem> items;  ///< In the order of drawing.
    /// Made for this pass alone, for its items to point into.
    std::vector<std::shared_ptr<const Mesh>> meshes;

    static Pass Clearing(std::shared_ptr<RenderTarget> target, std::optional<Color> color);
    /// With the present light and time.
    static Pass Drawing(std::shared_ptr<RenderTarget> target, const View& view);
};

}  // namespace vantrel
