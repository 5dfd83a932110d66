#pragma once

#include <memory>
#include <string>

#include "engine/core/Counted.h"
#include "engine/data/Object.h"
#include "engine/render/assets/GpuSlot.h"
#include "engine/render/assets/Image.h"

namespace vantrel {

/// An image that shaders can sample.
class Texture : public Asset {
public:
    enum class Filter {
        Nearest,
        Linear,
        Mipmaps,  ///< For whatever is seen much smaller than it is.
    };
    enum class Edge { Repeat, Clamp };

    Image image;  ///< Empty in the subclasses.
    Filter filter = Filter::Mipmaps;
    Edge edge = Edge::Repeat;

    Texture() = default;
    explicit Texture(Image pixels, Filter sampling = Filter::Mipmaps, Edge beyond = Edge::Repeat);

    /// A PNG or JPEG file, as a `FileTexture`. A path may end in "#clamp". What cannot be loaded is logged and becomes
    /// a loud check pattern.
    static std::shared_ptr<Texture> Load(const std::string& path);

    virtual Int2 Size() const { return image.size; }
    /// Call it after changing a texture that has been drawn.
    void MarkChanged() { ++gpu.version; }

    GpuSlot gpu;
};

/// A picture from a file, whose only copy in memory is the device's: the file still has the pixels, and they are read
/// from it again when the device needs them again.
class FileTexture : public Texture {
public:
    FileTexture(std::string path, Image pixels, Edge beyond);

    Int2 Size() const override { return _size; }
    /// For the device. The first call hands over what `Load` read, and lets go of it; later ones read the file again.
    Image TakePixels() const;

private:
    std::string _path;
    Int2 _size;
    mutable Image _pixels;
};

/// One byte for each pixel, which shaders read in the red channel. It suits an atlas that fills up bit by bit.
class ByteTexture : public Texture {
public:
    std::vector<uint8_t> bytes;  ///< Row by row, from the bottom.

    explicit ByteTexture(Int2 size);

    Int2 Size() const override { return _size; }
    /// Keeps each pixel at its x and y.
    void Resize(Int2 size);
    /// Cheaper than `MarkChanged`: only these rows are sent to the device again.
    void MarkRowsChanged(int first, int count);
    /// The first changed row and the one past the last, for the device.
    Int2 TakeChangedRows() const;

private:
    Int2 _size;
    mutable Int2 _changedRows;
};

/// A texture that cameras and command lists draw into. It starts transparent, and its colours are premultiplied by
/// their alpha. Its memory is freed with the last pointer to it.
class RenderTarget : public Texture, public Counted<RenderTarget> {
public:
    enum class Planes {
        Color,
        ColorAndDepth,
        Depth,  ///< Shaders read the depth, 0 to 1, in the red channel.
    };

    struct Layout {
        Int2 size{1, 1};
        Planes planes = Planes::Color;
        int samples = 1;  ///< More than one smooths edges, as far as the device can.

        bool operator==(const Layout&) const = default;
    };

    std::string name;

    /// A size below one pixel is raised to that.
    explicit RenderTarget(Layout layout, std::string label = {});

    /// One from the pool, holding anything. It goes back when the last pointer to it is dropped.
    static std::shared_ptr<RenderTarget> Borrow(Layout layout, std::string label = {});

    const Layout& GetLayout() const { return _layout; }
    Int2 Size() const override { return _layout.size; }
    /// What has been drawn into it, with straight alpha. This waits for the device.
    Image ReadPixels() const;

private:
    Layout _layout;
};

}  // namespace vantrel
