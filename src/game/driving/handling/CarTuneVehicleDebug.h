#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Label;
class Slider;

/// A developer's view of the assists on the player's car.
class CarTuneVehicleDebug : public Component {
public:
    Ref<Slider> sliderTC, sliderSteeringAssist, sliderHandlingBias, sliderDrift;
    Ref<Label> textDrift;

    void Describe(Fields& fields) override;

private:
    void OnFrame() override;
};

}  // namespace vantrel
