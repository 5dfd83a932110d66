#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <epoxy/gl.h>

#include "engine/core/Counted.h"
#include "engine/render/assets/Mesh.h"
#include "engine/render/assets/Texture.h"

namespace vantrel {

/// Of the current context.
bool IsSoftwareRasteriser();

/// Replaces the contents of the buffer bound to `target`. A driver that takes the calls on a thread of its own copies
/// the data of a small call and goes on, but waits for that thread to finish everything before a large one, and then
/// does the work on this one; so a large buffer is sent in small pieces.
void SendBuffer(GLenum target, std::span<const std::byte> data, GLenum usage);

/// The device's copy of an asset. Destroying one leaves GL alone, as the context may be gone by then.
class GpuObject {
public:
    uint32_t version = 0;
    bool isLost = false;  ///< It belonged to the context of an earlier engine.

    virtual ~GpuObject() = default;
    virtual void Delete() = 0;
};

class GpuTexture;

/// Makes the copies, and deletes those whose assets are gone. The storage of a texture that is gone is kept for a
/// while, and handed to the next texture of the same size and format: a scene that is loaded again soon after it was
/// left, or the next of the same stage, asks for the same textures, and a driver may hold on to the memory of those
/// that were deleted until it reuses whatever last drew with them.
class GpuStore {
public:
    /// Rounds, of about one frame each, for which a deleted texture's storage waits, and the most that waits.
    static constexpr uint64_t SPARE_PATIENCE_ROUNDS = 600;
    static constexpr size_t SPARE_BYTES = 96 << 20;

    GpuStore() = default;
    GpuStore(const GpuStore&) = delete;
    GpuStore& operator=(const GpuStore&) = delete;
    ~GpuStore();

    template <class T>
    T& In(const GpuSlot& slot) {
        if (!slot.object || slot.object->isLost) slot.object = _objects.emplace_back(std::make_shared<T>());
        return static_cast<T&>(*slot.object);
    }

    /// The copy of `texture`, which takes the storage of a deleted one of the same size and format where there is one.
    GpuTexture& TextureIn(const Texture& texture);
    void DeleteUnused();
    /// Of the storage that waits, in all stores; it is counted among the live textures too.
    static size_t SpareBytes() { return _allSpareBytes; }

    template <class T, class Function>
    void ForEach(Function function) {
        for (const std::shared_ptr<GpuObject>& object : _objects) {
            if (auto* typed = dynamic_cast<T*>(object.get())) function(*typed);
        }
    }

private:
    struct Spare {
        std::shared_ptr<GpuTexture> texture;
        uint64_t round;  ///< When its texture went.
    };

    /// The oldest `count`.
    void DeleteSpares(size_t count);
    /// Adds the bytes of one that begins to wait, with a `sign` of 1, or takes away those of one that ends.
    void CountSpare(const GpuTexture& texture, int sign);

    std::vector<std::shared_ptr<GpuObject>> _objects;
    std::vector<Spare> _spares;  ///< The oldest first.
    size_t _spareBytes = 0;
    uint64_t _round = 0;
    static inline size_t _allSpareBytes = 0;
};

/// What a draw needs to know of each copy of a mesh: the rows of its matrix, and its tint.
struct InstanceData {
    Vec4 rows[3];
    Vec4 tint;

    static InstanceData Of(const Mat4& matrix, Color tint);
};

class GpuMesh : public GpuObject, public Counted<GpuMesh> {
public:
    /// The locations that shaders/lib/Common.glsl declares.
    enum Attribute : GLuint { POSITION, NORMAL, COLOR, UV, UV2, EXTRA, FIRST_OF_INSTANCE };

    struct Part {
        size_t offset;  ///< Bytes.
        GLsizei count;
    };

    std::vector<Part> parts;  ///< None for a mesh that is not well formed.

    /// Brings it up to date and leaves it bound.
    void Bind(const Mesh& mesh, GLuint instanceBuffer);
    /// Has the bound mesh read the data of its copies from `offset` bytes into `instanceBuffer`, which must be bound to
    /// GL_ARRAY_BUFFER.
    void ReadInstancesAt(size_t offset);
    void Delete() override;

private:
    void Upload(const Mesh& mesh);
    void PointInstancesAt(size_t offset) const;

    GLuint _layout = 0, _vertices = 0, _indices = 0;
    size_t _instanceOffset = 0;
};

class GpuTexture : public GpuObject, public Counted<GpuTexture> {
public:
    /// Uploads go through this unit, so that they disturb none that a shader reads.
    static constexpr GLenum UPLOAD_UNIT = GL_TEXTURE15;

    /// What another texture must have in common with this one's to take its storage.
    struct Storage {
        Int2 size;
        GLenum format = GL_RGBA8;
        bool hasMipmaps = false;
        std::optional<RenderTarget::Layout> target;

        static Storage Of(const Texture& texture);
        size_t Bytes() const;
        bool operator==(const Storage&) const = default;
    };

    GLuint name = 0;
    GLuint framebuffer = 0;  ///< Of a render target: where to draw.

    /// Brings it up to date. The framebuffer that was bound stays so.
    void Refresh(const Texture& texture);
    /// Empty until the first refresh.
    const std::optional<Storage>& GetStorage() const { return _storage; }
    /// Readies the storage of a deleted texture for another of the same kind, which it is given whole at its next
    /// refresh, a target's planes cleared.
    void Reuse();
    /// Averages the samples of a multisampled target into its texture.
    void Resolve() const;
    bool IsMultisampled() const { return _resolved != 0; }
    /// Where to read.
    GLuint ResolvedFramebuffer() const { return IsMultisampled() ? _resolved : framebuffer; }
    void Delete() override;

private:
    void CreatePlanes(const RenderTarget::Layout& layout);
    void ClearPlanes() const;
    GLuint AddRenderbuffer(GLenum attachment, GLenum format, int samples) const;
    void UploadRows(const ByteTexture& texture, Int2 rows) const;

    Int2 _size;
    std::optional<Storage> _storage;
    bool _isReused = false;
    GLuint _resolved = 0, _colorSamples = 0, _depth = 0;
};

}  // namespace vantrel
