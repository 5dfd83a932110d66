/*
 * A static front for the `RenderSystem`: settings, flags and instances are kept there, and nothing
 * is stored here. `Blit` goes through a `CommandList` of its own that is run at once, while
 * `DrawInstances` hands its matrices to the renderer set for the cameras to draw later.
 */
#include "engine/render/Rendering.h"

#include "engine/render/CommandList.h"
#include "engine/render/frame/RenderSystem.h"

namespace vantrel {

ShaderValues& Rendering::Globals() {
    // A reference to the system's own values, so a change needs no call to put it back.
    return System::Get<RenderSystem>().globals;
}

void Rendering::SetAntiAliasing(int samples) {
    // Stored as given, so `AntiAliasing` returns 0 after a 0 although both 0 and 1 mean off.
    System::Get<RenderSystem>().antiAliasing = samples;
}

int Rendering::AntiAliasing() {
    return System::Get<RenderSystem>().antiAliasing;
}

void Rendering::Blit(std::shared_ptr<Texture> source, std::shared_ptr<RenderTarget> destination,
                     std::shared_ptr<Material> material) {
    CommandList list;
    list.Blit(std::move(source), std::move(destination), std::move(material));
    System::Get<RenderSystem>().RunOverScreen(list);
}

void Rendering::DrawInstances(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material,
                              std::span<const Mat4> matrices, int layer) {
    // With nothing to draw the call does nothing, so callers need not check for an empty span.
    if (!mesh || !material || matrices.empty()) return;
    System::Get<RenderSystem>().renderers.AddInstances(std::move(mesh), std::move(material), matrices, layer);
}

// `matrices` is only a view. `owner` goes along to keep the memory behind it alive, so it must be
// what really holds the matrices.
void Rendering::DrawInstances(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material,
                              std::span<const Mat4> matrices, std::shared_ptr<const void> owner, int layer) {
    if (!mesh || !material || matrices.empty()) return;
    System::Get<RenderSystem>().renderers.AddInstances(std::move(mesh), std::move(material), matrices, std::move(owner),
                                                       layer);
}

void Rendering::CoverScreen() {
    // Set more than once in a frame it makes no difference; there is no call here to take it back.
    System::Get<RenderSystem>().isScreenCovered = true;
}

bool Rendering::IsScreenCovered() {
    return System::Get<RenderSystem>().isScreenCovered;
}

Image Rendering::CaptureScreen() {
    return System::Get<RenderSystem>().CaptureScreen();
}

Rendering::Statistics Rendering::LastStatistics() {
    return System::Get<RenderSystem>().LastStatistics();
}

}  // namespace vantrel
