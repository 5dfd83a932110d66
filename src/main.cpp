/*
 * Reads the options, opens the platform, and runs the engine from its first scene until it stops.
 * The exit code is 0 for a normal end, 1 for a failure and 2 for an empty data folder, unless the
 * option parser gives its own.
 */
#include "backends/Backends.h"
#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Desktop.h"
#include "engine/scene/Scenes.h"

int main(int argc, char** argv) {
    using namespace vantrel;

    std::string dataFolder = Desktop::DefaultDataFolder();
    Desktop::WindowOptions window;
    CommandLine options("vantrel", "Vantrel, an open-world car game.");
    options.Option("--data-dir", dataFolder, "Where saves and downloaded packs are kept");
    options.Option("--size", window.size, "The size of the window");
    options.Flag("--fullscreen", window.isFullscreen, "Fill the screen");
    if (const std::optional<int> exitCode = options.Parse(argc, argv)) return *exitCode;
    // Catches an empty default as well as an empty argument, before any window opens.
    if (dataFolder.empty()) {
        fmt::print(stderr, "vantrel: --data-dir needs the path of a folder\n");
        return 2;
    }

    try {
        Desktop::TuneAllocator();
        Platform platform{.clock = Desktop::SystemClock(),
                          .window = Desktop::OpenWindow(window),
                          .device = Desktop::DescribeDevice(),
                          .installFolder = Desktop::InstallFolder(),
                          .dataFolder = dataFolder};
        // This has to come before `platform` is moved into the engine.
        platform.window->UseGraphics();

        Engine engine(std::move(platform));
        Backends::UseLocal();
        if (!Scenes::Load("Splash")) return 1;
        engine.Run();
        // `Run` returns after a failure too, so the reason is what tells the two ends apart.
        if (Application::FailureReason().empty()) return 0;
        fmt::print(stderr, "vantrel: {}\n", Application::FailureReason());
        return 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantrel: {}\n", error.what());
        return 1;
    }
}
