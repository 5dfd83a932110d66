#pragma once

#include "engine/platform/Window.h"
#include "engine/scene/Component.h"
#include "kit/vehicle/camera/ChaseMotion.h"

namespace vantrel {

class Camera;
class RigidBody;
class VehicleViews;

/// Moves its node after a vehicle that has `VehicleViews`, in one of several modes.
class VehicleCameraController : public Component {
public:
    struct Mode {
        float fieldOfView = 55;  ///< Degrees, at rest.
        /// A `VirtualCamera` that is active in this mode, except while looking back, and takes over through a brain.
        Ref<Node> rig;

        void Describe(Fields& fields);
    };

    Ref<Camera> camera;
    std::vector<Mode> modes;
    Key nextModeKey = Key::C;
    ChaseSettings chase;

    /// The lens widens, and the rattle grows, up to `fullSpeed`.
    float fullSpeed = 70;                         ///< M/s.
    float speedWidening = 12, boostWidening = 9;  ///< Degrees.
    CameraNoise rattle;

    Ref<Node> target;
    Ref<Node> lookBackTarget;  ///< What a chase view looks at while looking back.
    bool isLookingBack = false;
    bool isBoosting = false;

    void Describe(Fields& fields) override;

    int CurrentMode() const { return _mode; }
    /// After the last comes the first.
    void NextMode();
    /// Jumps to where it would rest. Ignored while it is disabled.
    void ResetMode();

private:
    int Order() const override { return 100; }
    void OnEnable() override { _followed = nullptr; }
    void OnLateFrame() override;

    void Follow(float delta);
    CameraState Frame(const VehicleView& view, float delta);

    int _mode = 0;
    Ref<Node> _followed;
    // Of the target, looked up again only when it changes, as they are wanted every frame.
    Ref<Node> _lookedUp;
    Ref<RigidBody> _targetBody;
    Ref<VehicleViews> _targetViews;
    ChaseMotion _motion;
    float _pace = 0, _boost = 0;  ///< 0 to 1, eased.
};

}  // namespace vantrel
