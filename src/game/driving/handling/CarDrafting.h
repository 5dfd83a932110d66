#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class CarAICollisionSensor;
class CarPhysics;

/// Notices that the car is in the slipstream of another. It looks with the rays of the car's computer driver, so a car
/// without one never drafts.
class CarDrafting : public Component {
public:
    float minDraftingSpeedKMH = 80;
    float maxDraftingDistance = 30;  ///< Metres.

    void Describe(Fields& fields) override;

    bool isDrafting() const { return _isDrafting; }
    const Ref<CarPhysics>& draftingFromCar() const { return _draftingFromCar; }
    float draftingDistance() const { return _draftingDistance; }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    void OnMissionStarted();

    Ref<CarPhysics> _car;
    Ref<CarAICollisionSensor> _sensor;
    bool _isDrafting = false;
    Ref<CarPhysics> _draftingFromCar;
    float _draftingDistance = 0;
};

}  // namespace vantrel
