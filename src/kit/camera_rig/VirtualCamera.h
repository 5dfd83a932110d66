#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "kit/camera_rig/CameraState.h"

namespace vantrel {

/// A shot that a `CameraBrain` can show; it draws nothing itself. It looks along its node, which a clip may move,
/// unless it has something to follow or to look at.
class VirtualCamera : public Component {
public:
    int priority = 0;
    float fieldOfView = 45;  ///< Degrees from bottom to top.
    float roll = 0;          ///< Degrees.

    Ref<Node> follow;
    Vec3 followOffset;  ///< In the space of `follow`.
    Ref<Node> lookAt;
    Vec3 lookAtOffset;  ///< In the space of `lookAt`.
    /// Seconds by which the position and the aim trail behind.
    float followLag = 0, aimLag = 0;
    CameraNoise noise;

    void Describe(Fields& fields) override;

    /// The enabled one with the highest priority; of equals, the one that was enabled last.
    static Ref<VirtualCamera> Live();

    /// Moves on by `delta` seconds. A brain does this once a frame for the shots that it shows.
    const CameraState& Advance(float delta, Vec3 worldUp);
    /// As of the last `Advance`, or the plain pose and lens before the first.
    CameraState State() const;

protected:
    virtual Vec3 WantedPosition(Vec3 worldUp, float delta);
    virtual CameraNoise& ActiveNoise() { return noise; }

    void OnEnable() override;

private:
    void OnDisable() override;

    std::optional<CameraState> _steady;  ///< Without the noise.
    CameraState _state;
};

}  // namespace vantrel
