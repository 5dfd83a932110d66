/*
 * Times the start-up of the game until its loading screen has gone, then walks through the menu,
 * the settings, the cars and the overview, and prints the cost of drawing each. The walk is one
 * chain of taps in which each starts from the screen that the last one left, so a step cannot be
 * moved or dropped by itself.
 */
#include "game/app/loading/SceneLoader.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/save/car/SaveCarConfig.h"
#include "tools/bench/Cost.h"
#include "tools/command/Command.h"
#include "tools/playtest/InterfaceDriver.h"

namespace vantrel {

namespace {

class GarageBench : public Command {
public:
    void Declare(CommandLine& options) override {
        options.Option("--size", _size, "Of the screen");
        options.Option("--frames", _frames, "How many to measure on each screen");
        options.Option("--samples", _samples, "Of anti-aliasing");
    }

    int Run() override {
        // Taken before the driver is made, so that the start-up work includes setting it up.
        const Cost start = CostSoFar();
        GameDriver game({.size = _size});
        // Saved before Launch, so that the start-up already finds this car's configuration.
        SaveCarConfig::Load(CarInventory::instance().bodyworks->defaultBodywork->ident, true, PrivateCopy)->Save();
        game.Launch();
        ShowStartUp(game);
        // The first figure is the game's own clock, the second the wall time spent, turned from
        // milliseconds into seconds.
        fmt::print("start_up_game_s: {:.2f}\nstart_up_work_s: {:.2f}\n", Time::Unscaled(),
                   (CostSoFar() - start).x / 1e3);

        // Set only now, so it affects the screens measured below and not the start-up.
        Rendering::SetAntiAliasing(_samples);
        Measure(game, "menu");
        InterfaceDriver(game).Tap("Settings button");
        Measure(game, "settings");
        InterfaceDriver(game).Tap("Settings/Screen/Header/Back");
        InterfaceDriver(game).Tap("garage.cars");
        Measure(game, "cars");
        InterfaceDriver(game).Tap("Touch area");
        Measure(game, "overview");
        return game.Problems().empty() ? 0 : 1;
    }

private:
    /// Draws every frame until the loading screen has gone.
    static void ShowStartUp(GameDriver& game) {
        // Loading need not have begun when Launch returns, and a missing loader counts as idle.
        // The first loop therefore waits for it to begin; without it, the second could end at
        // once. MedianFrameCost serves only to draw one frame each time, and its result is
        // dropped.
        const auto isBusy = [] { return SceneLoader::instance && SceneLoader::instance->IsBusy(); };
        while (!isBusy()) MedianFrameCost(game, 1);
        while (isBusy()) MedianFrameCost(game, 1);
    }

    void Measure(GameDriver& game, std::string_view screen) const {
        // Gives the screen time to settle after the tap, before its frames are timed.
        game.RunFor(1);
        const Cost cost = MedianFrameCost(game, _frames);
        const Rendering::Statistics drawn = Rendering::LastStatistics();
        fmt::print("{}: {:.1f} fps, {:.2f} ms, {} triangles, {} draws\n", screen, 1000 / cost.x, cost.x,
                   drawn.triangles, drawn.draws);
    }

    Int2 _size{1280, 720};
    int _frames = 100;
    int _samples = 0;
};

}  // namespace

REGISTER_COMMAND(GarageBench, "vantrel-bench", "garage", "The time from launch to the garage, and to draw its screens");

}  // namespace vantrel
