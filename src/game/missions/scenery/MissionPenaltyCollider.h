#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class CarColliderHybrid;
class CarPhysics;

/// Makes the crashable prop on its node cost time, the first time that it is knocked over.
class MissionPenaltyCollider : public Component {
public:
    static inline Event<CarPhysics&, MissionPenaltyCollider&> onPenalty;

private:
    void OnEnable() override;
    void OnCrashed(CarPhysics& car, CarColliderHybrid& prop);

    bool _used = false;
};

}  // namespace vantrel
