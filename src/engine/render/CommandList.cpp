/*
 * Calls append entries to `_commands` in the order they are made and draw nothing themselves, so a
 * target set by one entry holds for those after it.
 */
#include "engine/render/CommandList.h"

namespace vantrel {

void CommandList::SetTarget(std::shared_ptr<RenderTarget> target) {
    _commands.emplace_back(TargetCommand{std::move(target)});
}

void CommandList::Clear(Color color) {
    _commands.emplace_back(ClearCommand{color});
}

void CommandList::DrawRenderer(Ref<Renderer> renderer, std::shared_ptr<Material> material, const Mat4& matrix) {
    _commands.emplace_back(RendererCommand{std::move(renderer), std::move(material), matrix});
}

void CommandList::DrawMesh(std::shared_ptr<const Mesh> mesh, int part, std::shared_ptr<Material> material,
                           const Mat4& matrix, ShaderValues overrides) {
    // A mesh command without a mesh or a material is dropped here, so one that is in the list has
    // both.
    if (!mesh || !material) return;
    _commands.emplace_back(MeshCommand{std::move(mesh), part, std::move(material), matrix, std::move(overrides)});
}

void CommandList::Blit(std::shared_ptr<Texture> source, std::shared_ptr<RenderTarget> destination,
                       std::shared_ptr<Material> material) {
    // An entry of its own, put in before the blit: later commands draw into `destination` too.
    SetTarget(std::move(destination));
    BlitCommand command{std::move(material), {}};
    // Kept as a shader value under the main texture's name, whether or not there is a material.
    command.source.Set(Material::MAIN_TEXTURE, std::move(source));
    _commands.emplace_back(std::move(command));
}

}  // namespace vantrel
