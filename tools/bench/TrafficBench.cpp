/*
 * Watches a stage's traffic in two cases, with the player's car put at one pose after another, and
 * fails when either case breaks a limit. The poses come from the road graph, and Watch moves the
 * car through them and has each vehicle inspected once per second of game time into a Figures.
 * Both cases run in one game, so the parked case begins with the traffic that the flow case
 * leaves. Vehicles that went round or vanished while idle are printed but do not decide the
 * result.
 */
#include <ctime>
#include <map>

#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "game/driving/CarPhysics.h"
#include "game/road/WaypointSystem.h"
#include "game/world/stages/StageInventory.h"
#include "kit/traffic/Traffic.h"
#include "kit/traffic/TrafficFlow.h"
#include "kit/traffic/TrafficVehicle.h"
#include "tools/command/Command.h"
#include "tools/playtest/GameDriver.h"
#include "tools/playtest/driving/MissionDriver.h"

namespace vantrel {
namespace {

/// Seconds that no vehicle may stand still for.
constexpr float LONGEST_STANDSTILL = 10;
/// What counts as idle when a vehicle vanishes: seconds standing.
constexpr float IDLE = 5;
/// Metres: the shortest road that the player's car is parked across, in its middle.
constexpr float PARKING_ROAD = 120;

/// What one case saw, sampled once a second.
struct Figures {
    // A sample is one driving vehicle in one second, so 20 vehicles watched for 600 seconds make
    // 12000 samples.
    int seconds = 0, samples = 0, offRoad = 0, wentRound = 0, takenAwayIdle = 0;
    float speedSum = 0, longestStandstill = 0;
    std::vector<Ref<TrafficVehicle>> wrecks;
    // Keyed by address for comparison only. The vehicle behind a key may be gone by the next
    // second, so the pointer must not be followed.
    std::map<const TrafficVehicle*, float> lastStanding;
    std::map<const TrafficVehicle*, bool> wasSwerving;

    bool Passes() const {
        // Without the check for samples, a case in which no vehicle ever drove would pass, as it
        // has no faults to count.
        return samples > 0 && longestStandstill <= LONGEST_STANDSTILL && wrecks.empty() && offRoad == 0;
    }
};

}  // namespace

/// Free roam, first with the player's car hanging over one junction after another, then parked across a lane of one
/// road after another.
class TrafficBench : public Command {
public:
    void Declare(CommandLine& options) override {
        options.Option("--stage", _stage, "The name of its scene");
        options.Option("--minutes", _minutes, "Of game time, for each case");
        options.Option("--seed", _seed, "Of the game's generator");
    }

    int Run() override {
        GameDriver game({.seed = _seed});
        const auto stage = StageInventory::instance().GetStageBySceneName(_stage);
        if (!stage) throw PlayError("there is no such stage");
        game.MountPacks();
        game.Launch();
        MissionDriver(game).Load(stage->sandboxMission);
        // A kinematic body is not moved by gravity or collisions. Otherwise the car would fall
        // from its pose above a junction onto the traffic during the second between placements.
        CarPhysics::player->SetKinematic(true);

        const std::vector<Pose> junctions = FindJunctions(), parkings = FindParkings();
        // Processor time, started after the load and the search for poses, so that only the two
        // watches count. With 10 minutes for each case and 60 seconds spent, times_real_time is 2
        // * 10 * 60 / 60 = 20.
        const std::clock_t start = std::clock();
        const Figures flow = Watch(game, junctions), parked = Watch(game, parkings);
        const double spent = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;

        fmt::print("{:<20} {:>8} {:>9} {:>13} {:>6} {:>8} {:>11} {:>10}  meets\n", "case", "vehicles", "speed_kmh",
                   "standstill_s", "wrecks", "off_road", "went_round", "idle_gone");
        Print("flow", flow);
        Print("parked_across_lane", parked);
        fmt::print("longest_standstill_mark_s {:.0f}\n", LONGEST_STANDSTILL);
        fmt::print("times_real_time {:.0f}\n", 2 * _minutes * 60 / spent);
        return flow.Passes() && parked.Passes() ? 0 : 1;
    }

private:
    struct Pose {
        Vec3 position, forward;
    };

    static std::vector<Pose> FindJunctions() {
        const RoadGraph& graph = *WaypointSystem::instance->graph;
        std::map<int, int> roadsWithTraffic;
        for (const RoadGraph::Stretch& stretch : graph.stretches) {
            for (const int end : {stretch.points.front(), stretch.points.back()})
                roadsWithTraffic[end] += stretch.trafficSpeed > 0;
        }
        std::vector<Pose> junctions;
        for (const auto& [point, count] : roadsWithTraffic) {
            if (count >= 2) junctions.push_back({graph.points[point].position + UP * 8.f, FORWARD});
        }
        if (junctions.empty()) throw PlayError("the stage has no traffic");
        return junctions;
    }

    /// Across the lane on the right, in the middle of each long two-way road that has traffic.
    static std::vector<Pose> FindParkings() {
        const RoadGraph& graph = *WaypointSystem::instance->graph;
        std::vector<Pose> parkings;
        for (const RoadGraph::Stretch& stretch : graph.stretches) {
            if (stretch.trafficSpeed <= 0 || stretch.isOneWay) continue;
            const std::vector<BezierCubic> curves = graph.Curves(stretch);
            float length = 0;
            for (const BezierCubic& curve : curves) length += curve.GetLength(16);
            // This also turns away a stretch without curves, whose length is 0, before the middle
            // one is looked up below.
            if (length < PARKING_ROAD) continue;
            const BezierCubic& middle = curves[curves.size() / 2];
            // The middle by number of curves, not by length: of 4 curves it is the start of the
            // one at index 2, of 5 it is halfway along that one.
            const float t = curves.size() % 2 == 0 ? 0 : 0.5f;
            const Vec3 right = Normalize(Cross(UP, Flatten(middle.GetFirstDerivative(t))));
            // Half a lane to the right of the middle line is the centre of the right lane, which
            // holds only on two-way roads. The same vector serves as the car's forward direction,
            // which sets it crosswise.
            parkings.push_back({middle.GetPoint(t) + right * (stretch.laneWidth / 2) + UP * 0.5f, right});
        }
        if (parkings.empty()) throw PlayError("the stage has no long road with traffic");
        return parkings;
    }

    Figures Watch(GameDriver& game, const std::vector<Pose>& poses) const {
        Figures figures;
        const int seconds = _minutes * 60;
        for (int second = 0; second < seconds; ++second) {
            // Shares the time evenly among the poses: with 600 seconds and 40 poses each lasts 15
            // seconds, and second 30 gives index 2. With more poses than seconds some are skipped.
            // The index stays in range because second is less than seconds.
            const Pose& pose = poses[static_cast<size_t>(second) * poses.size() / static_cast<size_t>(seconds)];
            CarPhysics::player->SetPosition(pose.position, true);
            CarPhysics::player->SetForward(pose.forward, true);
            game.RunFor(1);
            ++figures.seconds;
            std::map<const TrafficVehicle*, float> standing;
            for (const Ref<Traffic>& traffic : Scenes::FindAll<Traffic>()) {
                for (const Ref<TrafficVehicle>& vehicle : traffic->Vehicles()) {
                    Inspect(vehicle, figures);
                    if (vehicle->IsDriving()) standing[&*vehicle] = vehicle->Driver()->standingDuration;
                }
            }
            // Must run before lastStanding is replaced, as it compares the second before with this
            // one. A vehicle missing from the new map that had stood for 7 seconds counts, one
            // that had stood for 3 does not.
            for (const auto& [vehicle, last] : figures.lastStanding)
                figures.takenAwayIdle += !standing.contains(vehicle) && last >= IDLE;
            figures.lastStanding = std::move(standing);
        }
        return figures;
    }

    static void Inspect(const Ref<TrafficVehicle>& vehicle, Figures& figures) {
        const Vec3 position = vehicle->GetNode().Position();
        const auto report = [&](std::string_view what) {
            fmt::print("{} {} at {:.0f} {:.0f}\n", vehicle->GetNode().Name(), what, position.x, position.z);
        };
        if (!vehicle->IsDriving()) {
            // A wreck may lie there for many seconds, but is listed and reported once. It adds no
            // samples, so its standing still does not count as a standstill.
            if (std::ranges::count(figures.wrecks, vehicle) == 0) {
                figures.wrecks.push_back(vehicle);
                report("is wrecked");
            }
            return;
        }

        const TrafficDriver& driver = *vehicle->Driver();
        ++figures.samples;
        figures.speedSum += driver.speed;
        // Has to come before the maximum is updated. Only the first vehicle past the limit in a
        // case is reported, since from then on the longest standstill is itself over the limit.
        if (driver.standingDuration > LONGEST_STANDSTILL && figures.longestStandstill <= LONGEST_STANDSTILL)
            report("stands still too long");
        figures.longestStandstill = std::max(figures.longestStandstill, driver.standingDuration);
        bool& wasSwerving = figures.wasSwerving[&*vehicle];
        // Counts the start of a swerve, not its duration: no, yes, yes, no, yes over five seconds
        // makes 2. A vehicle seen for the first time has false here, so one that is already
        // swerving counts.
        figures.wentRound += driver.swerve && !wasSwerving;
        wasSwerving = driver.swerve.has_value();

        const auto isOnRoad = [](const Ref<Node>& wheel) {
            return Physics::Raycast({wheel->Position(), -UP}, 0.7f, {LayerSet::Of({"Road"})}).has_value();
        };
        // Counts once per vehicle and second, however many of its wheels find no road within 0.7
        // below them. A vehicle that stays off for 3 seconds adds 3 and prints three lines.
        if (!std::ranges::all_of(vehicle->wheels, isOnRoad)) {
            ++figures.offRoad;
            report("has a wheel off the road");
        }
    }

    static void Print(std::string_view name, const Figures& figures) {
        // At least 1, so that a case without samples prints a speed of 0 instead of dividing by
        // zero.
        const float samples = static_cast<float>(std::max(figures.samples, 1));
        // The vehicles column is the average number driving at a time. The factor 3.6 turns metres
        // per second into kilometres per hour, so 10 prints as 36.
        fmt::print("{:<20} {:>8.1f} {:>9.0f} {:>13.1f} {:>6} {:>8} {:>11} {:>10}  {}\n", name,
                   static_cast<float>(figures.samples) / static_cast<float>(std::max(figures.seconds, 1)),
                   figures.speedSum / samples * 3.6f, figures.longestStandstill, figures.wrecks.size(), figures.offRoad,
                   figures.wentRound, figures.takenAwayIdle, figures.Passes() ? "yes" : "no");
    }

    std::string _stage = "Lakeside";
    int _minutes = 10;
    int _seed = 1;
};

REGISTER_COMMAND(TrafficBench, "vantrel-bench", "traffic",
                 "Watches a stage's traffic for standstills, crashes and vehicles off the road, in flow and around a "
                 "car parked across a lane");

}  // namespace vantrel
