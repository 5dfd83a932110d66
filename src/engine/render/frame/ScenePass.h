#pragma once

#include "engine/render/frame/Pass.h"

namespace vantrel {

class Camera;
class DrawJoiner;
class RendererSet;

/// Culls, sorts and joins what the camera sees, with the shadows that fall on it. `sky` goes between the opaque and the
/// blended items, where it costs only the pixels that are left.
Pass MakeScenePass(const Camera& camera, const View& view, const RendererSet& renderers, std::optional<DrawItem> sky,
                   DrawJoiner& joiner, const Shader& shadowCaster);

}  // namespace vantrel
