#pragma once

#include <array>

#include "engine/scene/Layers.h"
#include "kit/camera_rig/VirtualCamera.h"

namespace vantrel {

/// Circles what it follows, on one of three rings or in between.
class FreeLookCamera : public VirtualCamera {
public:
    struct Orbit {
        float height = 2, radius = 5;  ///< Metres.
        CameraNoise noise;

        void Describe(Fields& fields);
    };

    std::array<Orbit, 3> orbits;  ///< Top, middle, bottom. The nearest one's noise is used.
    float orbitAngle = 0;         ///< Degrees round from straight behind.
    float elevation = 0.5f;       ///< 0 on the bottom ring, 1 on the top one.
    float headingLag = 0.25f;     ///< Seconds by which "behind" trails the turns of what it follows.
    LayerSet obstacles;           ///< It stays on the near side of these.

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    Vec3 WantedPosition(Vec3 worldUp, float delta) override;
    CameraNoise& ActiveNoise() override;

    std::optional<Quat> _heading;
};

}  // namespace vantrel
