#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class CarPhysics;

/// Where the road of a time attack starts.
class StartLane : public Component {};

/// The trigger around a course that a car must not leave.
class TrackBoundsSensor : public Component {
public:
    /// For each solid collider of a car.
    static inline Event<CarPhysics&> onCarExitTrackBounds;

private:
    void OnTriggerExit(Collider& other) override;
};

}  // namespace vantrel
