/*
 * Creates textures from files, from bytes in memory and as render targets. Textures from files
 * hold their pixels until these are first taken and read the file again if asked once more, while
 * byte textures gather the range of rows that changed until it is taken. Render targets are
 * borrowed from, and read back through, the render system.
 */
#include "engine/render/assets/Texture.h"

#include "engine/content/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/render/frame/RenderSystem.h"
#include "engine/render/model/ModelFile.h"

namespace vantrel {
namespace {

std::shared_ptr<Texture> Placeholder() {
    Image checks({8, 8}, Color::BLACK);
    for (int y = 0; y < checks.size.y; ++y) {
        // Starting at `y % 2` shifts every other row by one, which makes the checks. Nearest
        // filtering keeps their edges sharp.
        for (int x = y % 2; x < checks.size.x; x += 2) checks.Set(x, y, {1, 0, 1});
    }
    return std::make_shared<Texture>(std::move(checks), Texture::Filter::Nearest);
}

Image ReadPicture(const std::string& path) {
    const std::string bytes = ModelFile::IsPartOfOne(path) ? ModelFile::PictureAt(path) : ContentFiles::Read(path);
    return Image::Decode(bytes, path);
}

}  // namespace

Texture::Texture(Image pixels, Filter sampling, Edge beyond)
    : image(std::move(pixels)), filter(sampling), edge(beyond) {}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    try {
        // The end of the path picks the edge mode: "#clamp" holds the border pixels, and without
        // it the picture repeats.
        return std::make_shared<FileTexture>(path, ReadPicture(path),
                                             path.ends_with("#clamp") ? Edge::Clamp : Edge::Repeat);
    } catch (const DataError& error) {
        Log::Error("Cannot load the texture {}: {}", path, error.what());
        return Placeholder();
    }
}

// The base gets an empty image, as the pixels are kept apart in `_pixels`. The size is stored
// separately because it has to outlast them.
FileTexture::FileTexture(std::string path, Image pixels, Edge beyond)
    : Texture({}, Filter::Mipmaps, beyond), _path(std::move(path)), _size(pixels.size), _pixels(std::move(pixels)) {}

Image FileTexture::TakePixels() const {
    // The first call hands the pixels over and leaves none behind, so that memory does not hold
    // them for good.
    if (!_pixels.empty()) return std::exchange(_pixels, {});
    try {
        Image pixels = ReadPicture(_path);
        if (pixels.size == _size) return pixels;
        Log::Error("The texture {} has changed its size since it was loaded", _path);
    } catch (const DataError& error) {
        Log::Error("Cannot load the texture {} again: {}", _path, error.what());
    }
    // Both failures end here, with magenta in the size known since loading, so callers get an
    // image of the size they expect.
    return Image(_size, Color{1, 0, 1});
}

ByteTexture::ByteTexture(Int2 size) : Texture({}, Filter::Linear, Edge::Clamp) {
    Resize(size);
}

// Keeps the overlap and fills the rest with zeros. Going from 4x4 to 6x2 keeps rows 0 and 1, each
// with 4 old bytes and 2 zeros. Rows are copied one by one because their start depends on the
// width.
void ByteTexture::Resize(Int2 size) {
    size = glm::max(size, 1);
    std::vector<uint8_t> resized(static_cast<size_t>(size.x) * size.y);
    const Int2 kept = glm::min(size, _size);
    for (int y = 0; y < kept.y; ++y) {
        std::copy_n(&bytes[static_cast<size_t>(y) * _size.x], kept.x, &resized[static_cast<size_t>(y) * size.x]);
    }
    bytes = std::move(resized);
    _size = size;
    MarkChanged();
}

void ByteTexture::MarkRowsChanged(int first, int count) {
    const bool isFirstChange = _changedRows.x == _changedRows.y;
    // The range excludes its end, and equal ends mean no change. Marking 3 rows from 2 gives (2,
    // 5); marking row 7 then widens it to (2, 8), taking in the unchanged rows between.
    _changedRows = {isFirstChange ? first : std::min(first, _changedRows.x), std::max(first + count, _changedRows.y)};
}

Int2 ByteTexture::TakeChangedRows() const {
    // Taking the range also empties it. The clamp cuts off marked rows that lie outside the
    // present height.
    return glm::clamp(std::exchange(_changedRows, {}), 0, _size.y);
}

RenderTarget::RenderTarget(Layout layout, std::string label)
    : Texture({}, Filter::Linear, Edge::Clamp), name(std::move(label)), _layout(layout) {
    _layout.size = glm::max(layout.size, 1);
}

std::shared_ptr<RenderTarget> RenderTarget::Borrow(Layout layout, std::string label) {
    // Raised to at least 1 before the request, as in the constructor, so that the layout asked for
    // is one a target can have.
    layout.size = glm::max(layout.size, 1);
    std::shared_ptr<RenderTarget> target = System::Get<RenderSystem>().BorrowTarget(layout);
    target->name = std::move(label);
    return target;
}

Image RenderTarget::ReadPixels() const {
    return System::Get<RenderSystem>().ReadPixels(*this);
}

}  // namespace vantrel
