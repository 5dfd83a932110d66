/*
 * Packs a pass's view, light and atmosphere into the uniform block that Gpu uploads before
 * drawing. Spare fourth components carry single numbers, so the order in each vector must match
 * the shader block.
 */
#include "engine/render/gl/FrameUniforms.h"

#include "engine/render/frame/Pass.h"

namespace vantrel {
namespace {

/// The share of the way to the far plane at which things start to fade out altogether.
constexpr float FADE_START = 0.7f;

Vec3 Rgb(Color color) {
    return color.ToVector();
}

/// Shaders take light to be the square of the colour.
Vec3 Light(Color color) {
    return Rgb(color) * Rgb(color);
}

}  // namespace

FrameUniforms FrameUniforms::Of(const Pass& pass, Int2 targetSize) {
    const View& view = pass.view;
    const SceneLight& light = pass.light;
    const Atmosphere& air = light.atmosphere;
    // Zero for an orthographic view, so that the w of `cameraRight` and `cameraUp` adds no spread
    // to its parallel rays.
    const float lensHeight = view.isOrthographic ? 0 : view.halfHeight;

    FrameUniforms frame;
    frame.viewProjection = view.viewProjection;
    frame.camera = {view.position, pass.time};
    frame.cameraRight = {view.rotation * RIGHT, lensHeight * view.aspect};
    frame.cameraUp = {view.rotation * UP, lensHeight};
    frame.cameraForward = {view.rotation * FORWARD, view.isOrthographic};
    frame.screen = {Vec2(targetSize), 1.f / Vec2(targetSize)};

    frame.towardsSun = {light.towardsSun, pass.shadowMap ? pass.shadowMap->texelSize : 0};
    frame.sunlight = {light.sunlight, light.reflectionIntensity};
    frame.ambientAbove = {Light(air.ambientAbove), 0};
    frame.ambientBelow = {Light(air.ambientBelow),
                          pass.shadowMap ? 1.f / static_cast<float>(pass.shadowMap->resolution) : 0};
    frame.zenith = {Rgb(air.zenith), air.stars};
    frame.horizon = {Rgb(air.horizon), 0};
    frame.ground = {Rgb(air.ground), air.studioLamps};
    frame.clouds = {Rgb(air.cloudColor), air.cloudCover};

    const float brightest = std::max({light.sunlight.r, light.sunlight.g, light.sunlight.b});
    // The colour is scaled to a brightest channel of 1, then the root undoes the squaring done by
    // Light: sunlight (4, 1, 0) becomes (1, 0.5, 0). The test keeps a black sun from dividing by
    // zero.
    if (brightest > 0) frame.glare = {glm::sqrt(light.sunlight / brightest), air.sunGlare};

    if (!view.isOrthographic && air.hazeDistance > 0) {
        const float fadeLength = view.farClip * (1 - FADE_START);
        // The second and third numbers are a scale and an offset that turn a distance into a fade
        // from 0 to 1. With a far plane at 1000 they are 1/300 and -700/300, which gives 0 at 700
        // and 1 at 1000.
        frame.haze = {1 / air.hazeDistance, 1 / fadeLength, -view.farClip * FADE_START / fadeLength, 0};
    }
    // The camera's position is applied first, so the matrix takes points measured from the camera,
    // along the world's axes.
    if (pass.shadowMap) frame.toShadowMap = pass.shadowMap->view.viewProjection * Compose(view.position);
    return frame;
}

}  // namespace vantrel
