/*
 * Draws a landscape with many props from a fixed camera, and prints the cost of a frame with and
 * without drawing, along with the counts of triangles and draws. Run sets up the scene, adds the
 * post effects if asked, lets the game settle and then measures, first undrawn frames and then
 * drawn ones. PostEffects hangs itself on the camera: it makes the camera draw into a texture, and
 * after each drawing runs a chain of passes over that texture. Its materials are built once and
 * given new textures each time.
 */
#include "engine/content/Assets.h"
#include "engine/data/Documents.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/assets/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "tools/bench/Cost.h"
#include "tools/command/Command.h"
#include "tools/playtest/Pictures.h"

namespace vantrel {
namespace {

/// Props along the road, each with a material of its own so that each is a draw. Every fourth is a ball of car paint.
void AddProps(int count) {
    for (int i = 0; i < count; ++i) {
        const bool isBall = i % 4 == 0;
        Node& node = Node::Create("Prop");
        // Seven columns 3.3 apart, from -8.9 to 10.9, each prop 0.9 further off than the last.
        // With 185 props the last, i = 184, stands at x -2.3 and z 173.6.
        node.SetPosition({static_cast<float>(i % 7 - 3) * 3.3f + 1, 0.7f, 8 + static_cast<float>(i) * 0.9f});
        node.SetLocalScale(Vec3(1.4f));
        MeshRenderer& renderer = node.Add<MeshRenderer>();
        renderer.mesh = Assets::Require<Mesh>(isBall ? "shapes/Sphere" : "shapes/Cylinder");
        renderer.SetMaterial(Material::Named(isBall ? "CarPaint" : "Matte"));
        // Steps of 0.37 round the colour circle keep neighbours apart: props 0 to 3 get the hues
        // 0, 0.37, 0.74 and 0.11.
        renderer.OwnMaterial().Set(Material::MAIN_COLOR,
                                   Color::FromHsv(Wrap(static_cast<float>(i) * 0.37f, 1), 0.6f, 0.7f));
    }
}

// Builds the material from a line of YAML, as if read from a file. The doubled braces come out of
// the format as single ones, and values must itself be a YAML map in braces. The shader's name is
// also passed to ParseYaml beside the text.
std::shared_ptr<Material> PostMaterial(const char* shader, const char* values) {
    auto material = std::make_shared<Material>();
    ReadValue(*material,
              ParseYaml(fmt::format("{{shader: shaders/post/{}.glsl, values: {}}}", shader, values), shader));
    return material;
}

/// The passes that a race runs with glow, speed blur and colour fringes on.
class PostEffects {
public:
    explicit PostEffects(Camera& camera) : _camera(camera) {
        // A child of the main camera's node, so that it follows the main view.
        Camera& glowCamera = Node::Create("Glow camera", camera.GetNode()).Add<Camera>();
        glowCamera.depth = -1;
        glowCamera.layers = LayerSet::Of({"Glow"});
        glowCamera.clearing = Camera::Clearing::Color;
        // A quarter of the size each way: 320 by 180 for a screen of 1280 by 720.
        glowCamera.target = RenderTarget::Borrow({camera.PixelSize() / 4, RenderTarget::Planes::ColorAndDepth});
        _mask->Set("_GlowTex", glowCamera.target);
        _radialBlur->keywords = {"POSTPRO_GLOW_ENABLED"};
        _composite->keywords = {"POSTPRO_RADIAL_BLUR_ENABLED", "POSTPRO_CHROMATIC_ABERRATION_ENABLED",
                                "POSTPRO_GLOW_ENABLED"};
        // The camera must draw into a texture and not straight to the screen, because the passes
        // in Run read its picture.
        camera.target = RenderTarget::Borrow({camera.PixelSize(), RenderTarget::Planes::ColorAndDepth});
        // The callback holds this, so the object must stay where it was built. RenderBench makes
        // it in place inside an optional for its whole use.
        _afterDrawing = camera.onAfterDrawing.Subscribe([this] { Run(); });
    }

private:
    void Run() {
        const std::shared_ptr<RenderTarget> color = _camera->target;
        const auto filtered = [&](std::shared_ptr<Texture> source, std::shared_ptr<Material> material, int divisor) {
            // The divisor applies to the full picture and not to the source, so three passes in a
            // row with 4 all give a quarter of the size, not ever smaller ones.
            std::shared_ptr<RenderTarget> result = RenderTarget::Borrow({color->Size() / divisor});
            Rendering::Blit(std::move(source), result, std::move(material));
            return result;
        };
        // Read from the inside out: the mask picks what glows, then one blur runs over that result
        // and the other over the blurred one.
        const std::shared_ptr<RenderTarget> glow = filtered(filtered(filtered(color, _mask, 4), _blurH, 4), _blurV, 4);
        // The speed blur brings the glow to the composite, as in a race.
        _radialBlur->Set("_GlowTex", glow);
        // Set before the passes that read them: the radial blur runs while the next line is worked
        // out, and the composite in the blit after it.
        _composite->Set("_GlowTex", glow);
        _composite->Set("_RadialBlurTex", filtered(color, _radialBlur, 3));
        // The one pass without a borrowed target. It joins the full picture with the glow and the
        // speed blur set above.
        Rendering::Blit(color, nullptr, _composite);
    }

    Ref<Camera> _camera;
    Subscription _afterDrawing;
    // These materials are made before the constructor's body runs, which already sets textures and
    // keywords on them.
    std::shared_ptr<Material> _mask = PostMaterial("GlowMask", "{_MaskMultiplier: 1}");
    std::shared_ptr<Material> _blurH = PostMaterial("BlurH", "{_BlurRadius: 0.04, _BlurMultiplier: 1.4}");
    std::shared_ptr<Material> _blurV = PostMaterial("BlurV", "{_BlurRadius: 0.04, _BlurMultiplier: 1.4}");
    std::shared_ptr<Material> _radialBlur =
        PostMaterial("RadialBlur",
                     "{_StepBlur: 0.01, _MinDistanceBlur: 0.4, _MaxDistanceBlur: 1, _VerticalFactor: 0.6,"
                     " _CenterScreenCoords: [0.5, 0.4], _VanishingPointScreenCoords: [0.5, 0.6]}");
    std::shared_ptr<Material> _composite =
        PostMaterial("Composite", "{_RadialBlurPower: 1, _ChromaticAberrationOffset: 0.002, _GlowIntensity: 1}");
};

class RenderBench : public Command {
public:
    void Declare(CommandLine& options) override {
        options.Option("--size", _size, "Of the screen");
        options.Option("--frames", _frames, "How many to measure");
        options.Option("--props", _props, "How many to add to the landscape; the default fills the budget of a stage");
        options.Option("--samples", _samples, "Of anti-aliasing");
        options.Option("--picture", _picture, "A PNG file to write the view to");
        options.Flag("--no-shadows", _hasNoShadows, "Switch the sun's shadows off");
        options.Flag("--post", _hasPostEffects, "Add glow, speed blur and colour fringes");
    }

    int Run() override {
        GameDriver game({.size = _size});
        SetUpScene();
        std::optional<PostEffects> effects;
        // Finds the camera that SetUpScene made, so it cannot come earlier.
        if (_hasPostEffects) effects.emplace(*Scenes::Find<Camera>());
        // Two seconds of game time pass before the measuring, so that the start of the scene is
        // not in the figures.
        game.RunFor(2);
        const Cost unshown = MedianCost(_frames, [&] { game.RunFrames(); });

        const Image picture = TakePicture(game);
        // The picture is taken in any case, and only the writing depends on the option, so the
        // runs with and without it do the same work before the drawn frames.
        if (!_picture.empty()) Files::Write(_picture, picture.EncodePng());

        const Cost shown = MedianFrameCost(game, _frames);

        // These are the counts of the last drawing, so they are read straight after the measured
        // frames.
        const Rendering::Statistics drawn = Rendering::LastStatistics();
        fmt::print("triangles: {}\ndraws: {}\nshadow_triangles: {}\nshadow_draws: {}\n", drawn.triangles, drawn.draws,
                   drawn.shadowTriangles, drawn.shadowDraws);
        // The rate follows from the median frame: 8 ms give 125 frames a second.
        fmt::print("frame_ms: {:.2f}\nfps: {:.1f}\n", shown.x, 1000 / shown.x);
        // z covers all threads, the main one included. With 8 ms in y and 20 in z, the others took
        // 12.
        fmt::print("main_thread_ms: {:.2f}\nother_threads_ms: {:.2f}\n", shown.y, shown.z - shown.y);
        fmt::print("unshown_frame_ms: {:.4f}\n", unshown.x);
        return game.Problems().empty() ? 0 : 1;
    }

private:
    void SetUpScene() const {
        Instantiate(Assets::Require<Template>("templates/samples/Showcase.yaml"));
        Instantiate(Assets::Require<Template>("templates/lighting/Day.yaml"));
        // The sun is looked up after the lighting template is in the scene.
        Sun::Current()->castsShadows = !_hasNoShadows;
        Rendering::SetAntiAliasing(_samples);
        AddProps(_props);
        Node::Create("Camera").Add<Camera>().GetNode().SetPose({0, 2.4f, -9}, FromEuler(6, 0, 0));
    }

    Int2 _size{1280, 720};
    int _frames = 100;
    int _props = 185;
    int _samples = 0;
    std::string _picture;
    bool _hasNoShadows = false;
    bool _hasPostEffects = false;
};

}  // namespace

REGISTER_COMMAND(RenderBench, "vantrel-bench", "render",
                 "The time to draw a landscape with about as much in view as a stage");

}  // namespace vantrel
