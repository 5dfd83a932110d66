#pragma once

#include <array>
#include <vector>

#include "engine/platform/Window.h"
#include "engine/scene/Component.h"
#include "engine/scene/System.h"

namespace vantrel {

enum class DriveAxis {
    Steering,  ///< -1 (left) to 1. The others go from 0 to 1.
    Throttle,
    Brake,
    Handbrake,
};

/// What the keyboard and the controls ask for in one frame.
class ControlDemands {
public:
    /// From something that is either on or off. Steering asked for in this way turns in gradually.
    void Push(DriveAxis axis, float amount) { _pushed.at(static_cast<size_t>(axis)) += amount; }
    /// From something that the player positions, which the axis follows at once.
    void Position(DriveAxis axis, float amount) { _positioned.at(static_cast<size_t>(axis)) += amount; }
    void Hold(Key key) { _keys.push_back(key); }

private:
    friend class VirtualInput;

    std::array<float, 4> _pushed{}, _positioned{};
    std::vector<Key> _keys;
};

/// Feeds the virtual axes and keys for as long as it is enabled.
class VirtualControl : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class VirtualInput;

    /// Once a frame, after the interface has had the fingers.
    virtual void Feed(ControlDemands& demands) = 0;
};

/// The keyboard and the on-screen controls as one. Arrows and WASD steer, accelerate and brake; space is the handbrake.
class VirtualInput : public System {
public:
    /// Full lock a second, for keys and buttons.
    static constexpr float TURN_IN_RATE = 5, RETURN_RATE = 9;

    static float Axis(DriveAxis axis) { return Get<VirtualInput>()._axes.at(static_cast<size_t>(axis)); }

    /// On the keyboard, or by a control that stands for the key.
    static bool IsHeld(Key key);
    static bool WasPressed(Key key);
    static bool WasBackPressed() { return WasPressed(Key::Escape); }

private:
    friend class VirtualControl;

    int Order() const override { return 100; }
    void BeginFrame() override;
    void TurnTowards(float target);

    std::vector<Ref<VirtualControl>> _controls;
    std::array<float, 4> _axes{};
    float _pushedSteering = 0;
    std::vector<Key> _keys, _lastKeys;
};

}  // namespace vantrel
