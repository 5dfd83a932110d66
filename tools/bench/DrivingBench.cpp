/*
 * Loads a free-roam mission and, for each entry of LEVELS in turn, applies the graphics options,
 * puts the car back at the same named place, holds the Up key and prints what the frames cost.
 * GraphicsLevels::Apply saves each choice into the settings, so the levels add up, and reordering
 * the table would change what each one measures. The exit status depends on the problems that the
 * game reports, not on the speeds.
 */
#include "engine/scene/Scenes.h"
#include "game/world/stages/StageAtlas.h"
#include "tools/bench/Cost.h"
#include "tools/bench/GraphicsLevels.h"
#include "tools/command/Command.h"
#include "tools/playtest/GameDriver.h"
#include "tools/playtest/driving/MissionDriver.h"

namespace vantrel {
namespace {

/// Each is laid over the one before.
const struct {
    const char* name;
    void (*choose)(SaveSettings&);
} LEVELS[] = {{"first run", [](SaveSettings&) {}},
              {"no effects", GraphicsLevels::SwitchEffectsOff},
              {"lowest", GraphicsLevels::ChooseLowest}};

/// Drives away from a place in free roam, with everything on the screen, at three levels of the graphics options.
class DrivingBench : public Command {
public:
    void Declare(CommandLine& line) override {
        line.Option("--mission", _mission, "The free roam of a stage");
        line.Option("--place", _place, "Of the stage, to start from");
        line.Option("--size", _size, "Of the screen, in pixels");
        line.Option("--frames", _frames, "How many are timed; the median counts");
    }

    int Run() override {
        GameDriver game({.size = _size});
        game.Launch();
        MissionDriver missions(game);
        missions.Load(MissionDriver::Find(_mission));
        const StageAtlas::Place* place = Scenes::Find<StageMap>()->atlas->places.Find(_place);
        if (!place) throw PlayError(fmt::format("the stage has no place '{}'", _place));

        for (const auto& level : LEVELS) {
            GraphicsLevels::Apply(level.choose);

            // Starting each level from the same spot and heading keeps the rows comparable, since
            // the car would otherwise go on from where the last level left it.
            missions.Teleport(place->position, place->rotation * FORWARD);
            game.Post({.kind = WindowEvent::Kind::KeyDown, .key = Key::Up});
            // Gets the car moving before anything is timed, and keeps the frames just after the
            // jump and the change of options out of the median.
            game.RunFor(4);
            Measure(game, level.name);
            game.Post({.kind = WindowEvent::Kind::KeyUp, .key = Key::Up});
        }
        game.Stop();
        return game.Problems().empty() ? 0 : 1;
    }

private:
    void Measure(GameDriver& game, const char* name) const {
        const Cost median = MedianFrameCost(game, _frames);
        const Rendering::Statistics drawn = Rendering::LastStatistics();
        // The time is a median of `_frames` frames, but the triangles and draws are those of the
        // last frame alone. A median of 20 ms prints as 50 fps.
        fmt::print("{:<11} {:5.1f} ms {:5.1f} fps {:6.1f} ms on all cores {:7} triangles {:4} draws\n", name, median.x,
                   1000 / median.x, median.z, drawn.triangles, drawn.draws);
    }

    std::string _mission = "lakeside_free_roam", _place = "View harbour";
    Int2 _size{1280, 720};
    int _frames = 60;
};

}  // namespace

REGISTER_COMMAND(DrivingBench, "vantrel-bench", "driving", "Times the frames of free roam at several graphics options");

}  // namespace vantrel
