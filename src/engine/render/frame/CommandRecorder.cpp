/*
 * Replays a command list in order over one running pass, which carries the target, view and light
 * from command to command. Mesh and renderer commands only gather items in it. A change of target,
 * a clear or a blit first sends what was gathered, so the sink gets its passes in the order of the
 * commands.
 */
#include "engine/render/frame/CommandRecorder.h"

#include "engine/render/Renderer.h"
#include "engine/render/frame/RenderSystem.h"

namespace vantrel {

void CommandRecorder::Run(const CommandList& list, Pass start, const Sink& sink) {
    CommandRecorder recorder(std::move(start), sink);
    for (const auto& command : list._commands) std::visit([&](const auto& each) { recorder.Record(each); }, command);
    // Items after the last target, clear or blit have no later command to send them.
    recorder.Flush();
}

void CommandRecorder::Record(const CommandList::TargetCommand& command) {
    Flush();
    _pass.target = command.target;
}

void CommandRecorder::Record(const CommandList::ClearCommand& command) {
    Flush();
    _sink(Pass::Clearing(_pass.target, command.color));
}

void CommandRecorder::Record(const CommandList::RendererCommand& command) {
    if (!command.renderer) return;
    DrawList list(_pass.view, DrawList::Purpose::Command);
    list.UseMaterial(command.material.get());
    command.renderer->Collect(list);
    for (DrawItem& item : list.items) {
        // Applied on the left, so the command's matrix acts after the one the renderer gave.
        item.matrix = command.matrix * item.matrix;
        _pass.items.push_back(item);
    }
}

void CommandRecorder::Record(const CommandList::MeshCommand& command) {
    _pass.items.push_back({.mesh = command.mesh.get(),
                           .part = command.part,
                           .material = command.material.get(),
                           .overrides = command.overrides.empty() ? nullptr : &command.overrides,
                           .matrix = command.matrix});
}

void CommandRecorder::Record(const CommandList::BlitCommand& command) {
    Flush();
    StockAssets& stock = System::Get<RenderSystem>().stock;
    const Material& material = command.material ? *command.material : stock.Copying();
    Pass blit = _pass;
    blit.usesDepth = false;
    // A blending blit lets the old contents show through, so it does not count as covering.
    blit.isCovering = material.State().blend == Blend::Opaque;
    blit.items = {stock.Covering(material)};
    blit.items[0].overrides = &command.source;
    _sink(std::move(blit));
}

void CommandRecorder::Flush() {
    if (_pass.items.empty()) return;
    // Sent as a copy, since the target, view and light must stay for the commands that follow.
    _sink(_pass);
    _pass.items.clear();
}

}  // namespace vantrel
