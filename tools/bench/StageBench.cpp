/*
 * Times a stage from its loading to its pictures: the load, the first drawn frame, a capture at
 * each chosen place of its atlas, and a run of frames that are not drawn. One camera serves every
 * visit and is moved from place to place. The timings don't affect the exit code: it is 1 when the
 * lane survey is not clean or when the game has problems to report.
 */
#include <chrono>

#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"
#include "game/world/scenery/StagePerLayerCullingSetup.h"
#include "game/world/stages/StageAtlas.h"
#include "kit/culling/LayerCulling.h"
#include "tools/command/Command.h"
#include "tools/playtest/GameDriver.h"
#include "tools/playtest/driving/LaneSurvey.h"

namespace vantrel {
namespace {

/// Where the driver's camera is, from the car.
constexpr Vec3 CHASE_OFFSET{0, 2.1f, -5.5f};
constexpr float CHASE_PITCH = 5, CHASE_FIELD_OF_VIEW = 56, CHASE_FAR_CLIP = 2500;
constexpr int UNSHOWN_FRAMES = 300;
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
            survey.Survey(atlas);
            survey.Print();
            // A survey that is not clean ends the run here, before the camera is made and before
            // any view is timed.
            if (!survey.IsClean()) return 1;
        }

        Camera& camera = Node::Create("Camera").Add<Camera>();
        camera.isMain = true;
        camera.fieldOfView = CHASE_FIELD_OF_VIEW;
        camera.farClip = CHASE_FAR_CLIP;
        // The complement of the set: the camera draws every layer but this one.
        camera.layers = ~LayerSet::Of({"MiniMap"});
        if (const auto setup = Scenes::Find<StagePerLayerCullingSetup>())
            setup->ApplyTo(camera.GetNode().Add<LayerCulling>());
        // Drawn and timed before the visits, so that what is made at the first draw is not charged
        // to the first place.
        fmt::print("first_picture_ms {:.0f}\n", MillisecondsOf([&] { game.RunShownFrame(); }));
        for (const auto& entry : atlas.places) {
            const auto isNamed = [&](const std::string& part) { return entry.first.find(part) != std::string::npos; };
            // Names given with --only replace "View" rather than add to it, and a part may match
            // anywhere in the name: "Bridge" alone visits "Old Bridge" but not "View 1".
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
        // The place's rotation turns the offset too, which keeps the camera behind the car
        // whichever way the place faces. An unturned place at the origin puts it at (0, 2.1,
        // -5.5). The pitch is multiplied on the right, so it tilts about the camera's own axis.
        camera.GetNode().SetPose(place.position + place.rotation * CHASE_OFFSET,
                                 place.rotation * FromEuler(CHASE_PITCH, 0, 0));
        game.RunFrames(2);
        Image picture;
        double fastest = std::numeric_limits<double>::max();
        // Interruptions by other work can only lengthen a capture, so the shortest is nearest to
        // the real cost: 9, 7 and 12 ms count as 7. The picture that is kept is the last one, not
        // the fastest.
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
