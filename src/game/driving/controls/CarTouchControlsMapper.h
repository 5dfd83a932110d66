#pragma once

#include "engine/platform/Window.h"
#include "engine/scene/Component.h"

namespace vantrel {

class CarPhysics;

/// The keys of the player's car, on the keyboard or on the screen, other than those that drive it.
class CarTouchControlsMapper : public Component {
public:
    Key resetKey = Key::R;
    Key lightsKey = Key::L;
    Key tractionControlKey = Key::I;
    Key absControlKey = Key::O;
    Key nitroKey = Key::Q;
    Key lookBackKey = Key::E;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void OnMissionInitialized();
    void ToggleLights();

    Ref<CarPhysics> _car;
    bool _initialized = false;
    bool _missionStarted = false;
};

}  // namespace vantrel
