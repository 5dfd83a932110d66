/*
 * Runs one race on the autopilot without drawing, with the whole process held to one processor,
 * and reports how much game time passes in a second of real time. Run pins the process, launches
 * the game, loads the race and engages the autopilot before it starts the clock, so loading is not
 * in the cost. RunToFinish then runs frames until the finish event or the time limit. The figures
 * are printed first, and the checks that follow make sure that the race measured was a real one:
 * the right number of cars, a start, a finish, opponents that got along and nothing drawn.
 */
#include <filesystem>

#include <sched.h>

#include "engine/render/gl/GpuObjects.h"
#include "engine/render/gl/GpuShader.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionData.h"
#include "tools/bench/Figures.h"
#include "tools/bench/TownRace.h"
#include "tools/command/Command.h"
#include "tools/playtest/driving/Autopilot.h"
#include "tools/playtest/driving/MissionDriver.h"

namespace vantrel {
namespace {

/// Puts every thread of the process, and so those that it starts later, on one processor: the given one, or else the
/// first that it may use. Returns which.
int PinToOneProcessor(int wanted) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        throw PlayError("cannot read which processors are allowed");
    int processor = wanted;
    // A negative number asks for a choice: if the process may use processors 2 and 3, it gets 2.
    // The bound is tested before the bit, so the search does not read past the end of the set.
    if (processor < 0) {
        for (processor = 0; processor < CPU_SETSIZE && !CPU_ISSET(processor, &allowed); ++processor) {
        }
    }
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(processor, &one);
    // On Linux the affinity belongs to a thread and not to the process, so it is set for each one.
    // The entries of this folder are named by thread id, and threads started later inherit the
    // setting from the one that starts them.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        if (sched_setaffinity(std::stoi(task.path().filename()), sizeof one, &one) != 0)
            throw PlayError(fmt::format("cannot keep to processor {}", processor));
    }
    return processor;
}

// The meshes, textures and shaders alive now. Run takes a count above zero as a sign that
// something was drawn.
int GpuObjectCount() {
    return GpuMesh::LiveCount() + GpuTexture::LiveCount() + GpuShader::LiveCount();
}

/// The town race with nothing drawn, as fast as one processor runs its frames.
class RaceSimBench : public Command {
public:
    void Declare(CommandLine& options) override {
        options.Option("--opponents", _opponents, "How many race against the player");
        options.Option("--seconds", _seconds, "Of game time at most, from the end of the loading");
        options.Option("--processor", _processor, "To run on; by default the first that the process may use");
        options.Option("--seed", _seed, "Of the game's chance");
    }

    int Run() override {
        // Comes before the game is made, so that threads started with it are already held to the
        // processor.
        const int processor = PinToOneProcessor(_processor);
        GameDriver game({.seed = _seed});
        TownRace::LaunchAsNewPlayer(game);
        const std::shared_ptr<MissionData> race = TownRace::WithOpponents(_opponents);
        MissionDriver driver(game);
        driver.Load(race);
        Autopilot::Engage();
        const std::vector<Ref<CarPhysics>> cars = MissionDriver::Current().GetCars();

        int crossings = 0;
        bool isFinished = false;
        // Subscribed after the loading, so only crossings in the measured part are counted.
        const Subscription crossing = MissionManager::onMissionCarCrossedCheckpoint.Subscribe([&] { ++crossings; });
        const Subscription finish = MissionManager::onMissionFinished.Subscribe([&] { isFinished = true; });
        CarTravel travel(cars);
        // Taken last before the frames, and the cost is read again straight after them, so that
        // the setting up above and the printing below stay out.
        const Cost start = CostSoFar();
        const long frames = RunToFinish(game, travel, isFinished);
        // The costs are in milliseconds, and the figures below in seconds.
        const Cost spent = (CostSoFar() - start) / 1e3;
        const double simulated = static_cast<double>(frames) * game.GetOptions().frameDuration;

        Figures figures;
        // 300 seconds of game time in 2 seconds on the wall give 150, which is above the mark of
        // 120.
        figures.AtLeast("sim_seconds_per_second", simulated / spent.x, 120);
        figures.Print("sim_seconds_per_cpu_second", simulated / spent.z);
        figures.Print("sim_seconds", simulated);
        figures.Print("wall_s", spent.x, 2);
        figures.Print("cpu_s", spent.z, 2);
        // At least one frame in the division, for a limit so short that none is run.
        figures.Print("frame_ms", spent.x * 1e3 / static_cast<double>(std::max(frames, 1L)), 3);
        figures.Print("processor", processor, 0);
        // Less one for the player's own car.
        figures.Print("opponents", static_cast<double>(cars.size()) - 1, 0);
        figures.Print("checkpoints_crossed", crossings, 0);
        const float least = LeastOpponentProgress();
        figures.Print("least_opponent_progress", least, 2);
        figures.Print("least_opponent_m", travel.LeastOfOthers(), 0);
        // The place and time are asked for only after a finish, as a race cut off by the limit has
        // no final ones.
        if (isFinished) {
            figures.Print("player_position", MissionDriver::PlayerResult().position, 0);
            figures.Print("player_time_s", MissionDriver::PlayerResult().time, 2);
        }
        figures.Print("gpu_objects", GpuObjectCount(), 0);
        figures.PrintVerdict();

        std::vector<std::string> faults;
        // One more than the opponents, for the player. std::ssize is signed, like the option it is
        // compared with.
        if (std::ssize(cars) != _opponents + 1) faults.push_back(fmt::format("{} cars are in the race", cars.size()));
        if (!MissionDriver::Current().IsStarted()) faults.emplace_back("the race has not started");
        if (!isFinished) faults.emplace_back("the player has not finished");
        if (least < LEAST_PROGRESS) faults.emplace_back("an opponent has not got far");
        if (GpuObjectCount() > 0) faults.emplace_back("something was drawn");
        return VerifyMeasured(game, faults);
    }

private:
    /// Apart, so that a profiler can be told to count only the race: valgrind's --toggle-collect, say.
    [[gnu::noinline]] long RunToFinish(GameDriver& game, CarTravel& travel, const bool& isFinished) const {
        long frames = 0;
        // At 60 frames a second, 300 seconds make 18000 frames. isFinished is a reference to the
        // flag that the finish callback sets during a frame, so the loop ends after that frame,
        // which is still counted.
        for (const long limit = std::lround(_seconds / game.GetOptions().frameDuration); !isFinished && frames < limit;
             ++frames) {
            game.RunFrames();
            travel.Sample();
        }
        return frames;
    }

    /// Of the way, by the time the player finishes.
    static constexpr float LEAST_PROGRESS = 0.5f;

    static float LeastOpponentProgress() {
        // Progress is a share of the way, so 1 is the top. With no opponents it stays 1, and the
        // check against LEAST_PROGRESS passes.
        float least = 1;
        for (const auto& result : MissionDriver::Current().GetOrderedResults()) {
            if (!result->car->IsPlayer()) least = std::min(least, result->progress);
        }
        return least;
    }

    int _opponents = 5;
    float _seconds = 300;
    // Negative for the first processor that the process may use.
    int _processor = -1;
    int _seed = 1;
};

}  // namespace

REGISTER_COMMAND(RaceSimBench, "vantrel-bench", "race-sim",
                 "Runs the town race with five opponents to the player's finish, nothing drawn, on one processor");

}  // namespace vantrel
