/*
 * Opens the game's window through SDL, creates its OpenGL ES context on first request and turns
 * SDL's events into the engine's. `TakeEvents` drains SDL's queue through `Translate`, which
 * appends to `_events`, and then hands that list over. On the way, positions become pixels counted
 * from the bottom left, and the left mouse button becomes a finger. `Video` has to start SDL
 * before the window exists and stop it after the window is gone, which the order of the members
 * ensures. Under the address sanitizer, extra code keeps the graphics driver's own memory out of
 * the leak report.
 */
#include <cstdlib>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/platform/Desktop.h"

#if __has_feature(address_sanitizer)
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace vantrel {
namespace {

/// The graphics driver keeps a few bytes from its start, which look leaked once it has been unloaded.
#if __has_feature(address_sanitizer)
using DriverStart = __lsan::ScopedDisabler;

/// Its worker threads allocate too, out of the disabler's reach, so under the leak checker every library that is
/// loaded once the context exists stays loaded until the process ends, and what it holds stays reachable.
void KeepDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            // RTLD_NOLOAD finds only what is loaded already, and RTLD_NODELETE then pins it. The
            // main program is listed with an empty name and is skipped.
            if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#else
// Empty counterparts let the callers do without conditional code.
struct DriverStart {};
void KeepDriverLoaded() {}
#endif

using Kind = WindowEvent::Kind;

Key KeyOf(SDL_Scancode code) {
    // Letters, digits and the five keys after them are in the same order in both lists.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_SPACE) {
        // SDL numbers A as 4 and the digit 1 as 30, so the digit 1 lands 26 places after `Key::A`,
        // on `Key::Digit1`. Reordering this stretch of `Key` would break the mapping without an
        // error.
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDL_SCANCODE_A);
    }
    switch (code) {
        // The back button of a phone acts as Escape, and the keypad's Enter as the main one.
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        case SDL_SCANCODE_RCTRL: return Key::RightControl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        default: return Key::None;
    }
}

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Keeps SDL running for as long as it exists.
class Video {
public:
    // The hints come before SDL_Init, which reads several of them while it picks and starts the
    // video driver.
    explicit Video(bool isOffscreen) {
        // The override priority also beats a driver named in the environment.
        if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // With a display, SDL turns an interrupt or termination signal into a quit event.
        // Offscreen, the signals keep their usual effect.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
        // Without these two, SDL would also report a touch as a mouse event or a click as a touch,
        // and one press would arrive twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The click that brings the window to the front also reaches the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // SDL blocks the screen saver by default. Here it stays allowed until `KeepAwake` says
        // otherwise.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        // Mesa's drivers then take the GL calls on a thread of their own, so that a software rasteriser sets one draw's
        // triangles up while the game prepares the next. A value that the user set stays.
        setenv("mesa_glthread", "true", 0);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");

        // With no display SDL falls back to a driver that shows nothing, and the game would seem to hang.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // A hint that is set means that this driver was asked for, by the option or by the
        // environment, and then it is accepted.
        if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            // A destructor does not run for an object whose constructor throws, so SDL is stopped
            // by hand.
            SDL_Quit();
            throw std::runtime_error("cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY leads to one");
        }
    }
    ~Video() { SDL_Quit(); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

class SdlWindow : public Window {
public:
    explicit SdlWindow(const Desktop::WindowOptions& options) : _video(options.isOffscreen) {
        // SDL uses these attributes when it creates the window and the context, so they have to be
        // set before either exists.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

        const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                             (options.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        _window.reset(SDL_CreateWindow("Vantrel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                                       options.size.y, flags));
        if (!_window) Fail("cannot open a window on the display");
        MeasureSize();
        if (!options.isOffscreen) OpenAccelerometer();
    }

    Int2 Size() const override { return _size; }

    std::vector<WindowEvent> TakeEvents() override {
        for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
        // The exchange leaves `_events` empty, so no event is handed out twice.
        return std::exchange(_events, {});
    }

    void UseGraphics() override {
        // Later calls return here, and the context made by the first one is kept.
        if (_context) return;
        [[maybe_unused]] const DriverStart start;
        _context.reset(SDL_GL_CreateContext(_window.get()));
        if (!_context) Fail("the display offers no OpenGL ES 3.0");
        // The driver's libraries are loaded by now, so the walk finds them.
        KeepDriverLoaded();
        // Applies to the current context, so it has to follow the creation. `Present` then waits
        // for the display's refresh where the driver supports it.
        SDL_GL_SetSwapInterval(1);
    }

    void Present() override {
        if (_context) SDL_GL_SwapWindow(_window.get());
    }

    void KeepAwake(bool isKeptAwake) override { isKeptAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

private:
    void MeasureSize() {
        SDL_GL_GetDrawableSize(_window.get(), &_size.x, &_size.y);
        // A size of zero would make divisions by it fail, for instance when an aspect ratio is
        // worked out.
        _size = glm::max(_size, Int2(1));
    }

    static void OpenAccelerometer() {
        // The accelerometer is optional: without sensor support the window opens all the same, and
        // no acceleration events arrive.
        if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
        for (int i = 0; i < SDL_NumSensors(); ++i) {
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return;
        }
    }

    /// From fractions of the window, counted from its top left.
    Vec2 ToPixels(float x, float y) const { return Vec2(x, 1 - y) * Vec2(_size); }

    // Mouse positions come in window points, of which a dense display has fewer than pixels.
    // Adding a half aims at the middle of the point. With 1280x720 points on 2560x1440 pixels, the
    // point (0, 0) becomes the pixel position (1, 1439).
    Vec2 MouseToPixels(int x, int y) const {
        Int2 points;
        SDL_GetWindowSize(_window.get(), &points.x, &points.y);
        const Vec2 fraction = (Vec2(x, y) + 0.5f) / Vec2(glm::max(points, Int2(1)));
        return ToPixels(fraction.x, fraction.y);
    }

    void AddKey(Kind kind, const SDL_KeyboardEvent& event) {
        // Keys without a counterpart in `Key` are dropped here.
        if (const Key key = KeyOf(event.keysym.scancode); key != Key::None) _events.push_back({kind, key});
    }

    // SDL gives touches as fractions of the window already, so they skip the step through points
    // that the mouse needs. The finger's own number tells several touches apart, while mouse
    // events keep the default `MOUSE_FINGER`.
    void AddFinger(Kind kind, const SDL_TouchFingerEvent& event) {
        _events.push_back({.kind = kind, .finger = event.fingerId, .position = ToPixels(event.x, event.y)});
    }

    void AddButton(Kind kind, const SDL_MouseButtonEvent& event) {
        if (event.button == SDL_BUTTON_LEFT)
            _events.push_back({.kind = kind, .position = MouseToPixels(event.x, event.y)});
    }

    void AddMotion(const SDL_MouseMotionEvent& event) {
        // A finger has no hovering, so motion counts only while the left button is held.
        if (!(event.state & SDL_BUTTON_LMASK)) return;
        _events.push_back({.kind = Kind::FingerMove, .position = MouseToPixels(event.x, event.y)});
    }

    void AddWheel(const SDL_MouseWheelEvent& event) {
        _events.push_back(
            {.kind = Kind::Wheel, .position = MouseToPixels(event.mouseX, event.mouseY), .notches = event.preciseY});
    }

    /// The sensor's axes are those of the upright phone, and the game holds it on its side.
    void AddAcceleration(const SDL_SensorEvent& event) {
        // The flipped landscape is half a turn within the screen's plane, which reverses x and y
        // but not z. A reading of (0, 9.80665, 0) gives (1, 0, 0) g in the usual landscape and -1
        // along x in the flipped one.
        const float side = SDL_GetDisplayOrientation(0) == SDL_ORIENTATION_LANDSCAPE_FLIPPED ? -1 : 1;
        const Vec3 pull(event.data[1] * side, -event.data[0] * side, -event.data[2]);
        _events.push_back({.kind = Kind::Acceleration, .acceleration = pull / SDL_STANDARD_GRAVITY});
    }

    // Event types that are not listed are ignored.
    void Translate(const SDL_Event& event) {
        switch (event.type) {
            case SDL_KEYDOWN: return AddKey(event.key.repeat ? Kind::KeyRepeat : Kind::KeyDown, event.key);
            case SDL_KEYUP: return AddKey(Kind::KeyUp, event.key);
            case SDL_TEXTINPUT: return _events.push_back({.kind = Kind::Text, .text = event.text.text});
            case SDL_FINGERDOWN: return AddFinger(Kind::FingerDown, event.tfinger);
            case SDL_FINGERMOTION: return AddFinger(Kind::FingerMove, event.tfinger);
            case SDL_FINGERUP: return AddFinger(Kind::FingerUp, event.tfinger);
            case SDL_MOUSEBUTTONDOWN: return AddButton(Kind::FingerDown, event.button);
            case SDL_MOUSEBUTTONUP: return AddButton(Kind::FingerUp, event.button);
            case SDL_MOUSEMOTION: return AddMotion(event.motion);
            case SDL_MOUSEWHEEL: return AddWheel(event.wheel);
            case SDL_SENSORUPDATE: return AddAcceleration(event.sensor);
            case SDL_APP_WILLENTERBACKGROUND: return _events.push_back({Kind::EnteredBackground});
            case SDL_APP_DIDENTERFOREGROUND: return _events.push_back({Kind::EnteredForeground});
            case SDL_QUIT: return _events.push_back({Kind::Quit});
            case SDL_WINDOWEVENT: return Translate(event.window);
        }
    }

    void Translate(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: return _events.push_back({Kind::FocusGained});
            case SDL_WINDOWEVENT_FOCUS_LOST: return _events.push_back({Kind::FocusLost});
            case SDL_WINDOWEVENT_MINIMIZED: return _events.push_back({Kind::EnteredBackground});
            // Maximising a window that was never minimised also reports the foreground, so that
            // event need not follow one for the background.
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: return _events.push_back({Kind::EnteredForeground});
            // Measured before the event is queued, so `Size` and the positions of later events
            // already use the new size.
            case SDL_WINDOWEVENT_SIZE_CHANGED: MeasureSize(); return _events.push_back({Kind::Resized});
        }
    }

    // Members are destroyed from the last to the first: the context goes before its window, and
    // SDL stops after both. Moving `_video` down would break this.
    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> _context{nullptr, SDL_GL_DeleteContext};
    Int2 _size;
    std::vector<WindowEvent> _events;
};

}  // namespace

std::unique_ptr<Window> Desktop::OpenWindow(const WindowOptions& options) {
    // Covers the constructor too, as creating the window may already load parts of the driver.
    [[maybe_unused]] const DriverStart start;
    return std::make_unique<SdlWindow>(options);
}

}  // namespace vantrel
