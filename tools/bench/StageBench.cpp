#include <chrono>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"
#include "game/world/scenery/StagePerLayerCullingSetup.h"
#include "game/world/stages/StageAtlas.h"
#include "kit/culling/LayerCulling.h"
#include "tools/command/Command.h"
#include "tools/playtest/GameDriver.h"

namespace vantrel {
namespace {

/// Where the driver's camera is, from the car.
constexpr Vec3 CHASE_OFFSET{0, 2.1f, -5.5f};
constexpr float CHASE_PITCH = 5, CHASE_FIELD_OF_VIEW = 56, CHASE_FAR_CLIP = 2500;
constexpr int UNSHOWN_FRAMES = 300;
/// Metres: between rays along a lane and across a road, how far in from the road's edges they keep, and how high above
/// the middle line they start.
constexpr float RAY_STEP = 1, RAY_SPACING = 1.5f, EDGE_ROOM = 0.75f, RAY_HEIGHT = 2.5f;
/// Metres by which the road may bend up or down from one ray to the next before it counts as a step.
constexpr float STEP_LIMIT = 0.05f;
constexpr int LISTED_PROBLEMS = 12;

/// Rays down every lane of every road, looking for what a car should never meet.
class LaneSurvey {
public:
    void Survey(const std::string& name, const StageAtlas::Road& road) {
        const int across = std::max(FloorToInt((road.width - 2 * EDGE_ROOM) / RAY_SPACING), 0);
        for (int lane = 0; lane <= across; ++lane) {
            const float offset = (static_cast<float>(lane) - static_cast<float>(across) / 2) * RAY_SPACING;
            std::vector<float> heights;
            for (float distance = 0; distance <= road.length; distance += RAY_STEP) {
                // The atlas's points lie 4 m apart, so the way the road runs is taken over two of them.
                const Vec3 ahead = Flatten(road.At(distance + 4).position - road.At(distance - 4).position);
                const Vec3 point = road.At(distance).position + Normalize(Cross(UP, ahead)) * offset;
                if (const std::optional<float> height = Cast(name, point)) {
                    heights.push_back(*height);
                    if (const float kink = Kink(heights); kink > STEP_LIMIT)
                        Report(_steps, name, point, fmt::format("a kink of {:.2f} m", kink));
                } else {
                    heights.clear();
                }
            }
        }
    }

    void Print() const {
        fmt::print("lane_rays {}  holes {}  kinks {}  terrain {}  props {}\n", _rays, _holes, _steps, _terrain, _props);
        for (const std::string& problem : _problems) fmt::print("  {}\n", problem);
    }

    /// Kinks are only listed: a car rides over a few centimetres.
    bool IsClean() const { return _holes + _terrain + _props == 0; }

private:
    /// How far the last height lies from the line through the two before it.
    static float Kink(const std::vector<float>& heights) {
        const size_t count = heights.size();
        return count < 3 ? 0 : std::abs(heights[count - 1] - 2 * heights[count - 2] + heights[count - 3]);
    }

    /// The height of the road there, if it is what the ray meets first.
    std::optional<float> Cast(const std::string& road, Vec3 point) {
        ++_rays;
        const std::optional<RayHit> hit = Physics::Raycast({point + UP * RAY_HEIGHT, -UP}, 2 * RAY_HEIGHT);
        if (!hit) {
            Report(_holes, road, point, "a hole");
            return std::nullopt;
        }
        const Node& struck = hit->collider->GetNode();
        if (struck.Layer() == Layers::Index("Road")) return hit->point.y;
        if (struck.Layer() == Layers::Index("Terrain")) {
            Report(_terrain, road, point, "the terrain");
        } else {
            Report(_props, road, point,
                   fmt::format("\"{}\" on the layer {}", struck.Name(), Layers::Name(struck.Layer())));
        }
        return std::nullopt;
    }

    void Report(int& count, const std::string& road, Vec3 point, const std::string& what) {
        if (count++ < LISTED_PROBLEMS) {
            _problems.push_back(
                fmt::format("{} on {} at ({:.1f}, {:.2f}, {:.1f})", what, road, point.x, point.y, point.z));
        }
    }

    int _rays = 0, _holes = 0, _steps = 0, _terrain = 0, _props = 0;
    std::vector<std::string> _problems;
};

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Visits the places of a stage whose names start with "View".
class StageBench : public Command {
public:
    void Declare(CommandLine& line) override {
        line.Option("--scene", _scene, "The stage's scene");
        line.Option("--only", _only, "Visit only the places whose names hold this; may be repeated");
        line.Option("--out", _folder, "Save a picture of each place in this folder");
        line.Option("--size", _size, "Of the screen, in pixels");
        line.Option("--frames", _frames, "How many are timed at each place; the fastest counts");
        line.Flag("--lanes", _surveysLanes, "Cast rays down every lane for holes, steps, terrain and props");
    }

    int Run() override {
        GameDriver game({.size = _size});
        game.MountPacks();
        fmt::print("load_ms {:.0f}\n", MillisecondsOf([&] {
                       if (!Scenes::Load(_scene)) throw std::runtime_error("cannot load " + _scene);
                       game.RunFrames(2);
                   }));

        const auto& atlas = *Scenes::Find<StageMap>()->atlas;
        if (_surveysLanes) {
            LaneSurvey survey;
            for (const auto& [name, road] : atlas.roads) survey.Survey(name, road);
            survey.Print();
            if (!survey.IsClean()) return 1;
        }

        Camera& camera = Node::Create("Camera").Add<Camera>();
        camera.isMain = true;
        camera.fieldOfView = CHASE_FIELD_OF_VIEW;
        camera.farClip = CHASE_FAR_CLIP;
        camera.layers = ~LayerSet::Of({"MiniMap"});
        if (const auto setup = Scenes::Find<StagePerLayerCullingSetup>())
            setup->ApplyTo(camera.GetNode().Add<LayerCulling>());
        fmt::print("first_picture_ms {:.0f}\n", MillisecondsOf([&] { game.RunShownFrame(); }));
        for (const auto& entry : atlas.places) {
            const auto isNamed = [&](const std::string& part) { return entry.first.find(part) != std::string::npos; };
            if (std::ranges::any_of(_only.empty() ? std::vector<std::string>{"View"} : _only, isNamed)) {
                Visit(game, camera, entry.first, entry.second);
            }
        }
        fmt::print("unshown_frame_ms {:.3f}\n",
                   MillisecondsOf([&] { game.RunFrames(UNSHOWN_FRAMES); }) / UNSHOWN_FRAMES);
        game.Stop();
        return game.Problems().empty() ? 0 : 1;
    }

private:
    void Visit(GameDriver& game, Camera& camera, const std::string& name, const StageAtlas::Place& place) const {
        camera.GetNode().SetPose(place.position + place.rotation * CHASE_OFFSET,
                                 place.rotation * FromEuler(CHASE_PITCH, 0, 0));
        game.RunFrames(2);
        Image picture;
        double fastest = std::numeric_limits<double>::max();
        for (int i = 0; i < _frames; ++i)
            fastest = std::min(fastest, MillisecondsOf([&] { picture = Rendering::CaptureScreen(); }));

        const Rendering::Statistics drawn = Rendering::LastStatistics();
        fmt::print("{:<20} {:5.1f} ms {:7} triangles {:4} draws\n", name, fastest, drawn.triangles, drawn.draws);
        if (!_folder.empty()) Files::Write(std::filesystem::path(_folder) / (name + ".png"), picture.EncodePng());
    }

    std::string _scene = "Lakeside", _folder;
    std::vector<std::string> _only;
    Int2 _size{1280, 720};
    int _frames = 5;
    bool _surveysLanes = false;
};

}  // namespace

REGISTER_COMMAND(StageBench, "vantrel-bench", "stage", "Times the loading of a stage and the views from its roads");

}  // namespace vantrel
