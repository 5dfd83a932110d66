/*
 * Turns a pass into OpenGL calls: it brings the reflections and the shadow map up to date, binds
 * and clears the target, uploads the frame's uniforms and draws the items. Neighbouring items that
 * can join become one instanced run, and the runs of a job share one buffer. During a job `_last`
 * holds the program, what fed it and the device state, so that unchanged settings are not sent
 * again. A multisampled target stays unresolved until another is bound, pixels are read or
 * FreeUnused ends the round.
 */
#include "engine/render/gl/Gpu.h"

#include "engine/platform/Application.h"
#include "engine/render/assets/Material.h"
#include "engine/render/frame/StockAssets.h"
#include "engine/render/gl/FrameUniforms.h"

namespace vantrel {
namespace {

constexpr int REFLECTIONS_SIZE = 512;
constexpr int TRIANGLES_PER_FLUSH = 15000;

void Switch(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

/// Alpha always adds up as coverage, which leaves every target premultiplied.
void SetBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Opaque);
    switch (blend) {
        case Blend::Opaque: break;
        case Blend::Alpha:
            // Alpha needs its own source factor: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75,
            // whereas GL_SRC_ALPHA would give 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Blend::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        // The factors for alpha, zero and one, keep the target's coverage: added light covers
        // nothing.
        case Blend::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
        case Blend::Multiply: glBlendFuncSeparate(GL_ZERO, GL_SRC_COLOR, GL_ZERO, GL_ONE); break;
    }
}

void SendVector(Program::Uniform& uniform, Vec4 vector) {
    // Uniform values belong to the program object and survive a switch to another program, so the
    // value kept beside each uniform tells whether a call is needed.
    if (std::exchange(uniform.sent, vector) == vector) return;
    switch (uniform.type) {
        case GL_FLOAT: glUniform1fv(uniform.location, 1, &vector.x); break;
        case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, &vector.x); break;
        case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, &vector.x); break;
        case GL_FLOAT_VEC4: glUniform4fv(uniform.location, 1, &vector.x); break;
        default: break;
    }
}

void AddValueMacros(const ShaderValues& values, std::string& macros) {
    for (const auto& [name, content] : values.Entries()) {
        const auto* texture = std::get_if<std::shared_ptr<Texture>>(&content);
        // A texture entry that holds null defines no macro, so the shader is built as if it were
        // not there. Entries of other types count by their presence alone.
        if (!texture || *texture) macros.append("HAS").append(name.Text()).push_back(' ');
    }
}

}  // namespace

Gpu::Gpu(StockAssets& stock) : _stock(stock) {
    glGenBuffers(1, &_frameUniforms);
    // This also binds the buffer to the general GL_UNIFORM_BUFFER point, which SendFrame writes
    // through. That binding has to stay.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _frameUniforms);
    glGenBuffers(1, &_instanceBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(InstanceData), nullptr, GL_STREAM_DRAW);

    // These constants stand in for vertex arrays that a mesh does not enable: a normal pointing
    // up, white, and zeros.
    glVertexAttrib3f(GpuMesh::NORMAL, 0, 1, 0);
    glVertexAttrib4f(GpuMesh::COLOR, 1, 1, 1, 1);
    glVertexAttrib4f(GpuMesh::EXTRA, 0, 0, 0, 0);
    // Rows are packed without padding. With the default of 4, a row of 3 bytes would be read as 4
    // and the image would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Depth is cleared to 1, so a strict comparison would reject what is drawn exactly on the far
    // plane.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Gpu::Execute(const Pass& pass, const ShaderValues& globals) {
    // Reflections and shadows come first because both bind targets and upload frame uniforms of
    // their own. This pass's target and uniforms must be set after them.
    if (std::ranges::any_of(pass.items, &DrawItem::IsLit)) RefreshReflections(pass.light);
    if (pass.shadowMap) DrawShadowMap(pass, globals);

    const Int2 size = BindTarget(pass.target.get());
    if (pass.clearsDepth) Clear(pass.clearColor);
    // A pass without items still clears its target.
    if (pass.items.empty()) return;
    SendFrame(pass, size);
    DrawItems({pass, globals, pass.replacementShader.get()}, pass.items);
}

void Gpu::DrawShadowMap(const Pass& pass, const ShaderValues& globals) {
    const ShadowMap& map = *pass.shadowMap;
    if (!_shadowMap || _shadowMap->Size().x != map.resolution) {
        _shadowMap =
            std::make_shared<RenderTarget>(RenderTarget::Layout{Int2(map.resolution), RenderTarget::Planes::Depth});
        // The texture parameters below apply to what is bound here. Map, parameters and binding
        // are set up again only when the resolution changes, so this unit must be left to the
        // shadow map.
        BindTexture(Program::SHADOW_MAP, *_shadowMap);
        // Sampling now returns the result of a depth comparison instead of the depth, and the
        // linear filter can blend neighbouring results into softer edges.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    const Pass fromSun{.view = map.view, .time = pass.time};
    SendFrame(fromSun, BindTarget(_shadowMap.get()));
    Clear(std::nullopt);
    DrawItems({fromSun, globals, &_stock.ShadowCaster(), true}, map.casters);
}

void Gpu::RefreshReflections(const SceneLight& light) {
    // Only what is compared here causes a redraw; a change of `reflectionIntensity` alone does
    // not.
    if (_reflectedLight && _reflectedLight->atmosphere == light.atmosphere &&
        _reflectedLight->towardsSun == light.towardsSun && _reflectedLight->sunlight == light.sunlight) {
        return;
    }
    // Stored before the nested Execute, which carries the same light, so that a lit item in it
    // would return early above instead of recursing.
    _reflectedLight = light;
    if (!_reflections) {
        _reflections = std::make_shared<RenderTarget>(RenderTarget::Layout{Int2(REFLECTIONS_SIZE)});
        _reflections->filter = Texture::Filter::Mipmaps;
    }
    Execute({.target = _reflections, .light = light, .items = {_stock.Covering(_stock.SkyReflection())}}, {});
    BindTexture(Program::REFLECTIONS, *_reflections);
    // Works on the texture bound to the active unit, so it must directly follow BindTexture.
    glGenerateMipmap(GL_TEXTURE_2D);
}

Int2 Gpu::BindTarget(const RenderTarget* target) {
    const GpuTexture* texture = target ? &Refreshed(*target) : nullptr;
    // Passes that follow each other into the same target share one resolve, made when a different
    // target or the window is bound.
    if (texture != _unresolved) ResolveLastTarget();
    if (texture && texture->IsMultisampled()) _unresolved = texture;

    const Int2 size = target ? target->Size() : Application::ScreenSize();
    glBindFramebuffer(GL_FRAMEBUFFER, texture ? texture->framebuffer : 0);
    glViewport(0, 0, size.x, size.y);
    return size;
}

void Gpu::ResolveLastTarget() {
    if (_unresolved) std::exchange(_unresolved, nullptr)->Resolve();
}

void Gpu::Clear(std::optional<Color> color) {
    // Targets hold premultiplied colour: red 1 at alpha 0.5 is cleared to 0.5.
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Gpu::SendFrame(const Pass& pass, Int2 targetSize) {
    const FrameUniforms frame = FrameUniforms::Of(pass, targetSize);
    // Giving the buffer new storage leaves draws already issued with the values they were issued
    // with.
    glBufferData(GL_UNIFORM_BUFFER, sizeof(frame), &frame, GL_STREAM_DRAW);
}

void Gpu::DrawItems(const Job& job, std::span<const DrawItem> items) {
    // Sources are compared by address, not by content, and the pass and globals are not compared
    // at all, so nothing may carry over from the job before.
    _last = {};
    // The copies of all the instanced draws go to the device at once, and each draw reads its own stretch, so that the
    // buffer is not given new storage for every draw.
    _runs.clear();
    _instances.clear();
    for (size_t next = 0; next < items.size();) {
        const DrawItem& first = items[next++];
        const size_t start = next - 1;
        while (next < items.size() && first.CanJoin(items[next])) ++next;
        // A plain item joined by two more counts 1 + 2 = 3; an item with five instances and none
        // joined counts 5.
        const size_t count = std::max<size_t>(first.instances.size(), 1) + (next - start - 1);
        // The run points into `items`, which must stay in place until the draws are done.
        _runs.push_back({&first, static_cast<uint32_t>(_instances.size()), static_cast<uint32_t>(count)});
        // A single copy is sent as a uniform by DrawInstances, so it takes no room in the buffer
        // and its `first` goes unused.
        if (count == 1) continue;
        for (const Mat4& matrix : first.instances) _instances.push_back(InstanceData::Of(matrix, first.tint));
        if (first.instances.empty()) _instances.push_back(InstanceData::Of(first.matrix, first.tint));
        // A joined item adds its own matrix only, so CanJoin must not accept one that brings
        // instances.
        for (size_t i = start + 1; i < next; ++i)
            _instances.push_back(InstanceData::Of(items[i].matrix, items[i].tint));
    }
    if (!_instances.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        SendBuffer(GL_ARRAY_BUFFER, std::as_bytes(std::span(_instances)), GL_STREAM_DRAW);
    }
    for (const Run& run : _runs) DrawInstances(job, run);
    // Clearing obeys this too.
    glDepthMask(GL_TRUE);
}

void Gpu::DrawInstances(const Job& job, const Run& run) {
    const DrawItem& item = *run.item;
    GpuMesh& mesh = _store.In<GpuMesh>(item.mesh->gpu);
    mesh.Bind(*item.mesh, _instanceBuffer);
    // The cast turns a negative part into a huge number, so this one test skips both ends of the
    // range.
    if (static_cast<size_t>(item.part) >= mesh.parts.size()) return;

    const bool isInstanced = run.count > 1;
    const Shader* shader = job.replacementShader ? job.replacementShader : item.material->shader.get();
    if (!shader) shader = &_missingShader;
    // Nothing that a program is chosen by or fed from changes while one job is drawn, so a draw like the one before
    // uses what that one set.
    const Source source{shader, item.material, item.overrides, item.receivesShadows, isInstanced};
    if (!_last.program || !(source == _last.source)) {
        Program& program =
            _store.In<GpuShader>(shader->gpu).WithMacros(*shader, MacrosFor(job, item, isInstanced), _round);
        // Different sources can lead to the same program. It is then kept, and its values are sent
        // again only if the material or the overrides differ.
        if (&program != _last.program) glUseProgram(program.name);
        if (&program != _last.program || item.material != _last.source.material ||
            item.overrides != _last.source.overrides) {
            // The order is the precedence: overrides win over the material, then the globals, then
            // the shader's own values.
            SendValues(program, {item.overrides, &item.material->values, &job.globals, &shader->values});
        }
        _last.program = &program;
        _last.source = source;
    }
    Program& program = *_last.program;
    SetState(job, item);

    const GpuMesh::Part& part = mesh.parts[item.part];
    const auto* offset = reinterpret_cast<const void*>(part.offset);
    if (!isInstanced) {
        // A count of one can also come from an item with a single instance, whose matrix then
        // takes the place of the item's.
        const InstanceData only =
            InstanceData::Of(item.instances.empty() ? item.matrix : item.instances.front(), item.tint);
        // Reads four vectors in a row starting at `rows`, so InstanceData must keep them adjacent.
        glUniform4fv(program.instanceLocation, 4, &only.rows[0].x);
        glDrawElements(GL_TRIANGLES, part.count, GL_UNSIGNED_INT, offset);
    } else {
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        // OpenGL ES 3.0 has no first instance for a draw, so the attributes are pointed at the
        // run's start instead: run 40 begins 40 records in. The pointers take the buffer bound at
        // that moment, hence the bind above.
        mesh.ReadInstancesAt(run.first * sizeof(InstanceData));
        glDrawElementsInstanced(GL_TRIANGLES, part.count, GL_UNSIGNED_INT, offset, static_cast<GLsizei>(run.count));
    }
    // 36 indices are 12 triangles, and five copies make 60.
    Count(job, part.count / 3 * static_cast<int>(run.count));
}

void Gpu::Count(const Job& job, int triangles) {
    (job.isShadowMap ? statistics.shadowDraws : statistics.draws) += 1;
    (job.isShadowMap ? statistics.shadowTriangles : statistics.triangles) += triangles;

    // A software rasteriser sets triangles up on this thread, and its other threads fill none of them before a flush.
    _trianglesSinceFlush += triangles;
    if (_isSoftware && _trianglesSinceFlush > TRIANGLES_PER_FLUSH) {
        glFlush();
        _trianglesSinceFlush = 0;
    }
}

const std::string& Gpu::MacrosFor(const Job& job, const DrawItem& item, bool isInstanced) {
    // The string is reused to save allocations, so the returned reference holds only until the
    // next call.
    _macros.clear();
    if (isInstanced) _macros += "INSTANCED ";
    if (job.pass.shadowMap && item.receivesShadows) _macros += "SHADOWED ";
    if (item.material->State().blend != Blend::Opaque) _macros += "BLENDED ";
    if (!job.pass.light.isPerPixel) _macros += "PER_VERTEX ";
    for (const std::string& keyword : item.material->keywords) _macros.append(keyword).push_back(' ');
    AddValueMacros(item.material->values, _macros);
    if (item.overrides) AddValueMacros(*item.overrides, _macros);
    return _macros;
}

void Gpu::SendValues(Program& program, std::initializer_list<const ShaderValues*> sources) {
    for (Program::Uniform& uniform : program.uniforms) {
        const ShaderValues::Content* content = nullptr;
        for (const ShaderValues* source : sources) {
            // The first source that has the name wins. The overrides may be null.
            if (!content && source) content = source->Find(uniform.name);
        }

        if (uniform.type == GL_SAMPLER_2D) {
            // `std::get_if` gives null for a null pointer as well as for another type, so a value
            // that is absent or of the wrong type falls back to the default. For textures that is
            // white, which leaves a colour multiplied by it unchanged.
            const auto* texture = std::get_if<std::shared_ptr<Texture>>(content);
            BindTexture(uniform.unit, texture && *texture ? **texture : _white);
        } else if (uniform.type == GL_FLOAT_MAT4) {
            const Mat4* given = std::get_if<Mat4>(content);
            const Mat4 matrix = given ? *given : Mat4();
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &matrix[0].x);
        } else {
            const Vec4* vector = std::get_if<Vec4>(content);
            SendVector(uniform, vector ? *vector : Vec4());
        }
    }
}

void Gpu::SetState(const Job& job, const DrawItem& item) {
    const DrawState state = item.material->State();
    // Casters are pushed away from the sun so that they do not shade themselves.
    const DeviceState wanted{.blend = state.blend,
                             .culls = state.sides != Sides::Both && !item.isTwoSided,
                             .cullsFronts = state.sides == Sides::Back,
                             .isMirrored = IsMirroring(item.matrix),
                             .testsDepth = job.pass.usesDepth && state.testsDepth,
                             .bias = job.isShadowMap ? -1.5f : state.depthBias};
    if (_last.state && *_last.state == wanted) return;
    _last.state = wanted;

    SetBlend(wanted.blend);
    Switch(GL_CULL_FACE, wanted.culls);
    glCullFace(wanted.cullsFronts ? GL_FRONT : GL_BACK);
    // Front faces are clockwise; a mirroring matrix reverses the winding on screen, and without
    // the switch the wrong sides would be culled.
    glFrontFace(wanted.isMirrored ? GL_CCW : GL_CW);
    Switch(GL_DEPTH_TEST, wanted.testsDepth);
    // Blended items are tested against depth but do not write it, so they hide nothing drawn after
    // them.
    glDepthMask(wanted.blend == Blend::Opaque);
    Switch(GL_POLYGON_OFFSET_FILL, wanted.bias != 0);
    // A positive bias pulls a surface nearer. The casters' -1.5 becomes a factor of 1.5 and 3
    // units, which pushes them away.
    glPolygonOffset(-wanted.bias, -2 * wanted.bias);
}

GpuTexture& Gpu::Refreshed(const Texture& texture) {
    GpuTexture& copy = _store.TextureIn(texture);
    copy.Refresh(texture);
    return copy;
}

void Gpu::BindTexture(int unit, const Texture& texture) {
    // The refresh comes first, so that a binding it makes cannot replace the one made here.
    const GLuint name = Refreshed(texture).name;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
}

Image Gpu::ReadPixels(const RenderTarget& target) {
    Image image(target.Size());
    // A depth target has no colour to read, so the image is returned as constructed.
    if (target.GetLayout().planes == RenderTarget::Planes::Depth) return image;
    // Without this, a multisampled target would be read without its latest draws.
    ResolveLastTarget();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Refreshed(target).ResolvedFramebuffer());
    glReadPixels(0, 0, image.size.x, image.size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

void Gpu::CopyToWindow(const RenderTarget& target) {
    const Int2 size = target.Size();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Refreshed(target).ResolvedFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Pixels are copied one to one from the bottom left corner, without scaling.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Gpu::FreeUnused() {
    // `_unresolved` is a bare pointer into the store, so it must be settled before the textures
    // there can be deleted.
    ResolveLastTarget();
    _store.DeleteUnused();
    // The driver holds a great deal for each program, and compiles one again quickly from its own cache.
    if (++_round % PROGRAM_CHECK_ROUNDS == 0 && _round > PROGRAM_PATIENCE_ROUNDS) {
        // The first check falls in round 660, as 600 is not past the patience, and passes 60 as
        // the limit. Waiting that long also keeps the unsigned subtraction from wrapping.
        _store.ForEach<GpuShader>([&](GpuShader& shader) { shader.DeleteIdle(_round - PROGRAM_PATIENCE_ROUNDS); });
    }
}

}  // namespace vantrel
