#include "kit/touch_controls/TouchRig.h"

#include "engine/input/Input.h"

namespace vantrel {

REGISTER_TYPE(TouchRig);

void TouchRig::Describe(Fields& fields) {
    fields("tiltDeadZone", tiltDeadZone);
    fields("tiltFullLock", tiltFullLock);
    fields("tiltSmoothing", tiltSmoothing);
}

void TouchRig::SetSwitch(const std::string& name, bool isOn) {
    if (isOn) {
        _switches.insert(name);
    } else {
        _switches.erase(name);
    }
}

void TouchRig::Feed(ControlDemands& demands) {
    const std::optional<Vec3> gravity = Input::Acceleration();
    if (!gravity || !IsSwitchOn(TILT)) {
        _tilt = 0;
        return;
    }
    // The slope of the screen's long edge, which is the same however far the player leans the device back.
    const float degrees = std::asin(Clamp(Normalize(*gravity).x, -1, 1)) * RAD_TO_DEG;
    const float target = Sign(degrees) * InverseLerp(tiltDeadZone, tiltFullLock, std::abs(degrees));
    _tilt = Lerp(_tilt, target, FollowShare(tiltSmoothing, Time::UnscaledDelta()));
    demands.Position(DriveAxis::Steering, _tilt);
}

}  // namespace vantrel
