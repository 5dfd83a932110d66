#pragma once

#include <filesystem>
#include <memory>

#include "engine/scene/Component.h"

namespace vantrel {

class Camera;
class MeshRenderer;
class Texture;

/// Photographs the car that it is on, against nothing, for the player's own icon of it.
class CarScreenshot : public Component {
public:
    /// A file is complete by then.
    static inline Event<> onCarScreenshotFinished;

    Ref<Camera> screenshotCamera;
    Ref<MeshRenderer> shadowMesh;  ///< Shown only in the picture.

    /// Null when there is no such file, or it is not a picture.
    static std::shared_ptr<Texture> LoadFromFile(const std::filesystem::path& path);
    /// Takes the half-transparent fringe off a stored picture.
    static void ApplyEdgeFix(const std::filesystem::path& path);

    void Describe(Fields& fields) override;

    /// `onCarScreenshotFinished` follows in the next frame.
    void CaptureToFile(const std::filesystem::path& path, int width, int height, bool applyEdgeFix);
    std::shared_ptr<Texture> CaptureToTexture(int width, int height);

private:
    void OnCreate() override { PostCapture(); }
    void PreCapture();
    void PostCapture();
    Routine Finish(std::filesystem::path path, bool applyEdgeFix);
};

}  // namespace vantrel
