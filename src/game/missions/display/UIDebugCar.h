#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Label;
class Slider;

/// The player's inputs and drift angle, for developers.
class UIDebugCar : public Component {
public:
    Ref<Slider> handlerSlider, throttleSlider, brakeSlider;
    Ref<Label> driftDegreesText;

    void Describe(Fields& fields) override;

private:
    void OnLateFrame() override;
};

}  // namespace vantrel
