#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/platform/Platform.h"

namespace vantrel {

/// The running program and the device under it.
class Application {
public:
    /// Everything the window reports, at the start of the frame. Game code reads `Input` instead.
    static inline Event<const WindowEvent&> onWindowEvent;

    /// Frames a second; 0 for no limit.
    static inline int targetFrameRate = 60;

    static std::string_view Version();
    static std::string_view Identifier();

    static const Device& GetDevice() { return GetPlatform().device; }
    static const std::filesystem::path& DataFolder() { return GetPlatform().dataFolder; }
    static Int2 ScreenSize() { return GetPlatform().window->Size(); }
    /// For the engine's systems and the backends. Throws when no engine is running.
    static Platform& GetPlatform();

    /// Ends the program after this frame.
    static void Quit() { _isQuitting = true; }
    static bool IsQuitting() { return _isQuitting; }
    /// Ends the program after this frame with a failure, for when the game cannot go on without something, such as a
    /// damaged file of its own. The first reason is logged and is what the program says as it exits.
    static void Fail(std::string reason);
    /// Empty unless `Fail` was called.
    static const std::string& FailureReason() { return _failureReason; }

private:
    friend class Engine;

    static inline Platform* _platform = nullptr;
    static inline bool _isQuitting = false;
    static inline std::string _failureReason;
};

}  // namespace vantrel
