#pragma once

#include <bitset>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/Window.h"
#include "engine/scene/System.h"

namespace vantrel {

/// One touch, from the frame in which it lands to the frame in which it lifts; a quick tap does both in one. The left
/// mouse button is a finger too. Positions are in pixels from the bottom left.
struct Finger {
    int id = 0;  ///< Never given to another touch.
    Vec2 startPosition;
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
    bool wentDown = false;
    bool wentUp = false;
    bool wasCancelled = false;  ///< It went up because the game lost the focus, so it is no tap.
};

/// A piece of typed text, or a key that was pressed or repeated.
struct Keystroke {
    Key key = Key::None;
    std::string text;
};

/// The keys, fingers and sensors as they stood at the start of the frame. Losing the focus releases everything.
class Input : public System {
public:
    /// How far one notch of the mouse wheel spreads two fingers, as a share of the screen's height.
    static constexpr float PINCH_PER_NOTCH = 0.05f;

    Input();

    /// A key that went down and up within one frame is held for that frame.
    static bool IsHeld(Key key);
    static bool WasPressed(Key key);
    static bool WasReleased(Key key);
    static bool WasBackPressed() { return WasPressed(Key::Escape); }
    /// Hides this frame's press from whoever asks later.
    static void Consume(Key key);

    /// This frame's typing, in order.
    static std::span<const Keystroke> Keystrokes() { return Get<Input>()._keystrokes; }

    /// In the order in which they landed.
    static std::span<const Finger> Fingers() { return Get<Input>()._fingers; }
    /// Null once the frame in which it lifted is over.
    static const Finger* FindFinger(int id);

    /// This frame's turn of the mouse wheel, positive away from the user.
    static float WheelNotches() { return Get<Input>()._wheelNotches; }
    /// The same turn as a pinch: the pixels by which two fingers would have moved apart.
    static float WheelPinch();
    /// Where the mouse was when its wheel last turned.
    static Vec2 WheelPosition() { return Get<Input>()._wheelPosition; }

    /// Where gravity pulls, in g along the screen's axes. Empty on a device without the sensor.
    static std::optional<Vec3> Acceleration() { return Get<Input>()._acceleration; }

private:
    using Keys = std::bitset<128>;

    /// A finger that is down, under the number that the device will use again.
    struct Contact {
        int64_t deviceId;
        int fingerId;
    };

    int Order() const override { return -100; }
    void BeginFrame() override;

    void ForgetLastFrame();
    void Apply(const WindowEvent& event);
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void LandFinger(const WindowEvent& event);
    Finger* MoveFinger(const WindowEvent& event);
    void LiftFinger(Finger& finger, bool isCancelled);
    Finger* FingerOf(int64_t deviceId);
    void ReleaseEverything();

    Subscription _subscription;
    std::vector<WindowEvent> _pending;

    Keys _down, _pressed, _released;
    std::vector<Keystroke> _keystrokes;
    std::vector<Finger> _fingers;
    std::vector<Contact> _contacts;
    int _lastFingerId = 0;
    float _wheelNotches = 0;
    Vec2 _wheelPosition;
    std::optional<Vec3> _acceleration;
};

}  // namespace vantrel
