/*
 * Photographs a car, template, model or scene from several sides and writes the views as one PNG
 * sheet. Run loads the subject, plays the script lines and the wait, and then measures what is
 * there; those bounds place the floor and aim the camera. Measuring has to come before the stage
 * is set, or the floor would count as part of the subject. The exit code is 1 if the game has
 * problems to report.
 */
#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/car/catalogue/CarInventory.h"
#include "kit/screenshot/ScreenshotWriter.h"
#include "tools/command/Command.h"
#include "tools/playtest/ShowCar.h"
#include "tools/playtest/Verb.h"

namespace vantrel {
namespace {

constexpr float FRAME_MARGIN = 1.08f;
/// Metres. Anything wider is taken to bring its own ground.
constexpr float MAX_SIZE_ON_FLOOR = 150;
// How long the game runs after a car's lamps are switched on, before the script lines and the
// wait.
constexpr double POP_UP_SECONDS = 1.1;

std::vector<float> ParseNumbers(const std::string& text, size_t count) {
    std::vector<float> numbers;
    for (const std::string& piece : Strings::Split(text, ',')) {
        // A piece that is no number is left out and shows in the count: "35,x" gives one number
        // where two are due, and throws.
        if (const std::optional<double> number = Strings::ParseNumber(piece))
            numbers.push_back(static_cast<float>(*number));
    }
    if (numbers.size() != count)
        throw std::runtime_error(fmt::format("\"{}\" is not {} numbers with commas", text, count));
    return numbers;
}

/// `name` itself, or the one template or model whose path ends in it.
std::string FindFile(const std::string& name) {
    std::vector<std::string> found;
    for (const char* folder : {"templates", "models", "scenes"}) {
        for (const std::string& path : ContentFiles::List(folder)) {
            // A full path wins at once, even if other matches were already found.
            if (path == name) return path;
            // The slash makes the name match whole parts of a path: "samples/Tree" finds
            // models/samples/Tree.glb, while "ree" does not.
            if (path.ends_with('/' + name + ".yaml") || path.ends_with('/' + name + ".glb")) found.push_back(path);
        }
    }
    if (found.empty()) throw std::runtime_error(fmt::format("there is no template, model or scene \"{}\"", name));
    if (found.size() > 1)
        throw std::runtime_error(fmt::format("\"{}\" could be {}", name, Strings::Join(found, " or ")));
    return found[0];
}

class Preview : public Command {
public:
    void Declare(CommandLine& line) override {
        line.Option("name", _name,
                    "A car's ident, or a template, model or scene: its path, or the end of it without the extension");
        line.Require("name");
        line.Option("--out", _file, "The PNG file to write");
        line.Option("--size", _size, "Of each view, in pixels");
        line.Option("--view", _views,
                    "BEARING,HEIGHT in degrees: 0,0 is from the front, 90,0 from its right; may be repeated");
        line.Option("--target", _target, "X,Y,Z to look at, instead of the middle");
        line.Option("--distance", _distance, "Metres from the target, instead of fitting it all in");
        line.Option("--fov", _fieldOfView, "Degrees from bottom to top");
        line.Option("--lighting", _lighting, "One of templates/lighting, if it brings no sun of its own");
        line.Option("--wait", _wait, "Seconds to run first, for what assembles itself");
        line.Option("--do", _scriptLines, "A line of a play script to run before the wait; may be repeated");
        line.Flag("--no-floor", _hasNoFloor, "Leave the floor out");
        line.Option("--dressed", _dressing, "Fit a car with parts, paints and vinyls; each number from 0 picks others");
        line.Flag("--lamps", _hasLampsOn, "Switch a car's lamps on");
        line.Flag("--optimized", _isOptimized, "Show a car as the computer drives it");
    }

    int Run() override {
        GameDriver game({.size = _size});
        game.MountPacks();
        // An ident in the car inventory comes before a file of the same name.
        if (CarInventory::instance().bodyworks->GetBodyworkByIdent(_name)) {
            LoadCar(game);
        } else {
            Load(FindFile(_name));
        }
        for (const std::string& line : _scriptLines) Verb::RunLine(game, line);
        game.RunFor(_wait);

        const Bounds bounds = MeasureSubject();
        SetUpStage(bounds);
        Files::Write(_file, Photograph(bounds).EncodePng());
        fmt::print("{}: {:.2f} x {:.2f} x {:.2f} m, {} triangles\n", _file, bounds.Size().x, bounds.Size().y,
                   bounds.Size().z, _triangleCount);

        game.Stop();
        return game.Problems().empty() ? 0 : 1;
    }

private:
    static void Load(const std::string& path) {
        if (!path.starts_with("scenes/")) {
            Instantiate(Assets::Require<Template>(path));
        } else if (!Scenes::Load(path)) {
            throw std::runtime_error(fmt::format("cannot load {}", path));
        }
    }

    void LoadCar(GameDriver& game) const {
        CarConfig config = ShowCar::FactoryConfig(_name);
        // 0 already picks a set of parts; the default of -1 keeps the factory look.
        if (_dressing >= 0) ShowCar::Dress(config, _dressing);
        // The wheels of an optimised car are photographed in the light that there is.
        SetUpLighting();
        Node& car = ShowCar::Assemble(game, config);
        if (_isOptimized) ShowCar::Optimize(game, car);
        if (!_hasLampsOn) return;
        ShowCar::SwitchLampsOn(car);
        game.RunFor(POP_UP_SECONDS);
    }

    // Adds to `_triangleCount` as it goes, so a second call would count the triangles twice.
    // Renderers that are not meshes widen the bounds but add no triangles.
    Bounds MeasureSubject() {
        Bounds bounds;
        for (const Ref<Renderer>& renderer : Scenes::FindAll<Renderer>()) {
            if (!renderer->IsRunning()) continue;
            bounds.Include(renderer->WorldBounds());
            const Ref<MeshRenderer> meshRenderer = renderer.As<MeshRenderer>();
            if (meshRenderer && meshRenderer->mesh) _triangleCount += meshRenderer->mesh->TriangleCount();
        }
        if (bounds.IsEmpty()) throw std::runtime_error(fmt::format("\"{}\" shows nothing", _name));
        return bounds;
    }

    void SetUpLighting() const {
        // A sun that is already there is kept, which also lets LoadCar set up the light before
        // SetUpStage asks for it again.
        if (Sun::Current()) return;
        Instantiate(Assets::Require<Template>(fmt::format("templates/lighting/{}.yaml", _lighting)));
    }

    void SetUpStage(const Bounds& bounds) const {
        SetUpLighting();
        // The size compared here is the diagonal of the bounds, not their width.
        if (_hasNoFloor || Length(bounds.Size()) > MAX_SIZE_ON_FLOOR) return;
        Node& floor = Node::Create("Floor");
        // The floor lies at 0, or lower if the subject reaches below that: a lowest point of 0.4
        // leaves it at 0, and one of -0.3 takes it down to -0.3.
        floor.SetPosition({bounds.Center().x, std::min(bounds.min.y, 0.f), bounds.Center().z});
        floor.SetLocalScale(Vec3(4000));
        MeshRenderer& renderer = floor.Add<MeshRenderer>();
        renderer.mesh = Assets::Require<Mesh>("shapes/Plane");
        renderer.SetMaterial(Material::Named("Matte"));
        renderer.tint = {0.42f, 0.42f, 0.43f};
        renderer.shadows = ShadowCasting::Off;
    }

    Image Photograph(const Bounds& bounds) {
        if (_views.empty()) _views = {"35,12", "215,14", "90,2", "0,5", "180,5", "125,50"};
        const int count = static_cast<int>(_views.size());
        // One view takes one column, two to four take two, and more take three. Rows are rounded
        // up, so five views make two rows and leave one cell black.
        const int columns = count <= 4 ? std::min(count, 2) : 3;
        const int rows = (count + columns - 1) / columns;

        Camera& camera = Node::Create("Preview camera").Add<Camera>();
        camera.fieldOfView = _fieldOfView;
        Image sheet(_size * Int2(columns, rows), Color::BLACK);
        for (int i = 0; i < count; ++i) {
            Aim(camera, bounds, ParseNumbers(_views[i], 2));
            // Rows are filled from the highest y down: of six views, the first goes to cell (0, 1)
            // and the fifth to (1, 0).
            sheet.Paste(ScreenshotWriter::Capture(camera, _size), _size * Int2(i % columns, rows - 1 - i / columns));
        }
        return sheet;
    }

    void Aim(Camera& camera, const Bounds& bounds, const std::vector<float>& angles) const {
        Vec3 target = bounds.Center();
        if (!_target.empty()) {
            const std::vector<float> numbers = ParseNumbers(_target, 3);
            target = {numbers[0], numbers[1], numbers[2]};
        }
        // Bearing 0 turns the camera by 180 degrees, so that it looks back at the subject's front.
        const Quat rotation = FromEuler(angles[1], angles[0] + 180, 0);
        const float distance = _distance > 0 ? _distance : FittingDistance(camera, bounds, target, rotation);
        camera.GetNode().SetPose(target - rotation * FORWARD * distance, rotation);
        // The near plane follows the distance, so that close views are not cut open: 6 m gives 0.2
        // m, and the limits hold it between 0.01 and 5.
        camera.nearClip = Clamp(distance / 30, 0.01f, 5.f);
        camera.farClip = std::max(distance * 4, CameraSettings().farClip);

        const Ref<Sun> sun = Sun::Current();
        // Set again for each view, because a fitted distance changes with the angle.
        if (sun && Length(bounds.Size()) <= MAX_SIZE_ON_FLOOR)
            sun->shadowDistance = distance + 2 * Length(bounds.Size());
    }

    // A corner is in view if its sideways offset, with the margin, is at most slope * (distance +
    // offset.z). This is solved for the distance, and the largest answer over the corners and both
    // axes wins. At 640 x 400 and 30 degrees the slopes are about 0.429 and 0.268, so a corner 2 m
    // aside, 1 m up and 3 m nearer needs 8.0 m for its width and 7.0 m for its height, and 8.0 is
    // kept.
    float FittingDistance(const Camera& camera, const Bounds& bounds, Vec3 target, Quat rotation) const {
        const Vec2 slopes = Vec2(_size) / static_cast<float>(_size.y) * std::tan(camera.fieldOfView * DEG_TO_RAD / 2);
        float distance = 0.1f;
        for (const Vec3& corner : bounds.Corners()) {
            const Vec3 offset = Inverse(rotation) * (corner - target);
            const Vec2 needed = glm::abs(Vec2(offset)) * FRAME_MARGIN / slopes - offset.z;
            distance = std::max({distance, needed.x, needed.y});
        }
        return distance;
    }

    std::string _name, _target;
    std::string _file = "preview.png";
    std::string _lighting = "Day";
    std::vector<std::string> _views, _scriptLines;
    Int2 _size{640, 400};
    // 0 or less means that the distance is fitted to the subject.
    float _distance = 0;
    float _fieldOfView = 30;
    float _wait = 1;
    bool _hasNoFloor = false;
    int _dressing = -1;
    bool _hasLampsOn = false;
    bool _isOptimized = false;
    size_t _triangleCount = 0;
};

}  // namespace

REGISTER_COMMAND(Preview, "vantrel-bake", "preview", "Renders a template from several sides into one PNG");

}  // namespace vantrel
