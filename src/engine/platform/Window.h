#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace vantrel {

/// Keys by their place on the keyboard.
enum class Key {
    None,
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Enter, Escape, Backspace, Tab, Space, Delete, Home, End,
    Left, Right, Up, Down, LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    // clang-format on
};

/// Something that the user or the system did. Positions are in pixels from the bottom left.
struct WindowEvent {
    enum class Kind {
        KeyDown,
        KeyRepeat,
        KeyUp,
        Text,
        FingerDown,  ///< The left mouse button is a finger too.
        FingerMove,
        FingerUp,
        Wheel,
        Acceleration,
        FocusGained,
        FocusLost,
        EnteredBackground,
        EnteredForeground,
        Resized,
        Quit,
    };

    static constexpr int64_t MOUSE_FINGER = -1;

    Kind kind = Kind::Quit;
    Key key = Key::None;
    int64_t finger = MOUSE_FINGER;
    Vec2 position;
    float notches = 0;  ///< Of the wheel, positive away from the user.
    Vec3 acceleration;  ///< In g, along the screen's axes.
    std::string text;
};

/// Where the game is seen and touched.
class Window {
public:
    virtual ~Window() = default;

    /// In pixels, at least one each way.
    virtual Int2 Size() const = 0;
    /// What has happened since the last call.
    virtual std::vector<WindowEvent> TakeEvents() = 0;

    /// Makes an OpenGL ES 3.0 context current, creating it when first asked. Throws when there is none to be had.
    virtual void UseGraphics() = 0;
    /// Shows what has been drawn to the default framebuffer.
    virtual void Present() = 0;

    /// Whether the screen stays on however long nobody touches it.
    virtual void KeepAwake([[maybe_unused]] bool isKeptAwake) {}
};

}  // namespace vantrel
