#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace vantrel {

class CameraPostPro;
class MeshRenderer;

/// The reflections that the sun makes inside the lens of the camera beside it, while its lens flare is on.
class SunFlare : public Component {
public:
    struct Ghost {
        Ref<MeshRenderer> quad;  ///< A child of the camera.
        float place = 0;         ///< 1 on the sun, 0 in the middle of the picture, -1 opposite the sun.

        void Describe(Fields& fields);
    };

    std::vector<Ghost> ghosts;
    LayerSet obstacles;

    void Describe(Fields& fields) override;

private:
    int Order() const override { return 400; }
    void OnLateFrame() override;
    float WantedStrength() const;

    float _strength = 0;
};

}  // namespace vantrel
