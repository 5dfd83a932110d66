#include <map>
#include <set>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/Scenes.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/Mission.h"
#include "game/world/cameras/GameCamera.h"
#include "kit/traffic/Traffic.h"
#include "kit/traffic/TrafficVehicle.h"
#include "tools/bench/Cost.h"
#include "tools/bench/Figures.h"
#include "tools/bench/GraphicsLevels.h"
#include "tools/bench/TownRace.h"
#include "tools/command/Command.h"
#include "tools/playtest/driving/MissionDriver.h"

namespace vantrel {
namespace {

/// Metres from the camera within which traffic is counted.
constexpr float TRAFFIC_REACH = 200;

/// What the screen's drawing would lose without some renderers.
struct Share {
    double triangles = 0, draws = 0, shadowTriangles = 0, shadowDraws = 0;

    Share& operator+=(const Share& other) {
        triangles += other.triangles;
        draws += other.draws;
        shadowTriangles += other.shadowTriangles;
        shadowDraws += other.shadowDraws;
        return *this;
    }
    Share operator/(double count) const {
        return {triangles / count, draws / count, shadowTriangles / count, shadowDraws / count};
    }
};

Share Of(const Rendering::Statistics& drawn) {
    return {static_cast<double>(drawn.triangles), static_cast<double>(drawn.draws),
            static_cast<double>(drawn.shadowTriangles), static_cast<double>(drawn.shadowDraws)};
}

Share Less(const Share& whole, const Share& part) {
    return {whole.triangles - part.triangles, whole.draws - part.draws, whole.shadowTriangles - part.shadowTriangles,
            whole.shadowDraws - part.shadowDraws};
}

Share DrawnNow() {
    Rendering::CaptureScreen();
    return Of(Rendering::LastStatistics());
}

/// The screen drawn without them, against the screen drawn just before with them: some of what is drawn is handed to
/// the renderer for one drawing only. A particle emitter that was switched off and on would lose its particles and
/// start emitting, so it is only left without materials, which leaves it nothing to draw.
Share ShareOf(const std::vector<Ref<Renderer>>& renderers) {
    const Share whole = DrawnNow();
    std::vector<std::vector<std::shared_ptr<Material>>> materials;
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer.As<ParticleEmitter>()) {
            materials.push_back(std::exchange(renderer->materials, {}));
        } else {
            renderer->SetEnabled(false);
        }
    }
    const Share without = DrawnNow();
    auto kept = materials.begin();
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer.As<ParticleEmitter>()) {
            renderer->materials = std::move(*kept++);
        } else {
            renderer->SetEnabled(true);
        }
    }
    return Less(whole, without);
}

/// A vehicle's renderers, by the part of the car that they draw: the first name of their path under the vehicle that
/// is not one of the model's roots.
std::map<std::string, std::vector<Ref<Renderer>>> PartsOf(const Node& vehicle) {
    static const std::set<std::string_view> ROOTS = {"Model", "Optimizer"};
    std::map<std::string, std::vector<Ref<Renderer>>> parts;
    for (const Ref<Renderer>& renderer : vehicle.AllInChildren<Renderer>()) {
        if (!renderer->IsEnabled()) continue;
        std::vector<const Node*> line;
        for (const Node* node = &renderer->GetNode(); node && node != &vehicle; node = node->Parent().Get())
            line.push_back(node);
        std::string part = "itself";
        for (auto node = line.rbegin(); node != line.rend(); ++node) {
            if (!ROOTS.contains((*node)->Name())) {
                part = (*node)->Name();
                break;
            }
        }
        parts[part].push_back(renderer);
    }
    return parts;
}

std::string Describe(const Share& share) {
    return fmt::format("{:6.0f} triangles {:3.0f} draws, shadow {:6.0f} in {:3.0f}", share.triangles, share.draws,
                       share.shadowTriangles, share.shadowDraws);
}

/// Counts what each car of a race, or of the traffic in free roam, costs to draw, by pass and by part, at moments
/// of the run. It draws the screen again without each part, so it times nothing.
class CarShareBench : public Command {
public:
    void Declare(CommandLine& options) override {
        options.Flag("--roam", _isRoaming, "In free roam among the traffic, and not in the town race");
        options.Flag("--lowest", _isLowest, "At the lowest choice of every graphics option");
        options.Flag("--parts", _showsParts, "Also prints each car's share by the part of it that is drawn");
        options.Option("--seconds", _seconds, "Of driving, from the start");
        options.Option("--every", _every, "Seconds between the moments that are counted");
        options.Option("--size", _size, "Of the screen, in pixels");
    }

    int Run() override {
        GameDriver game({.size = _size});
        TownRace::LaunchAsNewPlayer(game);
        if (_isLowest) GraphicsLevels::Apply(GraphicsLevels::ChooseLowest);
        if (_isRoaming) {
            TownRace::Roam(game);
        } else {
            TownRace::Start(game, TownRace::WithOpponents(5));
        }

        std::map<std::string, Share> sums;
        std::map<std::string, int> counts;
        Share wholes;
        int moments = 0;
        for (double time = 0; time <= _seconds + 1e-6; time += _every) {
            if (time > 0) game.RunFor(_every);
            DrawnNow();
            const Share whole = DrawnNow();
            wholes += whole;
            ++moments;
            fmt::print("at {:.0f} s, the screen: {}\n", time, Describe(whole));
            for (const auto& [kind, vehicle] : Vehicles()) {
                // Part by part, as a car that is not drawn at all loses the labels and markers that follow it.
                Share share;
                std::vector<std::pair<std::string, Share>> parts;
                for (const auto& [part, renderers] : PartsOf(*vehicle)) {
                    parts.emplace_back(part, ShareOf(renderers));
                    share += parts.back().second;
                }
                sums[kind] += share;
                ++counts[kind];
                fmt::print("  {:<9} {:5.1f} m: {}\n", kind, CameraDistance(*vehicle), Describe(share));
                if (!_showsParts) continue;
                for (const auto& [part, partShare] : parts) fmt::print("    {:<18} {}\n", part, Describe(partShare));
            }
        }

        Figures figures;
        Share cars;
        for (const auto& [kind, sum] : sums) {
            cars += sum / moments;
            const Share each = sum / counts[kind];
            figures.Print(kind + "_count", static_cast<double>(counts[kind]) / moments);
            figures.Print(kind + "_triangles", each.triangles, 0);
            figures.Print(kind + "_draws", each.draws);
            figures.Print(kind + "_shadow_triangles", each.shadowTriangles, 0);
            figures.Print(kind + "_shadow_draws", each.shadowDraws);
        }
        const Share screen = wholes / moments;
        figures.Print("cars_triangles", cars.triangles, 0);
        figures.Print("cars_draws", cars.draws, 0);
        figures.Print("cars_shadow_triangles", cars.shadowTriangles, 0);
        figures.Print("cars_shadow_draws", cars.shadowDraws, 0);
        figures.Print("screen_triangles", screen.triangles, 0);
        figures.Print("screen_draws", screen.draws, 0);
        figures.Print("screen_shadow_triangles", screen.shadowTriangles, 0);
        figures.Print("screen_shadow_draws", screen.shadowDraws, 0);
        return VerifyMeasured(game, {});
    }

private:
    std::vector<std::pair<std::string, Ref<Node>>> Vehicles() const {
        std::vector<std::pair<std::string, Ref<Node>>> vehicles;
        if (!_isRoaming) {
            for (const Ref<CarPhysics>& car : MissionDriver::Current().GetCars())
                vehicles.emplace_back(car->IsPlayer() ? "player" : "opponent", car->GetNode());
            return vehicles;
        }
        vehicles.emplace_back("player", CarPhysics::player->GetNode());
        for (const Ref<Traffic>& traffic : Scenes::FindAll<Traffic>()) {
            for (const Ref<TrafficVehicle>& vehicle : traffic->Vehicles()) {
                if (vehicle->GetNode().IsActive() && CameraDistance(vehicle->GetNode()) < TRAFFIC_REACH)
                    vehicles.emplace_back("traffic", vehicle->GetNode());
            }
        }
        return vehicles;
    }

    static float CameraDistance(const Node& vehicle) {
        return Distance(GameCamera::instance->camera->GetNode().Position(), vehicle.Position());
    }

    bool _isRoaming = false;
    bool _isLowest = false;
    bool _showsParts = false;
    float _seconds = 30;
    float _every = 5;
    Int2 _size{1280, 720};
};

}  // namespace

REGISTER_COMMAND(CarShareBench, "vantrel-bench", "car-share",
                 "Counts the triangles and draws of each car of the town race, or of the traffic, by pass and part");

}  // namespace vantrel
