#pragma once

#include "engine/math/Shapes.h"
#include "game/missions/kinds/RankedMission.h"

namespace vantrel {

/// A sprint down a drag strip, from a tree of lights. Leaving the strip disqualifies the player.
class MissionDrag : public RankedMission {
public:
    Routine Initialize(std::shared_ptr<MissionConfig> config) override;

private:
    void OnEnable() override;
    float DistanceToFinish(const CarRacer& racer) const override;

    void RollIn(CarPhysics& car);
    Routine LightCountdown();

    Plane _finishLanePlane;
};

}  // namespace vantrel
