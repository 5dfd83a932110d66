#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace vantrel {

class ScriptedWindow;
class VirtualClock;

/// The game did not do what a script or a test asked of it.
class PlayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// Runs the real engine with no window, on a virtual clock, as fast as it can. Scripts, tests and benchmarks use it.
class GameDriver {
public:
    struct Options {
        std::filesystem::path dataFolder;    ///< A temporary one when empty.
        std::filesystem::path outputFolder;  ///< For pictures.
        Int2 size{1280, 720};
        int seed = 1;
        Device device;
        DateTime startTime = DateTime::From({2026, 6, 15, 12});
        double frameDuration = 1.0 / 60;  ///< Seconds.
        /// The clock follows the wall, and a frame that is quicker than the game's target frame rate waits out the rest
        /// of it, as in the player's program. Frames still count as `frameDuration` in `RunFor` and `RunUntil`.
        bool isRealTime = false;
    };

    GameDriver() : GameDriver(Options()) {}
    explicit GameDriver(Options options);
    ~GameDriver();

    const Options& GetOptions() const { return _options; }

    /// Does what the player's program does after starting the engine.
    void Launch();
    /// Makes the files of every pack available without a download.
    void MountPacks();
    /// Shuts the engine down, so that errors on the way out can still be seen.
    void Stop();

    void RunFrames(int count = 1);
    /// A frame that is drawn.
    void RunShownFrame();
    /// How many pictures the window has shown.
    int PresentedCount() const;
    /// Seconds on the clock, whatever the time scale.
    void RunFor(double seconds);
    /// Tests at once and after each frame. False when the time ran out.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds);

    /// The game gets it at the start of the next frame.
    void Post(WindowEvent event);
    void Resize(Int2 size);
    /// Sends the game to the background and brings it back.
    void SpendInBackground(double seconds);

    /// Lets pass any number of logged errors that contain `text`. There must be one.
    void ExpectError(std::string text);
    /// Errors that nobody expected, and expected ones that have not come.
    std::vector<std::string> Problems() const;
    bool HasLogged(std::string_view text) const;

private:
    void RunFrame(bool isShown);

    Options _options;
    std::unique_ptr<TemporaryFolder> _temporaryData;
    VirtualClock* _clock = nullptr;
    ScriptedWindow* _window = nullptr;
    std::unique_ptr<Engine> _engine;
    Log::Observer _outerObserver;
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    std::vector<std::string> _expectedErrors;
};

}  // namespace vantrel
