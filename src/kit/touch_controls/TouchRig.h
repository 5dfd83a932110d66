#pragma once

#include <set>
#include <string>

#include "kit/touch_controls/VirtualInput.h"

namespace vantrel {

/// The top of a set of on-screen controls. It holds their named switches, and steers by the accelerometer while the
/// switch "Tilt" is on.
class TouchRig : public VirtualControl {
public:
    static constexpr const char* TILT = "Tilt";

    float tiltDeadZone = 1.5f;  ///< Degrees.
    float tiltFullLock = 28;    ///< Degrees.
    float tiltSmoothing = 14;   ///< Rate a second at which the steering follows the sensor.

    void Describe(Fields& fields) override;

    void SetSwitch(const std::string& name, bool isOn);
    bool IsSwitchOn(const std::string& name) const { return _switches.contains(name); }

private:
    void Feed(ControlDemands& demands) override;

    std::set<std::string> _switches;
    float _tilt = 0;
};

}  // namespace vantrel
