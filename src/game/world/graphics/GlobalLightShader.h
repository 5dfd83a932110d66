#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Applies the graphics options to the `Sun` beside it, and tells every shader its direction and colour. Without
/// dynamic shadows the sun throws its shadows only near the camera.
class GlobalLightShader : public Component {
public:
    bool overrideLightColor = false;
    Color lightColor = Color::WHITE;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void Setup();

    /// The sun's own reach and detail of its shadows, which the dynamic shadows keep.
    float _farShadowDistance = 0;
    int _farShadowResolution = 0;
};

}  // namespace vantrel
