/*
 * Keeps the device's copies of meshes and textures in step with their assets, by comparing version
 * numbers and uploading when they differ. GpuStore shares each copy with the asset's slot; once
 * the slot lets go, DeleteUnused deletes the copy or, for a texture with storage, puts it among
 * the spares that TextureIn hands out again. A caller gets a copy from the store first, then calls
 * Bind or Refresh on it. Both work through GL's current bindings, so the order of calls inside
 * them matters.
 */
#include "engine/render/gl/GpuObjects.h"

#include "engine/core/Log.h"

namespace vantrel {
namespace {

void SetSampling(const Texture& texture) {
    // Works on the texture bound to the active unit, whose first level must hold its pixels by
    // now, as the mipmaps are made from it.
    const GLint magnification = texture.filter == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint edge = texture.edge == Texture::Edge::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const bool hasMipmaps = texture.filter == Texture::Filter::Mipmaps;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnification);
    // GL's own default for shrinking expects mipmaps, and a texture without them would count as
    // incomplete, so this is set in both cases.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : magnification);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
    if (!hasMipmaps) return;

    glGenerateMipmap(GL_TEXTURE_2D);
    // Blending mipmaps and following slanted surfaces is nearly free on a graphics chip, and ruinous without one.
    if (IsSoftwareRasteriser()) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 4);
    }
}

/// Copies the values of `SIZE` bytes each in `from` to every `stride` bytes of `to`.
template <size_t SIZE>
void Spread(std::span<const std::byte> from, std::byte* to, size_t stride) {
    for (size_t i = 0; i < from.size() / SIZE; ++i) std::memcpy(to + i * stride, from.data() + i * SIZE, SIZE);
}

/// The same for values of `size` bytes, with the common sizes copied as whole values.
void Spread(std::span<const std::byte> from, size_t size, std::byte* to, size_t stride) {
    switch (size) {
        case sizeof(Vec2): Spread<sizeof(Vec2)>(from, to, stride); break;
        case sizeof(Vec3): Spread<sizeof(Vec3)>(from, to, stride); break;
        case sizeof(Vec4): Spread<sizeof(Vec4)>(from, to, stride); break;
        default:
            for (size_t i = 0; i < from.size() / size; ++i) std::memcpy(to + i * stride, from.data() + i * size, size);
    }
}

GLint IntegerState(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

}  // namespace

void SendBuffer(GLenum target, std::span<const std::byte> data, GLenum usage) {
    // Well within what the driver's thread copies in one call.
    constexpr size_t PIECE_BYTES = 4096;
    if (data.size() <= PIECE_BYTES) {
        glBufferData(target, static_cast<GLsizeiptr>(data.size()), data.data(), usage);
        return;
    }
    // Passing no data gives the buffer new storage, so draws still under way keep the old one and
    // the pieces need not wait for them.
    glBufferData(target, static_cast<GLsizeiptr>(data.size()), nullptr, usage);
    for (size_t offset = 0; offset < data.size(); offset += PIECE_BYTES) {
        // The last piece is what remains: 10000 bytes go as 4096, 4096 and 1808.
        const size_t size = std::min(PIECE_BYTES, data.size() - offset);
        glBufferSubData(target, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(size), data.data() + offset);
    }
}

bool IsSoftwareRasteriser() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe"));
}

GpuStore::~GpuStore() {
    // The slots of assets may still hold these copies. The mark makes a later store's In and
    // TextureIn replace them instead of using names from a context that is gone.
    for (const std::shared_ptr<GpuObject>& object : _objects) object->isLost = true;
    for (const Spare& spare : _spares) spare.texture->isLost = true;
    _allSpareBytes -= _spareBytes;
}

GpuTexture& GpuStore::TextureIn(const Texture& texture) {
    const GpuSlot& slot = texture.gpu;
    if (slot.object && !slot.object->isLost) return static_cast<GpuTexture&>(*slot.object);

    const GpuTexture::Storage storage = GpuTexture::Storage::Of(texture);
    const auto spare =
        std::ranges::find_if(_spares, [&](const Spare& spare) { return spare.texture->GetStorage() == storage; });
    if (spare == _spares.end()) return In<GpuTexture>(slot);
    std::shared_ptr<GpuTexture> copy = std::move(spare->texture);
    _spares.erase(spare);
    CountSpare(*copy, -1);
    // Without this the copy could pass for up to date and show the picture of the texture before
    // it.
    copy->Reuse();
    slot.object = _objects.emplace_back(copy);
    return *copy;
}

void GpuStore::DeleteUnused() {
    ++_round;
    std::erase_if(_objects, [&](const std::shared_ptr<GpuObject>& object) {
        // One reference is the list's own; a second means that something else, such as an asset's
        // slot, still holds the copy.
        if (object.use_count() > 1) return false;
        auto texture = std::dynamic_pointer_cast<GpuTexture>(object);
        // A texture that was never refreshed has no storage to keep, and CountSpare could not
        // measure it.
        if (texture && texture->GetStorage()) {
            CountSpare(*texture, 1);
            _spares.push_back({std::move(texture), _round});
        } else {
            object->Delete();
        }
        return true;
    });

    // Spares are added in the order of rounds, so the expired ones are at the front. One put away
    // in round 100 goes in round 700.
    size_t expired = 0;
    while (expired < _spares.size() && _spares[expired].round + SPARE_PATIENCE_ROUNDS <= _round) ++expired;
    DeleteSpares(expired);
    while (_spareBytes > SPARE_BYTES) DeleteSpares(1);
}

void GpuStore::DeleteSpares(size_t count) {
    for (size_t i = 0; i < count; ++i) {
        CountSpare(*_spares[i].texture, -1);
        _spares[i].texture->Delete();
    }
    _spares.erase(_spares.begin(), _spares.begin() + static_cast<std::ptrdiff_t>(count));
}

void GpuStore::CountSpare(const GpuTexture& texture, int sign) {
    // The storage must be set and must not change while the texture waits: what is taken away has
    // to equal what was added, or the unsigned totals wrap round.
    const size_t bytes = texture.GetStorage()->Bytes();
    _spareBytes = sign > 0 ? _spareBytes + bytes : _spareBytes - bytes;
    _allSpareBytes = sign > 0 ? _allSpareBytes + bytes : _allSpareBytes - bytes;
}

InstanceData InstanceData::Of(const Mat4& matrix, Color tint) {
    // GLM indexes a matrix by column, so it is transposed to get at its rows. The fourth is left
    // out, being 0, 0, 0, 1 for a matrix that moves, turns and scales.
    const Mat4 rows = glm::transpose(matrix);
    return {{rows[0], rows[1], rows[2]}, tint.ToVector()};
}

void GpuMesh::Bind(const Mesh& mesh, GLuint instanceBuffer) {
    // The layout remembers the index buffer, and for each attribute the buffer that was bound when
    // it was pointed. Later calls therefore take `instanceBuffer` to be the same one and do not
    // look at it.
    if (!_layout) {
        glGenVertexArrays(1, &_layout);
        glGenBuffers(1, &_vertices);
        glGenBuffers(1, &_indices);
        glBindVertexArray(_layout);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        // One instance is four vectors, at locations 6 to 9. The divisor of 1 moves them on once
        // per copy instead of once per vertex.
        for (GLuint i = 0; i < sizeof(InstanceData) / sizeof(Vec4); ++i) {
            glEnableVertexAttribArray(FIRST_OF_INSTANCE + i);
            glVertexAttribDivisor(FIRST_OF_INSTANCE + i, 1);
        }
        PointInstancesAt(_instanceOffset);
    }
    glBindVertexArray(_layout);
    // The version is noted even if the mesh turns out malformed, so the error is logged once per
    // version and not at each draw. Upload leaves the vertex buffer in GL_ARRAY_BUFFER, so
    // `instanceBuffer` must be bound again before ReadInstancesAt.
    if (std::exchange(version, mesh.gpu.version) != mesh.gpu.version) Upload(mesh);
}

void GpuMesh::ReadInstancesAt(size_t offset) {
    if (std::exchange(_instanceOffset, offset) != offset) PointInstancesAt(offset);
}

void GpuMesh::PointInstancesAt(size_t offset) const {
    for (GLuint i = 0; i < sizeof(InstanceData) / sizeof(Vec4); ++i) {
        glVertexAttribPointer(FIRST_OF_INSTANCE + i, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              reinterpret_cast<const void*>(offset + i * sizeof(Vec4)));
    }
}

void GpuMesh::Upload(const Mesh& mesh) {
    // Cleared first, so that a malformed mesh leaves no parts of its former version to draw.
    parts.clear();
    if (!mesh.IsWellFormed()) {
        Log::Error("The mesh \"{}\" is not well formed", mesh.AssetPath().empty() ? mesh.name : mesh.AssetPath());
        return;
    }

    // Interleaved, so that all meshes of one layout look alike to the device: a software rasteriser compiles its
    // vertex fetching for each layout, and would otherwise do so for each mesh that comes into view.
    const std::span<const std::byte> lists[] = {
        std::as_bytes(std::span(mesh.positions)), std::as_bytes(std::span(mesh.normals)),
        std::as_bytes(std::span(mesh.colors)),    std::as_bytes(std::span(mesh.uvs)),
        std::as_bytes(std::span(mesh.uvs2)),      std::as_bytes(std::span(mesh.extras))};
    // At least 1, so that an empty mesh does not divide by zero below.
    const size_t vertexCount = std::max<size_t>(mesh.positions.size(), 1);
    std::array<size_t, EXTRA + 1> offsets{}, sizes{};
    size_t stride = 0;
    for (GLuint attribute = POSITION; attribute <= EXTRA; ++attribute) {
        offsets[attribute] = stride;
        // The lists stand in the order of Attribute, which indexes them. A missing one gives 0 and
        // takes no room: positions, normals and UVs of 12, 12 and 8 bytes get the offsets 0, 12
        // and 24 and a stride of 32.
        sizes[attribute] = lists[attribute].size() / vertexCount;
        stride += sizes[attribute];
    }
    const size_t vertexBytes = stride * mesh.positions.size();
    const auto vertices = std::make_unique_for_overwrite<std::byte[]>(vertexBytes);
    for (GLuint attribute = POSITION; attribute <= EXTRA; ++attribute) {
        if (sizes[attribute] > 0)
            Spread(lists[attribute], sizes[attribute], vertices.get() + offsets[attribute], stride);
    }

    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    for (GLuint attribute = POSITION; attribute <= EXTRA; ++attribute) {
        if (sizes[attribute] == 0) {
            // An earlier version of the mesh may have had this list, and the layout would still
            // read it.
            glDisableVertexAttribArray(attribute);
            continue;
        }
        glEnableVertexAttribArray(attribute);
        // This ties the attribute to the buffer bound now, so `_vertices` has to be bound before
        // the loop, while its data may follow.
        glVertexAttribPointer(attribute, static_cast<GLint>(sizes[attribute] / sizeof(float)), GL_FLOAT, GL_FALSE,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(offsets[attribute]));
    }
    SendBuffer(GL_ARRAY_BUFFER, std::span(vertices.get(), vertexBytes), GL_STATIC_DRAW);

    size_t indexCount = 0;
    for (const Mesh::Indices& part : mesh.parts) {
        // Two parts of 300 and 60 indices get the offsets 0 and 1200.
        parts.push_back({indexCount * sizeof(uint32_t), static_cast<GLsizei>(part.size())});
        indexCount += part.size();
    }
    // A mesh of one part, as most are, is sent as it is.
    std::unique_ptr<uint32_t[]> joined;
    const uint32_t* indices = mesh.parts.size() == 1 ? mesh.parts[0].data() : nullptr;
    // A mesh without parts comes this way too, as may one whose single part is empty: nothing is
    // copied and an empty buffer is sent.
    if (!indices) {
        joined = std::make_unique_for_overwrite<uint32_t[]>(indexCount);
        for (size_t i = 0; i < mesh.parts.size(); ++i)
            std::ranges::copy(mesh.parts[i], joined.get() + parts[i].offset / sizeof(uint32_t));
        indices = joined.get();
    }
    SendBuffer(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(indices, indexCount)), GL_STATIC_DRAW);
}

void GpuMesh::Delete() {
    glDeleteVertexArrays(1, &_layout);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
}

GpuTexture::Storage GpuTexture::Storage::Of(const Texture& texture) {
    Storage storage{.size = texture.Size(), .hasMipmaps = texture.filter == Texture::Filter::Mipmaps};
    if (dynamic_cast<const ByteTexture*>(&texture)) storage.format = GL_R8;
    if (const auto* target = dynamic_cast<const RenderTarget*>(&texture)) {
        storage.target = target->GetLayout();
        if (target->GetLayout().planes == RenderTarget::Planes::Depth) storage.format = GL_DEPTH_COMPONENT16;
    }
    return storage;
}

size_t GpuTexture::Storage::Bytes() const {
    const size_t pixels = static_cast<size_t>(size.x) * static_cast<size_t>(size.y);
    size_t bytes = pixels * (format == GL_R8 ? 1 : format == GL_DEPTH_COMPONENT16 ? 2 : 4);
    // The smaller levels add a quarter, a sixteenth and so on, about a third in all: 1024x1024
    // pixels of 4 bytes come to 5592405.
    if (hasMipmaps) bytes += bytes / 3;
    if (target && target->planes != RenderTarget::Planes::Depth) {
        // Multisampled planes are held besides the texture. At 1000x500 pixels with 4 samples, the
        // texture, colour and depth take 2, 8 and 8 million bytes; with 1 sample, the texture and
        // depth take 2 million each.
        const size_t samples = target->samples > 1 ? static_cast<size_t>(target->samples) : 0;
        bytes += pixels * 4 * samples;
        if (target->planes == RenderTarget::Planes::ColorAndDepth) bytes += pixels * 4 * std::max<size_t>(samples, 1);
    }
    return bytes;
}

void GpuTexture::Reuse() {
    version = 0;
    _isReused = true;
}

void GpuTexture::Refresh(const Texture& texture) {
    const auto* byteTexture = dynamic_cast<const ByteTexture*>(&texture);
    // The rows run from x up to but not including y, so equal ends mean that none changed.
    const Int2 changedRows = byteTexture ? byteTexture->TakeChangedRows() : Int2();
    if (version == texture.gpu.version && changedRows.x == changedRows.y) return;

    if (!name) glGenTextures(1, &name);
    // The unit stays active and the texture bound to it afterwards, so whoever binds a texture
    // next has to choose a unit first.
    glActiveTexture(UPLOAD_UNIT);
    glBindTexture(GL_TEXTURE_2D, name);
    const bool isWhole = std::exchange(version, texture.gpu.version) != texture.gpu.version;
    _size = texture.Size();
    if (isWhole) _storage = Storage::Of(texture);

    if (byteTexture) {
        if (isWhole) glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, _size.x, _size.y, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        UploadRows(*byteTexture, isWhole ? Int2(0, _size.y) : changedRows);
    } else if (const auto* target = dynamic_cast<const RenderTarget*>(&texture)) {
        if (!framebuffer) {
            CreatePlanes(target->GetLayout());
        } else if (std::exchange(_isReused, false)) {
            // The planes still show what the deleted target drew.
            ClearPlanes();
            if (target->GetLayout().planes == RenderTarget::Planes::Depth) {
                // The sampling state travels with the storage, and its last user may have turned
                // on depth comparison.
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_NONE);
                SetSampling(Texture({}, Texture::Filter::Nearest, Texture::Edge::Clamp));
            }
        }
        if (target->GetLayout().planes == RenderTarget::Planes::Depth) return;
    } else if (const auto* file = dynamic_cast<const FileTexture*>(&texture)) {
        const Image pixels = file->TakePixels();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _size.x, _size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _size.x, _size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.image.pixels.data());
    }
    SetSampling(texture);
}

void GpuTexture::UploadRows(const ByteTexture& texture, Int2 rows) const {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, _size.x, rows.y - rows.x, GL_RED, GL_UNSIGNED_BYTE,
                    texture.bytes.data() + static_cast<size_t>(rows.x) * _size.x);
}

void GpuTexture::CreatePlanes(const RenderTarget::Layout& layout) {
    const GLint outer = IntegerState(GL_DRAW_FRAMEBUFFER_BINDING);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);

    if (layout.planes == RenderTarget::Planes::Depth) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, _size.x, _size.y, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                     nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, name, 0);
        // Depth cannot be filtered unless it is compared.
        SetSampling(Texture({}, Texture::Filter::Nearest, Texture::Edge::Clamp));
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _size.x, _size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);

        // 0 stands for no multisampling, and 1 sample is treated likewise; 8 become 4 on a device
        // that allows no more.
        const int samples = layout.samples > 1 ? std::min(layout.samples, IntegerState(GL_MAX_SAMPLES)) : 0;
        if (samples > 0) {
            // The framebuffer that holds the texture becomes the one to read, and a second is made
            // to draw into. The renderbuffers below attach to whichever is bound, so depth ends up
            // beside the multisampled colour, with the equal number of samples that completeness
            // demands.
            _resolved = framebuffer;
            glGenFramebuffers(1, &framebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            _colorSamples = AddRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
        }
        if (layout.planes == RenderTarget::Planes::ColorAndDepth) {
            _depth = AddRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
        }
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("The device cannot draw into a target of {}x{} pixels", _size.x, _size.y);
    }

    ClearPlanes();
    glBindFramebuffer(GL_FRAMEBUFFER, outer);
}

void GpuTexture::ClearPlanes() const {
    const GLint outer = IntegerState(GL_DRAW_FRAMEBUFFER_BINDING);
    GLboolean writesDepth = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &writesDepth);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // glClear leaves depth alone while its mask is off.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Otherwise the texture would keep its old contents until the next Resolve. This moves both
    // framebuffer bindings, which the last line sets again.
    if (IsMultisampled()) Resolve();
    glDepthMask(writesDepth);
    glBindFramebuffer(GL_FRAMEBUFFER, outer);
}

GLuint GpuTexture::AddRenderbuffer(GLenum attachment, GLenum format, int samples) const {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // With 0 samples this makes ordinary storage, so single-sampled depth comes this way too.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

void GpuTexture::Resolve() const {
    // Leaves both bindings changed, so callers must bind their own framebuffer again. For a target
    // that is not multisampled, `_resolved` is 0 and the blit would go to the default framebuffer.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GpuTexture::Delete() {
    glDeleteTextures(1, &name);
    for (const GLuint buffer : {framebuffer, _resolved}) glDeleteFramebuffers(1, &buffer);
    for (const GLuint buffer : {_colorSamples, _depth}) glDeleteRenderbuffers(1, &buffer);
}

}  // namespace vantrel
