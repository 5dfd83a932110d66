#pragma once

#include "game/ai/CarAIController.h"

namespace vantrel {

/// Drives a straight line flat out, fires the nitro somewhere in its first half, and coasts from the finish.
class CarAIControllerDrag : public CarAIController {
public:
    struct DragLine {
        Vec3 fromPosition, toPosition;

        Vec3 GetForward() const { return Normalize(toPosition - fromPosition); }
        /// In the ground plane, at the height of the line.
        Vec3 GetNearestLinePoint(Vec3 position) const;
    };

    DragLine dragLine;

    bool RightsOverturnedCar() const override { return true; }

private:
    void OnEnable() override;
    void UpdateResultTarget() override;

    float DistanceToEnd() const;

    bool _crossedFinishLane = false;
    float _enableNitroOnDistance = 0;  ///< Metres from the end.
};

}  // namespace vantrel
