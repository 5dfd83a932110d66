#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace vantrel {

class Camera;
class RenderTarget;
class Shader;

/// Draws the depth of what the camera beside it sees into a texture that every shader can read.
class CameraDepth : public Component {
public:
    float resolutionScale = 1;  ///< Read when it is enabled.
    /// The names under which the texture and the inverse projection are published, unless they are empty.
    std::string shaderTextureKeyword = "_CameraDepthTexture";
    std::string shaderProjectionMatrixInvKeyword;
    bool overrideFarClipPlane = false;
    float farClipPlane = 1000;
    LayerSet cullingMask = LayerSet::Only(0);

    void Describe(Fields& fields) override;

    const std::shared_ptr<RenderTarget>& GetTexture() const { return _texture; }
    const Ref<Camera>& cameraColor() const { return _cameraColor; }
    const Ref<Camera>& cameraDepth() const { return _cameraDepth; }
    static Vec2 GetScreenSize();
    Int2 GetDepthTextureSize() const { return GetScreenSize() * resolutionScale; }

private:
    int Order() const override { return 500; }
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    Ref<Camera> _cameraColor, _cameraDepth;
    std::shared_ptr<RenderTarget> _texture;
    std::shared_ptr<Shader> _shader;
};

}  // namespace vantrel
