#pragma once

#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/frame/Backlog.h"
#include "engine/render/frame/DrawJoiner.h"
#include "engine/render/frame/RendererSet.h"
#include "engine/render/frame/StockAssets.h"
#include "engine/scene/System.h"

namespace vantrel {

class Gpu;

/// Draws the frames. Everything outside engine/render goes through `Rendering` and the components.
class RenderSystem : public System {
public:
    RendererSet renderers;
    /// Those that are enabled, in the order of enabling.
    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Environment>> environments;
    std::vector<Ref<Sun>> suns;

    ShaderValues globals;
    int antiAliasing = 0;
    bool isScreenCovered = false;  ///< Until the next frame begins.
    StockAssets stock;
    /// Seeds the effects, so that they leave the game's own generator alone.
    uint64_t effectCount = 0;

    RenderSystem();
    ~RenderSystem() override;

    int Order() const override { return 1000; }
    void BeginFrame() override;
    void Draw(bool isShown) override;

    void DrawCamera(Camera& camera);
    /// In pixels of the screen, without depth.
    void RunOverScreen(const CommandList& list);

    std::shared_ptr<RenderTarget> BorrowTarget(const RenderTarget::Layout& layout);
    Image ReadPixels(const RenderTarget& target);
    Image CaptureScreen();

    const Rendering::Statistics& LastStatistics() const { return _statistics; }
    size_t WaitingPassCount() const { return _backlog.Size(); }

private:
    struct PooledTarget {
        std::shared_ptr<RenderTarget> target;
        int64_t lastUsedFrame;
    };

    /// With the backlog drawn.
    Gpu& UseGpu();
    std::vector<Ref<Camera>> CamerasByDepth() const;
    /// Into the window when `buffer` is null.
    void DrawScreen(std::shared_ptr<RenderTarget> buffer);
    std::shared_ptr<RenderTarget> BorrowScreenBuffer();
    void KeepCommandResults(const Camera& camera);
    void RunCommands(const Camera& camera, Camera::Stage stage, const View& view);
    void Submit(Pass pass);

    std::unique_ptr<Gpu> _gpu;
    Backlog _backlog;
    DrawJoiner _joiner;
    std::vector<PooledTarget> _pool;
    std::shared_ptr<RenderTarget> _screenBuffer;
    Rendering::Statistics _statistics;
    bool _isDrawingScreen = false;
    bool _isScreenUntouched = false;
    /// The screen was covered without clearing, and its depth is still that of an earlier picture.
    bool _isScreenDepthStale = false;
    /// In the last picture. A screen that only gets finished pictures and the overlay has no edges to smooth.
    bool _hadCameraOnScreen = true;
};

}  // namespace vantrel
