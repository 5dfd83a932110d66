/*
 * Renders a camera once into an enlarged target and shrinks the result, so that a pixel averages
 * several samples. The texture and file variants both build on that one capture.
 */
#include "kit/screenshot/ScreenshotWriter.h"

#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/assets/Texture.h"

namespace vantrel {
namespace {

/// Pixels. Any phone can draw into a target of this size.
constexpr int MAX_ENLARGED_SIDE = 4096;

}  // namespace

Image ScreenshotWriter::Capture(Camera& camera, Int2 size, int samples) {
    // At least 1 a side, since the larger side is a divisor below.
    size = glm::max(size, 1);
    // 5 samples need a factor of 3, which gives 9. 4 samples get a factor of 2 at 1920 x 1080, but
    // at 3000 wide 4096 / 3000 leaves only 1.
    const int wanted = CeilToInt(std::sqrt(static_cast<float>(samples)));
    const int factor = std::max(std::min(wanted, MAX_ENLARGED_SIDE / std::max(size.x, size.y)), 1);

    const auto target =
        std::make_shared<RenderTarget>(RenderTarget::Layout{size * factor, RenderTarget::Planes::ColorAndDepth});
    std::shared_ptr<RenderTarget> usualTarget = std::exchange(camera.target, target);
    camera.Render();
    camera.target = std::move(usualTarget);
    return target->ReadPixels().Shrunk(factor);
}

std::shared_ptr<Texture> ScreenshotWriter::CaptureToTexture(Camera& camera, Int2 size, int samples) {
    return std::make_shared<Texture>(Capture(camera, size, samples), Texture::Filter::Mipmaps, Texture::Edge::Clamp);
}

bool ScreenshotWriter::CaptureToFile(Camera& camera, const std::filesystem::path& file, Int2 size, int samples) {
    bool isWritten = true;
    try {
        Files::Write(file, Capture(camera, size, samples).EncodePng());
    } catch (const FileError& error) {
        Log::Error("Cannot save a screenshot: {}", error.what());
        isWritten = false;
    }
    // Raised after a failed write too, so a listener cannot take it for success.
    onCaptureFinished(file);
    return isWritten;
}

}  // namespace vantrel
