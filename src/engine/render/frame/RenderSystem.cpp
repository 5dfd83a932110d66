/*
 * Draws each frame by turning cameras, their command lists and the overlay into passes. Draw and
 * CaptureScreen both go through DrawScreen, and whatever it draws reaches the device by way of
 * Submit. Submit executes a pass at once while _isDrawingScreen is set; otherwise it queues passes
 * that have a target, and UseGpu replays that queue before handing out the device. Offscreen
 * targets come from a pool that tells by reference count which are free.
 */
#include "engine/render/frame/RenderSystem.h"

#include "engine/platform/Application.h"
#include "engine/render/frame/CommandRecorder.h"
#include "engine/render/frame/ScenePass.h"
#include "engine/render/gl/Gpu.h"

namespace vantrel {
namespace {

// A target last used in frame 100 is kept through frame 160 and dropped in frame 161.
constexpr int64_t POOL_PATIENCE_FRAMES = 60;

}  // namespace

REGISTER_SYSTEM(RenderSystem);

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

void RenderSystem::BeginFrame() {
    isScreenCovered = false;
    renderers.ForgetInstances();
    // A count above one means someone besides the pool holds the target. Renewing its frame first
    // keeps the erasure below from dropping it.
    for (PooledTarget& pooled : _pool) {
        if (pooled.target.use_count() > 1) pooled.lastUsedFrame = Time::Frame();
    }
    std::erase_if(
        _pool, [](const PooledTarget& pooled) { return Time::Frame() - pooled.lastUsedFrame > POOL_PATIENCE_FRAMES; });
}

void RenderSystem::Draw(bool isShown) {
    renderers.ReportVisibility(cameras);
    if (!isShown) {
        // With _isDrawingScreen unset, these passes go to the backlog and wait for the next
        // UseGpu.
        for (const Ref<Camera>& camera : CamerasByDepth()) KeepCommandResults(*camera);
        return;
    }
    // Whether a camera draws to the screen is known only from the last picture, so smoothing
    // starts one picture after such a camera appears.
    const std::shared_ptr<RenderTarget> buffer =
        antiAliasing > 1 && _hadCameraOnScreen ? BorrowScreenBuffer() : nullptr;
    DrawScreen(buffer);
    // The engine shows the window's picture once the frame's last routines have run.
    if (buffer) _gpu->CopyToWindow(*buffer);
}

Image RenderSystem::CaptureScreen() {
    // A nested DrawScreen would replace _screenBuffer and reset the flags of the picture in
    // progress.
    if (_isDrawingScreen) throw std::logic_error("the screen cannot be captured while it is being drawn");
    const std::shared_ptr<RenderTarget> buffer = BorrowScreenBuffer();
    DrawScreen(buffer);
    Image image = _gpu->ReadPixels(*buffer);
    for (Pixel& pixel : image.pixels) pixel.a = 255;
    return image;
}

std::shared_ptr<RenderTarget> RenderSystem::BorrowScreenBuffer() {
    return BorrowTarget({Application::ScreenSize(), RenderTarget::Planes::ColorAndDepth, antiAliasing});
}

std::vector<Ref<Camera>> RenderSystem::CamerasByDepth() const {
    std::vector<Ref<Camera>> ordered;
    for (const Ref<Camera>& camera : cameras) {
        const auto isLater = [&](const Ref<Camera>& other) { return other->depth > camera->depth; };
        // Inserting before the first greater depth keeps equal depths in order of enabling: A, B,
        // C at depths 0, -1, 0 come out as B, A, C.
        ordered.insert(std::ranges::find_if(ordered, isLater), camera);
    }
    return ordered;
}

void RenderSystem::DrawScreen(std::shared_ptr<RenderTarget> buffer) {
    if (!isScreenCovered) Rendering::onBeforeDraw();
    Gpu& gpu = UseGpu();
    // Reset after UseGpu has replayed the backlog, so that the statistics start with this picture.
    gpu.statistics = {};
    _screenBuffer = std::move(buffer);
    _isDrawingScreen = true;

    _isScreenUntouched = true;
    _hadCameraOnScreen = false;
    for (const Ref<Camera>& camera : CamerasByDepth()) {
        // The list is a copy, and callbacks of an earlier camera may have destroyed or stopped
        // this one.
        if (!camera || !camera->IsRunning()) continue;
        RunGuarded(camera.Get(), [&] { isScreenCovered ? KeepCommandResults(*camera) : DrawCamera(*camera); });
    }
    CommandList overlay;
    Rendering::onDrawOverlay(overlay);
    RunGuarded(nullptr, [&] { RunOverScreen(overlay); });
    if (_isScreenUntouched) Submit(Pass::Clearing(nullptr, Color::BLACK));

    _statistics = gpu.statistics;
    _screenBuffer = nullptr;
    _isDrawingScreen = false;
    gpu.FreeUnused();
}

void RenderSystem::DrawCamera(Camera& camera) {
    camera.onBeforeCulling();
    camera.onBeforeDrawing();
    if (!camera.target) _hadCameraOnScreen = true;

    const View view = View::Of(camera);
    const bool drawsSky = camera.clearing == Camera::Clearing::Sky && !camera.replacementShader;
    if (camera.clearing != Camera::Clearing::Nothing) {
        // The sky fills whatever the opaque scene leaves, unless something drawn before the scene shows through.
        const bool skyCovers = drawsSky && std::ranges::none_of(camera._commands, [](const auto& list) {
                                   return list.first == Camera::Stage::BeforeScene;
                               });
        // Depth clearing keeps the colour of earlier cameras. A covering sky needs no colour
        // either, but with a BeforeScene list the background is cleared first.
        const bool keepsColor = camera.clearing == Camera::Clearing::Depth || skyCovers;
        Pass clearing = Pass::Clearing(camera.target, keepsColor ? std::nullopt : std::optional(camera.background));
        clearing.isCovering = clearing.isCovering || skyCovers;
        Submit(std::move(clearing));
    }
    RunCommands(camera, Camera::Stage::BeforeScene, view);

    std::optional<DrawItem> sky;
    if (drawsSky) sky = stock.Covering(stock.Sky(SceneLight::Current().atmosphere.stars > 0));
    Pass scene = MakeScenePass(camera, view, renderers, sky, _joiner, stock.ShadowCaster());
    // Must be read before the pass is moved away. The sky counts as an item.
    camera._sawAnything = !scene.items.empty();
    Submit(std::move(scene));

    RunCommands(camera, Camera::Stage::AfterScene, view);
    camera.onAfterDrawing();
}

void RenderSystem::RunCommands(const Camera& camera, Camera::Stage stage, const View& view) {
    for (const auto& [listStage, list] : camera._commands) {
        if (listStage != stage) continue;
        CommandRecorder::Run(*list, Pass::Drawing(camera.target, view), [&](Pass pass) { Submit(std::move(pass)); });
    }
}

/// The camera's own picture is drawn anew whenever it is wanted, but what its lists draw elsewhere would be lost.
void RenderSystem::KeepCommandResults(const Camera& camera) {
    for (const Camera::Stage stage : {Camera::Stage::BeforeScene, Camera::Stage::AfterScene}) {
        for (const auto& [listStage, list] : camera._commands) {
            if (listStage != stage) continue;
            CommandRecorder::Run(*list, Pass::Drawing(camera.target, View::Of(camera)), [&](Pass pass) {
                if (pass.target != camera.target) Submit(std::move(pass));
            });
        }
    }
}

// Outside DrawScreen, Submit drops whatever this draws to the screen, as such passes have no
// target.
void RenderSystem::RunOverScreen(const CommandList& list) {
    Pass start = Pass::Drawing(nullptr, View::OfPixels(Application::ScreenSize()));
    start.usesDepth = false;
    CommandRecorder::Run(list, std::move(start), [&](Pass pass) { Submit(std::move(pass)); });
}

void RenderSystem::Submit(Pass pass) {
    if (pass.items.empty() && !pass.clearsDepth) return;
    if (_isDrawingScreen) {
        // Clearing only now spares a tiled device a visit to the screen before the cameras with targets, and a pass
        // that covers it without reading depth needs none, until something does read depth.
        if (!pass.target && std::exchange(_isScreenUntouched, false) && !pass.clearColor) {
            // If a covering pass without depth comes first, nothing is cleared yet; a later pass
            // that reads depth then gets a depth-only clear, which keeps the colour.
            _isScreenDepthStale = pass.isCovering && !pass.usesDepth;
            if (!_isScreenDepthStale) _gpu->Execute(Pass::Clearing(_screenBuffer, Color::BLACK), globals);
        } else if (!pass.target && _isScreenDepthStale && (pass.clearsDepth || pass.usesDepth)) {
            if (!pass.clearsDepth) _gpu->Execute(Pass::Clearing(_screenBuffer, std::nullopt), globals);
            _isScreenDepthStale = false;
        }
        // Set only after the tests above, which know a screen pass by its null target. It stays
        // null when drawing straight into the window.
        if (!pass.target) pass.target = _screenBuffer;
        _gpu->Execute(pass, globals);
    } else if (pass.target) {
        // The globals go along because the replay uses the values Drain hands back, not those
        // current by then.
        _backlog.Add(std::move(pass), globals);
    }
}

Gpu& RenderSystem::UseGpu() {
    Application::GetPlatform().window->UseGraphics();
    if (!_gpu) _gpu = std::make_unique<Gpu>(stock);
    _backlog.Drain([&](const Pass& pass, const ShaderValues& values) { _gpu->Execute(pass, values); });
    return *_gpu;
}

// Borrowers return a target by dropping their references. A reused one still holds its earlier
// contents.
std::shared_ptr<RenderTarget> RenderSystem::BorrowTarget(const RenderTarget::Layout& layout) {
    for (PooledTarget& pooled : _pool) {
        if (pooled.target.use_count() > 1 || pooled.target->GetLayout() != layout) continue;
        pooled.lastUsedFrame = Time::Frame();
        return pooled.target;
    }
    return _pool.emplace_back(std::make_shared<RenderTarget>(layout), Time::Frame()).target;
}

Image RenderSystem::ReadPixels(const RenderTarget& target) {
    Image image = UseGpu().ReadPixels(target);
    for (Pixel& pixel : image.pixels) {
        if (pixel.a == 0 || pixel.a == 255) continue;
        const Color color = pixel.ToColor();
        // Undoes premultiplied alpha: red 0.25 at alpha 0.5 is doubled to 0.5, and the alpha is
        // put back. Alpha 0 is skipped above, as it would divide by zero.
        pixel = Pixel::From((color * (1 / color.a)).WithAlpha(color.a));
    }
    // During a picture this is left to the end of DrawScreen.
    if (!_isDrawingScreen) _gpu->FreeUnused();
    return image;
}

}  // namespace vantrel
