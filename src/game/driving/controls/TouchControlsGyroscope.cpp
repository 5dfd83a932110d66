/*
 * Keeps the tilt switch of the touch rig in step with whether the gyroscope component is enabled,
 * and declares the settings of the on-screen controls.
 */
#include "game/driving/controls/TouchControlsGyroscope.h"

#include "kit/touch_controls/TouchRig.h"

namespace vantrel {

REGISTER_TYPE(TouchControlsGyroscope);
REGISTER_TYPE(TouchControlsUtils);

void TouchControlsGyroscope::Describe(Fields& fields) {
    fields("inputRig", inputRig, Required);
}

void TouchControlsGyroscope::OnEnable() {
    inputRig->SetSwitch(TouchRig::TILT, true);
}

void TouchControlsGyroscope::OnDisable() {
    // Without a rig there is nothing left to switch off, so null is skipped.
    if (inputRig) inputRig->SetSwitch(TouchRig::TILT, false);
}

void TouchControlsUtils::Describe(Fields& fields) {
    fields("input", input);
    fields("hideWhenTouchScreenIsUnusedInEditor", hideWhenTouchScreenIsUnusedInEditor);
}

}  // namespace vantrel
