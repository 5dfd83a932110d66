#pragma once

#include <memory>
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

/// Makes the copies, and deletes those whose assets are gone.
class GpuStore {
public:
    GpuStore() = default;
    GpuStore(const GpuStore&) = delete;
    GpuStore& operator=(const GpuStore&) = delete;
    ~GpuStore();

    template <class T>
    T& In(const GpuSlot& slot) {
        if (!slot.object || slot.object->isLost) slot.object = _objects.emplace_back(std::make_shared<T>());
        return static_cast<T&>(*slot.object);
    }

    void DeleteUnused();

    template <class T, class Function>
    void ForEach(Function function) {
        for (const std::shared_ptr<GpuObject>& object : _objects) {
            if (auto* typed = dynamic_cast<T*>(object.get())) function(*typed);
        }
    }

private:
    std::vector<std::shared_ptr<GpuObject>> _objects;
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

    GLuint name = 0;
    GLuint framebuffer = 0;  ///< Of a render target: where to draw.

    /// Brings it up to date. The framebuffer that was bound stays so.
    void Refresh(const Texture& texture);
    /// Averages the samples of a multisampled target into its texture.
    void Resolve() const;
    bool IsMultisampled() const { return _resolved != 0; }
    /// Where to read.
    GLuint ResolvedFramebuffer() const { return IsMultisampled() ? _resolved : framebuffer; }
    void Delete() override;

private:
    void CreatePlanes(const RenderTarget::Layout& layout);
    GLuint AddRenderbuffer(GLenum attachment, GLenum format, int samples) const;
    void UploadRows(const ByteTexture& texture, Int2 rows) const;

    Int2 _size;
    GLuint _resolved = 0, _colorSamples = 0, _depth = 0;
};

}  // namespace vantrel
