#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class CarModel;
class CarModelHeadlight;
class CarPhysics;

/// Shows the light that the player's headlights throw on the road.
class CarModelLight : public Component {
public:
    Ref<Node> root;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnCarInitialized(CarPhysics& car);
    void OnBeamsEnabled(CarModelHeadlight& headlight);
    void OnBeamsDisabled(CarModelHeadlight& headlight);
    bool IsOwn(const CarModelHeadlight& headlight) const;

    Ref<CarPhysics> _car;
    Ref<CarModel> _model;
    bool _initialized = false;
};

}  // namespace vantrel
