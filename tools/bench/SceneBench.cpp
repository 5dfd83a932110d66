/*
 * Measures how long one scene takes to load and how long a frame then takes when nothing is drawn.
 * The first reading after the load is taken only once RunFrames has run, so work that a scene
 * leaves to its first frames counts as loading and not as frame time.
 */
#include <chrono>

#include "engine/scene/Scenes.h"
#include "tools/command/Command.h"
#include "tools/playtest/GameDriver.h"

namespace vantrel {

class SceneBench : public Command {
public:
    void Declare(CommandLine& options) override {
        options.Option("scene", _scene, "The name of the scene");
        options.Require("scene");
    }

    int Run() override {
        constexpr int FRAMES = 600;
        GameDriver game;
        game.MountPacks();

        const auto start = std::chrono::steady_clock::now();
        if (!Scenes::Load(_scene)) return 1;
        game.RunFrames();
        const auto loaded = std::chrono::steady_clock::now();
        game.RunFrames(FRAMES);

        using Elapsed = std::chrono::duration<double>;
        fmt::print("load_s: {:.3f}\n", Elapsed(loaded - start).count());
        // Elapsed gives seconds, so 3 seconds for the 600 frames print as 5.0000.
        fmt::print("frame_ms: {:.4f}\n", Elapsed(std::chrono::steady_clock::now() - loaded).count() * 1000 / FRAMES);
        return 0;
    }

private:
    std::string _scene;
};

REGISTER_COMMAND(SceneBench, "vantrel-bench", "scene",
                 "The time to load a scene, and of a frame of it that is not drawn");

}  // namespace vantrel
