#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class TouchRig;

/// Tilting the device steers for as long as this is enabled.
class TouchControlsGyroscope : public Component {
public:
    Ref<TouchRig> inputRig;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Settings of the on-screen controls.
class TouchControlsUtils : public Component {
public:
    Ref<TouchRig> input;
    bool hideWhenTouchScreenIsUnusedInEditor = true;

    void Describe(Fields& fields) override;
};

}  // namespace vantrel
