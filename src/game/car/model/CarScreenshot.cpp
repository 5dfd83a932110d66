/*
 * Renders the car to a file or a texture, and reads and retouches stored pictures. Both captures
 * run between PreCapture, which shows a shadow mesh fitted to the loaded car, and PostCapture,
 * which hides it again. A capture to a file ends a frame later in the Finish routine, while one to
 * a texture raises the event before it returns. That event is static and carries nothing, so a
 * listener cannot tell from it which car or picture is meant.
 */
#include "game/car/model/CarScreenshot.h"

#include <optional>

#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/assets/Texture.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/CarModelLoader.h"
#include "kit/screenshot/ScreenshotWriter.h"

namespace vantrel {

REGISTER_TYPE(CarScreenshot);

namespace {

constexpr int SAMPLES = 8;
/// Far beyond the pictures that the garage takes. The file is the player's, and a picture of 16,384 pixels a side would
/// take gigabytes once decoded.
constexpr int MAX_PICTURE_SIDE = 2048;
/// A PNG of the largest picture stays well below this.
constexpr size_t MAX_PICTURE_BYTES = size_t{64} << 20;
/// Metres.
constexpr float SHADOW_EXTRA_WIDTH = 0.1f;

// A file that does not exist gives nothing and no warning. One whose reading or decoding throws a
// runtime_error gives nothing as well, but is logged.
std::optional<Image> ReadPicture(const std::filesystem::path& path) {
    if (std::error_code ignored; !std::filesystem::exists(path, ignored)) return std::nullopt;
    try {
        return Image::Decode(Files::Read(path, MAX_PICTURE_BYTES), path.string(), MAX_PICTURE_SIDE);
    } catch (const std::runtime_error& error) {
        Log::Warning("[CarScreenshot] {}", error.what());
        return std::nullopt;
    }
}

bool TouchesTransparency(const Image& picture, int x, int y) {
    // The window is clipped at the borders: at (0, 0) it covers only the 2 by 2 pixels of that
    // corner.
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, picture.size.y - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, picture.size.x - 1); ++column) {
            if (picture.At(column, row).a == 0) return true;
        }
    }
    return false;
}

}  // namespace

std::shared_ptr<Texture> CarScreenshot::LoadFromFile(const std::filesystem::path& path) {
    std::optional<Image> picture = ReadPicture(path);
    if (!picture) return nullptr;
    return std::make_shared<Texture>(std::move(*picture), Texture::Filter::Mipmaps, Texture::Edge::Clamp);
}

void CarScreenshot::ApplyEdgeFix(const std::filesystem::path& path) {
    const std::optional<Image> picture = ReadPicture(path);
    if (!picture) return;

    // Tests read the untouched picture and clear pixels in a copy, or the clearing would spread.
    // In a row with alphas 0, 100, 100, 255 only the first 100 goes; done in place, its removal
    // would take the second too. Each further call strips another ring.
    Image cleaned = *picture;
    for (int y = 0; y < picture->size.y; ++y) {
        for (int x = 0; x < picture->size.x; ++x) {
            const uint8_t alpha = picture->At(x, y).a;
            if (alpha > 0 && alpha < 255 && TouchesTransparency(*picture, x, y)) cleaned.At(x, y) = {};
        }
    }
    try {
        Files::Write(path, cleaned.EncodePng());
    } catch (const FileError& error) {
        Log::Error("[CarScreenshot] {}", error.what());
    }
}

void CarScreenshot::Describe(Fields& fields) {
    fields("screenshotCamera", screenshotCamera, Required);
    fields("shadowMesh", shadowMesh, Required);
}

void CarScreenshot::CaptureToFile(const std::filesystem::path& path, int width, int height, bool applyEdgeFix) {
    PreCapture();
    const bool isWritten = ScreenshotWriter::CaptureToFile(*screenshotCamera, path, {width, height}, SAMPLES);
    PostCapture();
    // After a failed capture the fix is skipped, as it would otherwise rewrite whatever older
    // picture lies at the path.
    Start(Finish(path, isWritten && applyEdgeFix));
}

std::shared_ptr<Texture> CarScreenshot::CaptureToTexture(int width, int height) {
    PreCapture();
    std::shared_ptr<Texture> picture = ScreenshotWriter::CaptureToTexture(*screenshotCamera, {width, height});
    PostCapture();
    onCarScreenshotFinished();
    return picture;
}

void CarScreenshot::PreCapture() {
    Node& shadow = shadowMesh->GetNode();
    shadow.SetActive(true);

    const Ref<CarModelLoader> loader = GetNode().InParents<CarModelLoader>();
    const Ref<CarModel> model = loader ? loader->loadedModel() : nullptr;
    // Without a loaded body the shadow is still shown, with the scale and place it had before.
    if (!model || !model->bodywork) return;
    const Bounds bounds = model->GetLocalShadowBounds();
    const Vec3 modelled = shadowMesh->mesh->LocalBounds().Size();
    // Wanted size over modelled size: a car 1.8 m wide over a mesh 1 m wide gives 1.9 with the
    // margin. The mesh needs a width and length above zero.
    shadow.SetLocalScale({(bounds.Size().x + SHADOW_EXTRA_WIDTH) / modelled.x, 1, bounds.Size().z / modelled.z});
    shadow.SetPosition(Flatten(model->GetNode().PointToWorld(bounds.Center())));
}

void CarScreenshot::PostCapture() {
    shadowMesh->GetNode().SetActive(false);
}

// The path is taken by value, because the routine outlives the call that starts it.
Routine CarScreenshot::Finish(std::filesystem::path path, bool applyEdgeFix) {
    co_await NextFrame();
    if (applyEdgeFix) ApplyEdgeFix(path);
    onCarScreenshotFinished();
}

}  // namespace vantrel
