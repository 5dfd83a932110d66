#pragma once

#include "engine/math/Math.h"

namespace vantrel {

struct Pass;

/// The block `Frame` of shaders/lib/Common.glsl, where its members are explained.
struct FrameUniforms {
    Mat4 viewProjection;
    Mat4 toShadowMap;
    Vec4 camera, cameraRight, cameraUp, cameraForward, screen;
    Vec4 towardsSun, sunlight, ambientAbove, ambientBelow;
    Vec4 zenith, horizon, ground, clouds, glare, haze;

    static FrameUniforms Of(const Pass& pass, Int2 targetSize);
};

}  // namespace vantrel
