/*
 * Hosts the engine on a clock and a window that the caller controls. The constructor hands both to
 * the engine and keeps plain pointers to them, through which later calls move time on and queue
 * events. Each frame first advances the clock and then runs the engine, so whatever is posted
 * between frames is waiting when the next one starts. All log lines pass through an observer that
 * is set before the engine starts and removed after it has gone, and `Problems` compares the
 * errors among them with the expected ones.
 */
#include "tools/playtest/GameDriver.h"

#include <chrono>
#include <thread>

#include <unistd.h>

#include "backends/Backends.h"
#include "engine/content/ContentFiles.h"
#include "engine/platform/Application.h"
#include "engine/platform/Desktop.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"

namespace vantrel {

// In virtual mode time moves only in `Sleep`, which returns at once, so equal calls give equal
// times however fast the machine is. In real time it reads the steady clock from its own
// construction on. The local offset is zero in both modes, so the machine's time zone has no
// influence.
class VirtualClock : public Clock {
public:
    VirtualClock(DateTime start, uint64_t seed, bool isRealTime)
        : _start(start), _seed(seed), _isRealTime(isRealTime) {}

    double Seconds() const override {
        if (!_isRealTime) return _seconds;
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _wallStart).count();
    }
    DateTime Utc() const override { return _start + Duration::FromSeconds(Seconds()); }
    Duration LocalOffset() const override { return {}; }
    uint64_t RandomSeed() const override { return _seed; }

    void Sleep(double seconds) override {
        if (!_isRealTime) {
            _seconds += seconds;
            return;
        }
        // As the player's program paces its frames: a slow one is not made up for by the next.
        const double now = Seconds();
        // `_frameEnd` is when the current frame should end. With it at 1.0 and 0.5 asked for, a
        // call at 1.2 sleeps 0.3 until 1.5, while a call at 1.8 moves it to 1.8 and does not
        // sleep. Without the maximum, a late frame would shorten the waits after it.
        _frameEnd = std::max(_frameEnd + seconds, now);
        std::this_thread::sleep_for(std::chrono::duration<double>(_frameEnd - now));
    }

private:
    DateTime _start;
    uint64_t _seed;
    bool _isRealTime;
    double _seconds = 0;
    std::chrono::steady_clock::time_point _wallStart = std::chrono::steady_clock::now();
    double _frameEnd = 0;
};

/// Reports the events that it is given, and has a GL context only once somebody draws.
class ScriptedWindow : public Window {
public:
    explicit ScriptedWindow(Int2 size) : _size(size) {}

    void Post(WindowEvent event) { _events.push_back(std::move(event)); }

    void Resize(Int2 size) {
        // A side of zero or less becomes one pixel, so the size stays positive.
        _size = glm::max(size, Int2(1));
        Post({WindowEvent::Kind::Resized});
    }

    Int2 Size() const override { return _size; }
    // Leaves the queue empty, so that an event is delivered once.
    std::vector<WindowEvent> TakeEvents() override { return std::exchange(_events, {}); }

    void UseGraphics() override {
        if (!_surface) _surface = Desktop::OpenWindow({.size = _size, .isOffscreen = true});
        _surface->UseGraphics();
    }

    void Present() override {
        // Counts even when nothing has been drawn and there is no surface to present.
        ++presented;
        if (_surface) _surface->Present();
    }

    int presented = 0;

private:
    Int2 _size;
    std::vector<WindowEvent> _events;
    std::unique_ptr<Window> _surface;
};

namespace {

bool Mentions(const std::vector<std::string>& lines, std::string_view text) {
    return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
    // `mkdtemp` writes the name it has chosen over the six X's, so the string has to be writable
    // and holds the real path afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "vantrel-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot create " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code the removal reports a failure instead of throwing out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

GameDriver::GameDriver(Options options) : _options(std::move(options)) {
    if (_options.dataFolder.empty()) {
        _temporaryData = std::make_unique<TemporaryFolder>();
        _options.dataFolder = _temporaryData->Path();
    }
    if (_options.outputFolder.empty()) _options.outputFolder = Desktop::InstallFolder() / "pictures";

    auto clock = std::make_unique<VirtualClock>(_options.startTime, _options.seed, _options.isRealTime);
    auto window = std::make_unique<ScriptedWindow>(_options.size);
    // Taken before the move below, after which the unique pointers here are null.
    _clock = clock.get();
    _window = window.get();

    // Passes each line on to the observer that was there before, so an enclosing one still sees
    // everything.
    _outerObserver = Log::SetObserver([this](Log::Level level, const std::string& line) {
        _lines.push_back(line);
        if (level == Log::Level::Error) _errors.push_back(line);
        if (_outerObserver) _outerObserver(level, line);
    });
    try {
        _engine = std::make_unique<Engine>(Platform{.clock = std::move(clock),
                                                    .window = std::move(window),
                                                    .device = _options.device,
                                                    .installFolder = Desktop::InstallFolder(),
                                                    .dataFolder = _options.dataFolder,
                                                    .hasSpeakers = false});
        Backends::UseLocal();
        // An interstitial waits for a tap at every scene change, so a script that wants them asks for them with
        // `backends "interstitialUnit: house-interstitial"` before the adverts start.
        Backends::Settings().interstitialUnit.clear();
    } catch (...) {
        // The destructor does not run when a constructor throws, so the observer, which holds
        // `this`, has to be taken down here. The engine goes first, while its last lines can still
        // be recorded.
        _engine = nullptr;
        Log::SetObserver(_outerObserver);
        throw;
    }
}

GameDriver::~GameDriver() {
    // The engine has to go before the observer, so that errors during its shutdown are kept, and
    // before the temporary folder, which is a member and is removed after this body.
    Stop();
    Log::SetObserver(_outerObserver);
}

void GameDriver::Launch() {
    if (!Scenes::Load("Splash")) throw PlayError("the game does not start");
}

void GameDriver::MountPacks() {
    std::error_code hasNoPacks;
    // If the folder cannot be opened, the error code makes this the end iterator, and nothing is
    // mounted.
    const std::filesystem::directory_iterator packs(Desktop::InstallFolder() / "packs", hasNoPacks);
    // The set sorts the paths, as a directory is listed in no particular order. Packs are thus
    // mounted in the same order everywhere.
    for (const std::filesystem::path& pack : std::set<std::filesystem::path>(packs, {})) ContentFiles::Mount(pack);
}

void GameDriver::Stop() {
    _engine = nullptr;
}

void GameDriver::RunFrame(bool isShown) {
    if (!_engine) throw PlayError("the game has been stopped");
    // On the wall clock a frame keeps to the rate that the game asks for, as in the player's program, which does not
    // wait for it under a screen that covers everything.
    if (!_options.isRealTime) {
        _clock->Sleep(_options.frameDuration);
    } else {
        const int rate = Rendering::IsScreenCovered() ? 0 : Application::targetFrameRate;
        // A rate of 60 gives a sixtieth of a second; a rate of zero or less means no wait.
        _clock->Sleep(rate > 0 ? 1.0 / rate : 0);
    }
    _engine->RunFrame(isShown);
}

void GameDriver::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame(false);
}

void GameDriver::RunShownFrame() {
    RunFrame(true);
}

int GameDriver::PresentedCount() const {
    return _window->presented;
}

void GameDriver::RunFor(double seconds) {
    // Rounds to whole frames: at the default frame duration, 0.05 s is 3 frames.
    RunFrames(static_cast<int>(std::lround(seconds / _options.frameDuration)));
}

bool GameDriver::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the time left, so it gets a last look after the final frame,
    // and a time of 0 tests it once without running any.
    for (auto left = std::lround(seconds / _options.frameDuration); !condition(); --left) {
        if (left <= 0) return false;
        RunFrame(false);
    }
    return true;
}

void GameDriver::Post(WindowEvent event) {
    _window->Post(std::move(event));
}

void GameDriver::Resize(Int2 size) {
    _window->Resize(size);
}

void GameDriver::SpendInBackground(double seconds) {
    using enum WindowEvent::Kind;
    Post({FocusLost});
    Post({EnteredBackground});
    // The engine has to take the first two events in a frame of their own before the time passes;
    // otherwise all four would arrive together after it. On the virtual clock the absence is a
    // single jump.
    _engine->RunFrame(false);
    _clock->Sleep(seconds);
    Post({EnteredForeground});
    Post({FocusGained});
    _engine->RunFrame(false);
}

void GameDriver::ExpectError(std::string text) {
    _expectedErrors.push_back(std::move(text));
}

std::vector<std::string> GameDriver::Problems() const {
    std::vector<std::string> problems;
    // One expected text can excuse many errors, but each expected text needs at least one error,
    // so asking before that error has come reports it as missing.
    for (const std::string& error : _errors) {
        const auto isInError = [&](const std::string& text) { return error.find(text) != error.npos; };
        if (std::ranges::none_of(_expectedErrors, isInError)) problems.push_back("unexpected error: " + error);
    }
    for (const std::string& text : _expectedErrors) {
        if (!Mentions(_errors, text)) problems.push_back("no error mentions: " + text);
    }
    return problems;
}

bool GameDriver::HasLogged(std::string_view text) const {
    return Mentions(_lines, text);
}

}  // namespace vantrel
