#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class CarPhysics;
class RigidBody;

/// Puts a car back on its wheels: by itself when it is overturned, stuck or out of the world, and when its driver asks.
class CarResetChecker : public Component {
public:
    bool autoReset = false;  ///< The mission switches it on for as long as it runs.

    void Describe(Fields& fields) override;

    bool IsOverturned() const { return _overturned; }
    /// At rest with no wheel on the ground.
    bool IsStuck() const { return _stuck; }
    bool IsOutOfBounds() const { return _outOfBounds; }

    /// Each is false when it has nowhere to put the car.
    bool TryResetWithCarAIController();
    bool TryResetWithWaypoints();
    bool TryResetWithScapePoints();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;

    void Watch();
    void OnResetPosition(CarPhysics& car);
    void ResetAutomatically();
    void OnInputResetPositionRequest(CarPhysics& car);
    void ResetInPlace();

    Ref<CarPhysics> _car;
    Ref<RigidBody> _rb;
    Vec3 _lastPosition;
    float _lastResetTime = 0;
    int _inputResetRequestInARow = 0;
    float _overturnedElapsed = 0;
    float _stuckElapsed = 0;
    bool _overturned = false;
    bool _stuck = false;
    bool _outOfBounds = false;
};

}  // namespace vantrel
