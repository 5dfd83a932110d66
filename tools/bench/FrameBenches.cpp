/*
 * Times two kinds of play frame by frame, a town race against opponents and a drive in free roam
 * among traffic. Both commands launch the game, bring it into play, then let MeasureFrames draw a
 * fixed number of frames while a callback samples how far the cars get and, in free roam, the
 * camera and the traffic. The results go out through Figures, where a missed mark is only printed.
 * The exit status comes from the faults gathered afterwards, which tell whether the scene measured
 * was the one intended.
 */
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/Mission.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/data/MissionDataManager.h"
#include "kit/traffic/Traffic.h"
#include "kit/traffic/TrafficVehicle.h"
#include "tools/bench/Figures.h"
#include "tools/bench/GraphicsLevels.h"
#include "tools/bench/TownRace.h"
#include "tools/command/Command.h"
#include "tools/playtest/driving/MissionDriver.h"

namespace vantrel {
namespace {

/// Of a car that is driven, in the time measured.
constexpr float LEAST_METRES = 150;
/// Of the player's car, that counts as among the traffic.
constexpr float TRAFFIC_REACH = 200;
/// Metres above the car's origin that lie inside its body, from where the camera must be in plain view, and the
/// metres beyond the camera that its near plane reaches.
constexpr float BODY_HEIGHT = 0.7f, NEAR_PLANE = 0.25f;

/// Whether anything that the chase camera keeps out of lies between the player's car and the camera, or around the
/// camera's near plane: then the picture shows the inside of a model, or a wall where the car should be.
bool IsCameraInside() {
    // Without a camera or a player's car there is nothing to test, and the frame counts as clear.
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !CarPhysics::player) return false;
    static const LayerSet solids =
        LayerSet::Of({"Default", "Road", "Terrain", "Building", "PropLarge", "PropSmall", "Crashable", "CameraVolume"});
    // The offset is in the car's own space, so the point stays inside the body when the car tilts
    // or rolls.
    const Vec3 from = CarPhysics::player->GetNode().PointToWorld(UP * BODY_HEIGHT);
    const Vec3 to = camera->GetNode().Position();
    const float distance = Distance(from, to);
    // Guards the division below, which needs a length to make a direction from.
    if (distance < 0.01f) return false;
    // The ray goes on past the camera by the reach of the near plane: with the camera 6 m away it
    // is 6.25 m long, and so also meets a wall just beyond the camera.
    return Physics::Raycast({from, (to - from) / distance}, distance + NEAR_PLANE, {solids}).has_value();
}

/// Draws frames for that many seconds of game time, each to its last pixel, and calls `sample` after each.
template <class Sample>
FrameCosts MeasureFrames(GameDriver& game, double seconds, Sample sample) {
    ShownFrames shown(game);
    FrameCosts frames;
    // The count follows from game time, not from the clock: 30 s at 1/60 s a frame is 1800 frames
    // however slowly they are drawn. Rounding keeps a quotient just under a whole number from
    // losing a frame.
    for (long frame = std::lround(seconds / game.GetOptions().frameDuration); frame > 0; --frame) {
        const Cost cost = shown.Run();
        // The statistics are those of the latest frame, so they are read before another one is
        // drawn.
        frames.Add(cost, Rendering::LastStatistics());
        // Runs once the frame's cost has been returned, so the sampling is not counted in that
        // frame.
        sample();
    }
    return frames;
}

// Prints the figures that both benches share, none of which has a mark. The memory is what the
// process holds at this moment, after the frames, unlike the peak that the callers print.
void PrintFrames(Figures& figures, const FrameCosts& frames) {
    figures.Print("rss_mib", ResidentMebibytes(), 0);
    figures.Print("frames", frames.Count(), 0);
    figures.Print("median_ms", frames.WallPercentile(0.5));
    figures.Print("thread_cpu_ms", frames.Mean().y);
    figures.Print("all_cpu_ms", frames.Mean().z);
    const Rendering::Statistics drawn = frames.MeanDrawn();
    figures.Print("triangles", drawn.triangles, 0);
    figures.Print("draws", drawn.draws, 0);
    figures.Print("shadow_triangles", drawn.shadowTriangles, 0);
    figures.Print("shadow_draws", drawn.shadowDraws, 0);
}

// Races the player against `_opponents` cars. The choice of graphics options also picks the marks:
// at the lowest, only the frame rate is judged, against 60 instead of 35, while the slow frames
// and the peak memory are printed without a mark.
class RaceFrameBench : public Command {
public:
    void Declare(CommandLine& options) override {
        options.Flag("--lowest", _isLowest,
                     "At the lowest choice of every graphics option, and not those of a first run");
        options.Option("--opponents", _opponents, "How many race against the player");
        options.Option("--seconds", _seconds, "Of the race that are timed, from the start");
        options.Option("--size", _size, "Of the screen, in pixels");
        options.Option("--seed", _seed, "Of the game's chance");
    }

    int Run() override {
        GameDriver game({.size = _size, .seed = _seed});
        TownRace::LaunchAsNewPlayer(game);
        // Done before the race starts, so that all the timed frames are drawn with these options.
        if (_isLowest) GraphicsLevels::Apply(GraphicsLevels::ChooseLowest);
        const std::shared_ptr<MissionData> race = TownRace::WithOpponents(_opponents);
        TownRace::Start(game, race);
        // The player's car is among these, which is why one is taken off for the printed opponents
        // and added when the count is checked.
        const std::vector<Ref<CarPhysics>> cars = MissionDriver::Current().GetCars();
        CarTravel travel(cars);
        const FrameCosts frames = MeasureFrames(game, _seconds, [&] { travel.Sample(); });

        Figures figures;
        figures.AtLeast("fps", frames.Fps(), _isLowest ? 60 : 35);
        figures.Print("max_ms", frames.WallPercentile(1));
        if (_isLowest) {
            figures.Print("p99_ms", frames.WallPercentile(0.99));
            figures.Print("peak_rss_mib", PeakResidentMebibytes(), 0);
        } else {
            // Of 1800 frames, the 18 slowest may take longer than 50 ms without missing this mark.
            figures.AtMost("p99_ms", frames.WallPercentile(0.99), 50);
            figures.AtMost("peak_rss_mib", PeakResidentMebibytes(), 450, 0);
        }
        PrintFrames(figures, frames);
        // Converted before the subtraction, so that an empty list gives -1 and not a huge unsigned
        // number.
        figures.Print("opponents", static_cast<double>(cars.size()) - 1, 0);
        figures.Print("player_m", travel.Player(), 0);
        figures.Print("least_opponent_m", travel.LeastOfOthers(), 0);
        figures.PrintVerdict();

        std::vector<std::string> faults;
        if (std::ssize(cars) != _opponents + 1) faults.push_back(fmt::format("{} cars are in the race", cars.size()));
        // Checked after the timing, against the very object that was started, so a race that was
        // replaced meanwhile is caught as well.
        if (MissionDataManager::instance->missionData != race || !MissionDriver::Current().IsStarted())
            faults.emplace_back("the race is not running");
        // The distance is fixed and does not scale with `--seconds`: over the default 30 s it asks
        // for 5 m/s on average, over 10 s for 15 m/s.
        if (travel.Player() < LEAST_METRES) faults.emplace_back("the player's car has hardly moved");
        if (travel.LeastOfOthers() < LEAST_METRES) faults.emplace_back("an opponent has hardly moved");
        if (frames.MeanDrawn().triangles == 0) faults.emplace_back("nothing was drawn");
        return VerifyMeasured(game, faults);
    }

private:
    bool _isLowest = false;
    int _opponents = 5;
    float _seconds = 30;
    Int2 _size{1280, 720};
    int _seed = 1;
};

// Drives in free roam and watches two things beside the cost: whether the chase camera ends up
// inside something, and whether there is traffic around the car.
class RoamFrameBench : public Command {
public:
    void Declare(CommandLine& options) override {
        options.Option("--seconds", _seconds, "Of driving that are timed");
        options.Option("--size", _size, "Of the screen, in pixels");
        options.Option("--seed", _seed, "Of the game's chance");
    }

    int Run() override {
        GameDriver game({.size = _size, .seed = _seed});
        TownRace::LaunchAsNewPlayer(game);
        TownRace::Roam(game);

        // Made after Roam, so that it follows the car driven in free roam.
        CarTravel travel({CarPhysics::player});
        double trafficSum = 0;
        int inside = 0;
        const FrameCosts frames = MeasureFrames(game, _seconds, [&] {
            travel.Sample();
            inside += IsCameraInside();
            // Sums the count for each frame, to be divided by the number of frames below. The
            // player's position is read anew each time, since the car moves.
            trafficSum += static_cast<double>(TrafficNear(CarPhysics::player->GetNode().Position()));
        });
        // The lower bound of 1 avoids dividing by zero when `--seconds` is too short for a single
        // frame.
        const double traffic = trafficSum / std::max(frames.Count(), 1);

        Figures figures;
        figures.AtLeast("fps", frames.Fps(), 35);
        figures.AtMost("max_ms", frames.WallPercentile(1), 100);
        figures.Print("p99_ms", frames.WallPercentile(0.99));
        figures.Print("peak_rss_mib", PeakResidentMebibytes(), 0);
        PrintFrames(figures, frames);
        figures.Print("traffic_near", traffic);
        // A mark of 0 means that a single such frame is a miss, though it does not change the exit
        // status.
        figures.AtMost("camera_inside_frames", inside, 0, 0);
        figures.Print("player_m", travel.Player(), 0);
        figures.PrintVerdict();

        std::vector<std::string> faults;
        if (travel.Player() < LEAST_METRES) faults.emplace_back("the player's car has hardly moved");
        // An average over the frames: two cars near for half of the time are just enough.
        if (traffic < 1) faults.emplace_back("no traffic drove near the player");
        if (frames.MeanDrawn().triangles == 0) faults.emplace_back("nothing was drawn");
        return VerifyMeasured(game, faults);
    }

private:
    // Counts vehicles in every Traffic of the loaded scenes, in a straight line from the player
    // and only while they drive, so that standing ones do not pass for traffic.
    static int TrafficNear(Vec3 place) {
        int count = 0;
        for (const Ref<Traffic>& traffic : Scenes::FindAll<Traffic>()) {
            for (const Ref<TrafficVehicle>& vehicle : traffic->Vehicles()) {
                count += vehicle->IsDriving() && Distance(vehicle->GetNode().Position(), place) < TRAFFIC_REACH;
            }
        }
        return count;
    }

    float _seconds = 30;
    Int2 _size{1280, 720};
    int _seed = 1;
};

}  // namespace

REGISTER_COMMAND(RaceFrameBench, "vantrel-bench", "race-frame",
                 "Times 30 s of the town race with five opponents, every frame drawn to its end");
REGISTER_COMMAND(RoamFrameBench, "vantrel-bench", "roam-frame",
                 "Times 30 s of driving in free roam among the traffic, every frame drawn to its end");

}  // namespace vantrel
