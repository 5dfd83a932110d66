/*
 * Takes each bodywork of the catalogue through one cycle: build it, alter it, draw it, optimise
 * it, draw it again and destroy it. Steps that change the car are timed once, as repeating them
 * would not start from the same state, while drawing is a median over several frames. One line is
 * printed for each car, with times on the wall, and the exit code tells whether the game noted
 * problems.
 */
#include "engine/content/Assets.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "game/car/catalogue/CarInventory.h"
#include "tools/bench/Cost.h"
#include "tools/command/Command.h"
#include "tools/playtest/ShowCar.h"

namespace vantrel {

namespace {

/// What it takes to build each car, to change it in the garage, and to draw it before and after it is optimised.
class CarsBench : public Command {
public:
    void Declare(CommandLine& options) override {
        options.Option("--size", _size, "Of the screen");
        options.Option("--distance", _distance, "Metres from the camera to the car that is drawn");
        options.Option("--frames", _frames, "How many to measure at each step");
    }

    int Run() override {
        GameDriver game({.size = _size});
        game.MountPacks();
        Instantiate(Assets::Require<Template>("templates/lighting/Day.yaml"));
        Camera& camera = Node::Create("Camera").Add<Camera>();
        // Normalizing first makes `_distance` the true distance from the origin: 25 m gives about
        // (-19.8, 3.7, -14.8).
        camera.GetNode().SetPosition(Normalize(Vec3(-0.8f, 0.15f, -0.6f)) * _distance);
        camera.GetNode().LookAt({0, 0.6f, 0});

        for (const auto& data : CarInventory::instance().bodyworks->bodyworks) {
            CarConfig config = ShowCar::FactoryConfig(data->ident);
            ShowCar::Dress(config, 1);
            Node* car = nullptr;
            // With a count of 1 the function runs exactly once, so a single car is made and `car`
            // points to it.
            const Cost build = MedianCost(1, [&] { car = &ShowCar::Assemble(game, config); });
            config.model->spoiler.ident = "";
            // The config is edited between the two timed calls, so that neither cost includes it.
            config.model->frontWheel.size.widthMM += 10;
            const Cost change = MedianCost(1, [&] { ShowCar::Reassemble(game, *car); });

            const Drawn full = Draw(game);
            const Cost optimise = MedianCost(1, [&] { ShowCar::Optimize(game, *car); });
            const Drawn light = Draw(game);
            fmt::print(
                "{}: build {:.1f} ms, change {:.1f} ms, optimise {:.1f} ms; at {:.0f} m {} triangles in {} draws, "
                "optimised {} in {}, {:.2f} ms a frame before and {:.2f} after\n",
                data->ident, build.x, change.x, optimise.x, _distance, full.triangles, full.draws, light.triangles,
                light.draws, full.frameMs, light.frameMs);
            // Destroyed at once, so that it is not drawn and counted along with the next car.
            car->DestroyNow();
        }
        return game.Problems().empty() ? 0 : 1;
    }

private:
    struct Drawn {
        int triangles = 0;
        int draws = 0;
        double frameMs = 0;
    };

    // The time is a median, but the triangles and draws are those of the last drawing, and of
    // everything on the screen. MedianCost measures at least one frame, even if `_frames` is 0.
    Drawn Draw(GameDriver& game) const {
        const Cost cost = MedianFrameCost(game, _frames);
        const Rendering::Statistics drawn = Rendering::LastStatistics();
        return {static_cast<int>(drawn.triangles), static_cast<int>(drawn.draws), cost.x};
    }

    Int2 _size{1280, 720};
    float _distance = 25;
    int _frames = 20;
};

}  // namespace

REGISTER_COMMAND(CarsBench, "vantrel-bench", "cars",
                 "Builds every car, changes it, optimises it, and draws it before and after from racing distance");

}  // namespace vantrel
