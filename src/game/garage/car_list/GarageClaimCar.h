#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Garage;

/// The panel that ends the presentation of a new car. It must lie outside the garage's two canvases.
class GarageClaimCar : public Component {
public:
    Ref<Garage> garage;
    Ref<Node> root;

    void Describe(Fields& fields) override;

    void OnClaimCarButtonPressed();

private:
    void OnEnable() override;
};

}  // namespace vantrel
