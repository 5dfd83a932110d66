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

/// Free roam, with the player's car hanging over one junction after another.
class TrafficBench : public Command {
public:
    void Declare(CommandLine& options) override {
        options.Option("--stage", _stage, "The name of its scene");
        options.Option("--minutes", _minutes, "Of game time");
        options.Option("--seed", _seed, "Of the game's generator");
    }

    int Run() override {
        GameDriver game({.seed = _seed});
        const auto stage = StageInventory::instance().GetStageBySceneName(_stage);
        if (!stage) throw PlayError("there is no such stage");
        game.MountPacks();
        game.Launch();
        MissionDriver(game).Load(stage->sandboxMission);
        const std::vector<Vec3> junctions = FindJunctions();
        CarPhysics::player->SetKinematic(true);

        const std::clock_t start = std::clock();
        for (int second = 0; second < _minutes * 60; ++second) {
            const size_t visit = static_cast<size_t>(second) * junctions.size() / static_cast<size_t>(_minutes * 60);
            CarPhysics::player->SetPosition(junctions[visit] + UP * 8.f, true);
            game.RunFor(1);
            for (const Ref<Traffic>& traffic : Scenes::FindAll<Traffic>()) {
                for (const Ref<TrafficVehicle>& vehicle : traffic->Vehicles()) Inspect(vehicle);
            }
        }
        const double spent = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;

        fmt::print("mean_vehicles {:.1f}\n", static_cast<float>(_samples) / static_cast<float>(_minutes * 60));
        fmt::print("mean_speed_kmh {:.0f}\n", _speedSum / static_cast<float>(_samples) * 3.6f);
        fmt::print("longest_standstill_s {:.1f}\nwrecks {}\noff_road {}\n", _longestStandstill, _wrecks.size(),
                   _offRoadCount);
        fmt::print("times_real_time {:.0f}\n", _minutes * 60 / spent);
        return _samples == 0 || _longestStandstill > GRIDLOCK_SECONDS || !_wrecks.empty() || _offRoadCount > 0;
    }

private:
    static constexpr float GRIDLOCK_SECONDS = 40;

    static std::vector<Vec3> FindJunctions() {
        const RoadGraph& graph = *WaypointSystem::instance->graph;
        std::map<int, int> roadsWithTraffic;
        for (const RoadGraph::Stretch& stretch : graph.stretches) {
            for (const int end : {stretch.points.front(), stretch.points.back()})
                roadsWithTraffic[end] += stretch.trafficSpeed > 0;
        }
        std::vector<Vec3> junctions;
        for (const auto& [point, count] : roadsWithTraffic) {
            if (count >= 2) junctions.push_back(graph.points[point].position);
        }
        if (junctions.empty()) throw PlayError("the stage has no traffic");
        return junctions;
    }

    void Inspect(const Ref<TrafficVehicle>& vehicle) {
        const Vec3 position = vehicle->GetNode().Position();
        const auto report = [&](std::string_view what) {
            fmt::print("{} {} at {:.0f} {:.0f}\n", vehicle->GetNode().Name(), what, position.x, position.z);
        };
        if (!vehicle->IsDriving()) {
            if (std::ranges::count(_wrecks, vehicle) == 0) {
                _wrecks.push_back(vehicle);
                report("is wrecked");
            }
            return;
        }

        ++_samples;
        _speedSum += vehicle->Driver()->speed;
        const float standing = vehicle->Driver()->standingDuration;
        _longestStandstill = std::max(_longestStandstill, standing);
        if (FloorToInt(standing) == FloorToInt(GRIDLOCK_SECONDS)) report("is stuck");
        const auto isOnRoad = [](const Ref<Node>& wheel) {
            return Physics::Raycast({wheel->Position(), -UP}, 0.7f, {LayerSet::Of({"Road"})}).has_value();
        };
        if (!std::ranges::all_of(vehicle->wheels, isOnRoad)) {
            ++_offRoadCount;
            report("has a wheel off the road");
        }
    }

    std::string _stage = "Lakeside";
    int _minutes = 30;
    int _seed = 1;
    int _samples = 0, _offRoadCount = 0;
    float _speedSum = 0, _longestStandstill = 0;
    std::vector<Ref<TrafficVehicle>> _wrecks;
};

REGISTER_COMMAND(TrafficBench, "vantrel-bench", "traffic",
                 "Watches a stage's traffic for gridlock, crashes and vehicles off the road");

}  // namespace vantrel
