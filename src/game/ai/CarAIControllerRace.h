#pragma once

#include "game/ai/CarAIController.h"

namespace vantrel {

/// Follows a route and dodges the cars that it sees.
class CarAIControllerRace : public CarAIController {
public:
    bool RightsOverturnedCar() const override { return _started && !_finished && lastWaypointCenterSegment(); }

private:
    void OnEnable() override;
    void UpdateResultTarget() override;

    bool _started = false;
    bool _finished = false;
};

}  // namespace vantrel
