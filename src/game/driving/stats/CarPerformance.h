#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class CarPhysics;

/// Times the player's standing starts. Lifting off the gas or losing speed abandons a run.
class CarPerformance : public Component {
public:
    /// With the seconds that it took.
    static inline Event<CarPhysics&, float> on0To100KMHTime, on0To200KMHTime, on0To300KMHTime;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;

    void OnMissionStarted();

    Ref<CarPhysics> _car;
    bool _initialized = false;
    bool _accelIsValid = false;
    bool _accel100reported = false, _accel200reported = false, _accel300reported = false;
    float _maxSpeedKMH = 0;
    float _accelStartTime = -1;
};

}  // namespace vantrel
