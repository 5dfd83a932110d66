#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Camera;
class Material;
class RenderTarget;

/// On a screen narrower than 16:9 its camera sees more above and below, rather than cutting off the ends of the car.
class FieldOfViewByAspect : public Component {
private:
    void OnCreate() override;
    void OnLateFrame() override;

    Ref<Camera> _camera;
    float _authored = 0;  ///< Degrees.
};

/// Its camera looks up through the floor, which lies at height 0, from the mirror image of the main camera. Shaders get
/// the picture, upside down, as `_FloorReflection`.
class FloorReflection : public Component {
public:
    float resolutionScale = 0.5f;
    std::shared_ptr<Material> blur;

    void Describe(Fields& fields) override;

private:
    /// After whatever moves the main camera.
    int Order() const override { return 100; }
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void Resize(Int2 size);

    Ref<Camera> _camera;
};

}  // namespace vantrel
