/*
 * Builds a text readout of a vehicle's speed, drive settings, inputs and wheel states, and hands
 * it to a label on every frame in which there is a target and the panel is active. A key press
 * flips the panel, and disabling the component hides it.
 */
#include "kit/vehicle/TelemetryDisplay.h"

#include "engine/ui/Label.h"
#include "kit/touch_controls/VirtualInput.h"
#include "kit/vehicle/Vehicle.h"

namespace vantrel {

REGISTER_TYPE(TelemetryDisplay);

void TelemetryDisplay::Describe(Fields& fields) {
    fields("target", target);
    fields("panel", panel, Required);
    fields("readout", readout, Required);
    fields("toggleKey", toggleKey);
}

void TelemetryDisplay::OnDisable() {
    if (panel) panel->SetActive(false);
}

void TelemetryDisplay::OnFrame() {
    if (VirtualInput::WasPressed(toggleKey)) panel->SetActive(!panel->IsActiveSelf());
    if (!target || !panel->IsActive()) return;

    const VehicleInputs& inputs = target->inputs;
    // Speed comes in m/s, so 25 m/s reads as 90.0 km/h.
    std::string text = fmt::format("{:.1f} km/h   {:.0f} N a wheel   friction {:.2f}\n", target->Speed() * 3.6f,
                                   target->settings.driveForce, target->settings.tireFriction);
    text += fmt::format("steer {:+.2f}   gas {:+.2f}   brake {:.2f}   hand {:.2f}", inputs.steering, inputs.throttle,
                        inputs.brake, inputs.handbrake);
    // Same order as `Vehicle::WheelIndex`, since both are indexed by `i`.
    constexpr const char* NAMES[] = {"FL", "FR", "RL", "RR"};
    for (size_t i = 0; i < target->wheels.size(); ++i) {
        // Drop is in metres: 0.12 reads as 120 mm.
        const WheelState& wheel = target->wheels[i]->State();
        text += fmt::format("\n{}   {:05.0f} N   drop {:03.0f} mm   slip {:+05.1f} {:+05.1f} m/s", NAMES[i], wheel.load,
                            wheel.drop * 1000, wheel.forwardSlip, wheel.sideSlip);
    }
    readout->SetText(text);
}

}  // namespace vantrel
