#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Applies the graphics options to the `Sun` beside it, and tells every shader its direction and colour.
class GlobalLightShader : public Component {
public:
    bool overrideLightColor = false;
    Color lightColor = Color::WHITE;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnStart() override { Setup(); }
    void OnFrame() override;
    void Setup();
};

}  // namespace vantrel
