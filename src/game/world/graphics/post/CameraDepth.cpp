/*
 * Keeps a second camera that draws depth into a render target, and publishes the target and, if
 * named, the inverse projection as shader globals. `OnEnable` finds or makes that camera and
 * allocates the target, `OnLateFrame` rebuilds its settings from the colour camera, and
 * `OnDisable` detaches and releases the target.
 */
#include "game/world/graphics/post/CameraDepth.h"

#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/assets/Shader.h"
#include "engine/render/assets/Texture.h"

namespace vantrel {

REGISTER_TYPE(CameraDepth);

void CameraDepth::Describe(Fields& fields) {
    fields("resolutionScale", resolutionScale);
    fields("shaderTextureKeyword", shaderTextureKeyword);
    fields("shaderProjectionMatrixInvKeyword", shaderProjectionMatrixInvKeyword);
    fields("overrideFarClipPlane", overrideFarClipPlane);
    fields("farClipPlane", farClipPlane);
    fields("cullingMask", cullingMask);
}

Vec2 CameraDepth::GetScreenSize() {
    return Application::ScreenSize();
}

void CameraDepth::OnEnable() {
    if (!_cameraDepth) {
        constexpr const char* NAME = "Depth camera";
        const Ref<Node> child = GetNode().Find(NAME);
        _cameraDepth = (child ? *child : Node::Create(NAME, GetNode())).GetOrAdd<Camera>();
        // Stays off until the first late frame has given it settings and a target.
        _cameraDepth->SetEnabled(false);
    }
    _cameraColor = Get<Camera>();
    _shader = Shader::Named("Hidden/CameraDepth");
    _texture = std::make_shared<RenderTarget>(RenderTarget::Layout{GetDepthTextureSize(), RenderTarget::Planes::Depth},
                                              "Camera Depth RT");
}

void CameraDepth::OnDisable() {
    if (_cameraDepth) {
        _cameraDepth->SetEnabled(false);
        _cameraDepth->target = nullptr;
    }
    Rendering::Globals().Remove(shaderTextureKeyword);
    _texture = nullptr;
}

void CameraDepth::OnLateFrame() {
    Camera& camera = *_cameraDepth;
    camera.SetEnabled(true);
    // The copy comes first because it would overwrite the changes below. It also renews `depth`,
    // so the -1 does not add up from frame to frame: with the colour camera at 0, this one stays
    // at -1.
    camera.Settings() = _cameraColor->Settings();
    camera.depth -= 1;
    camera.target = _texture;
    camera.layers = cullingMask;
    camera.clearing = Camera::Clearing::Depth;
    camera.drawsShadows = false;
    camera.replacementShader = _shader;
    // Must come before `ProjectionMatrix()` is read, so that the published inverse matches the far
    // plane in use.
    if (overrideFarClipPlane) camera.farClip = farClipPlane;

    if (!shaderTextureKeyword.empty()) Rendering::Globals().Set(shaderTextureKeyword, _texture);
    if (!shaderProjectionMatrixInvKeyword.empty()) {
        Rendering::Globals().Set(shaderProjectionMatrixInvKeyword, glm::inverse(camera.ProjectionMatrix()));
    }
}

}  // namespace vantrel
