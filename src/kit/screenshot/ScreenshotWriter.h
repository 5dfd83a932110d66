#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Event.h"
#include "engine/render/assets/Image.h"

namespace vantrel {

class Camera;
class Texture;

/// Photographs what a camera sees, enabled or not, at any size. Where the camera clears to a transparent colour and
/// draws nothing, the picture is transparent.
class ScreenshotWriter {
public:
    /// Raised at the end of `CaptureToFile`, with the file complete or the failure logged.
    static inline Event<const std::filesystem::path&> onCaptureFinished;

    /// Each pixel is the average of at least `samples`, as far as the size allows.
    static Image Capture(Camera& camera, Int2 size, int samples = 4);
    static std::shared_ptr<Texture> CaptureToTexture(Camera& camera, Int2 size, int samples = 4);
    /// As PNG. Creates the folder. False when the file could not be written.
    static bool CaptureToFile(Camera& camera, const std::filesystem::path& file, Int2 size, int samples = 4);
};

}  // namespace vantrel
