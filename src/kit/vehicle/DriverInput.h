#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Vehicle;

/// Lets the keyboard and the on-screen controls drive the `Vehicle` of its node. A pedal that works against the way the
/// vehicle rolls is the brake, so holding the brake at a standstill reverses.
class DriverInput : public Component {
private:
    /// Before whatever reads the inputs.
    int Order() const override { return -10; }
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    Ref<Vehicle> _vehicle;
};

}  // namespace vantrel
