#pragma once

#include "engine/platform/Window.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Label;
class Vehicle;

/// A developer's readout of a vehicle's inputs and wheels. The key shows and hides it.
class TelemetryDisplay : public Component {
public:
    Ref<Vehicle> target;
    Ref<Node> panel;
    Ref<Label> readout;
    Key toggleKey = Key::T;

    void Describe(Fields& fields) override;

private:
    void OnDisable() override;
    void OnFrame() override;
};

}  // namespace vantrel
