#include <chrono>
#include <ctime>

#include "engine/render/Rendering.h"
#include "engine/render/assets/Texture.h"
#include "engine/scene/Scenes.h"
#include "game/save/player/SaveSettings.h"
#include "game/world/graphics/GraphicsSettings.h"
#include "game/world/stages/StageAtlas.h"
#include "tools/command/Command.h"
#include "tools/playtest/GameDriver.h"
#include "tools/playtest/driving/MissionDriver.h"

namespace vantrel {
namespace {

void SwitchEffectsOff(SaveSettings& settings) {
    settings.graphicsGlow = settings.graphicsMotionBlur = settings.graphicsChromaticAberration = false;
}

void ChooseLowest(SaveSettings& settings) {
    SwitchEffectsOff(settings);
    settings.graphicsDynamicShadows = false;
    settings.graphicsResolution = 0.707f;
    settings.graphicsViewDistance = 0.5f;
}

/// Each is laid over the one before.
const struct {
    const char* name;
    void (*choose)(SaveSettings&);
} LEVELS[] = {{"first run", [](SaveSettings&) {}}, {"no effects", SwitchEffectsOff}, {"lowest", ChooseLowest}};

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
            const std::shared_ptr<SaveSettings> settings = SaveSettings::Load(PrivateCopy);
            level.choose(*settings);
            settings->Save();
            GraphicsSettings::onGraphicSettingsChanged();

            missions.Teleport(place->position, place->rotation * FORWARD);
            game.Post({.kind = WindowEvent::Kind::KeyDown, .key = Key::Up});
            game.RunFor(4);
            Measure(game, level.name);
            game.Post({.kind = WindowEvent::Kind::KeyUp, .key = Key::Up});
        }
        game.Stop();
        return game.Problems().empty() ? 0 : 1;
    }

private:
    void Measure(GameDriver& game, const char* name) const {
        // Reading a pixel that was drawn last waits for the whole frame.
        const auto lastDrawn = std::make_shared<RenderTarget>(RenderTarget::Layout());
        std::vector<double> times, work;
        for (int frame = 0; frame < std::max(_frames, 1); ++frame) {
            const auto start = std::chrono::steady_clock::now();
            const std::clock_t workSoFar = std::clock();
            game.RunShownFrame();
            Rendering::Blit(nullptr, lastDrawn);
            lastDrawn->ReadPixels();
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            work.push_back(static_cast<double>(std::clock() - workSoFar) * 1000 / CLOCKS_PER_SEC);
        }
        std::ranges::sort(times);
        std::ranges::sort(work);

        const Rendering::Statistics drawn = Rendering::LastStatistics();
        const double median = times[times.size() / 2];
        fmt::print("{:<11} {:5.1f} ms {:5.1f} fps {:6.1f} ms on all cores {:7} triangles {:4} draws\n", name, median,
                   1000 / median, work[work.size() / 2], drawn.triangles, drawn.draws);
    }

    std::string _mission = "lakeside_free_roam", _place = "View harbour";
    Int2 _size{1280, 720};
    int _frames = 60;
};

}  // namespace

REGISTER_COMMAND(DrivingBench, "vantrel-bench", "driving", "Times the frames of free roam at several graphics options");

}  // namespace vantrel
