/*
 * Enabled renderers are registered with the `RenderSystem`, and `IsSeenFrom` decides for each view
 * whether one is drawn. The tests run from the layer and shadow mode through the detail levels to
 * the bounds. `IsVisible` puts the same question for the enabled cameras, stopping at the first
 * that sees it.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DetailLevels.h"
#include "engine/render/frame/RenderSystem.h"

namespace vantrel {

/// Only a short way to write `materials`, which is what gets saved and copied.
template <>
struct Codec<Renderer::FirstMaterial> {
    // Null leaves `materials` alone; any other value replaces the first entry and keeps the rest.
    static void Read(Renderer::FirstMaterial& field, const Value& value, Reader& reader) {
        if (value.IsNull()) return;
        if (field.materials->empty()) field.materials->resize(1);
        reader.Read(field.materials->front(), value);
    }
    static Value Write(const Renderer::FirstMaterial&) { return {}; }
    // Must stay empty: the field is a pointer into its own renderer, and copying it would point at
    // the other one's list.
    static void Copy(Renderer::FirstMaterial&, const Renderer::FirstMaterial&, Copier&) {}
};

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    if (materials.empty()) materials.resize(1);
    materials[0] = std::move(material);
}

Material& Renderer::OwnMaterial() {
    // `GetMaterial` is null both for an empty list and for an empty first slot, so `materials[0]`
    // can be used below.
    if (!GetMaterial()) throw std::logic_error("the renderer has no material to copy");
    if (materials[0] != _ownMaterial.lock()) _ownMaterial = materials[0] = materials[0]->Copy();
    return *materials[0];
}

bool Renderer::IsVisible() const {
    return IsRunning() && std::ranges::any_of(System::Get<RenderSystem>().cameras,
                                              [&](const Ref<Camera>& camera) { return IsSeenFrom(View::Of(*camera)); });
}

bool Renderer::IsSeenFrom(const View& view) const {
    const int layer = GetNode().Layer();
    if (!view.layers.Contains(layer) || (shadows == ShadowCasting::Only && !view.isShadowMap)) return false;
    for (const Membership& membership : _detailLevels) {
        // Every group has to show the renderer, and a group that is gone counts as -1, which hides
        // it.
        const int level = membership.group ? membership.group->LevelFor(view) : -1;
        // With the mask 5, level 2 shows the renderer and level 1 does not. The sign is tested
        // first because a negative shift is undefined.
        if (level < 0 || !(membership.levels >> level & 1)) return false;
    }
    return view.Sees(WorldBounds(), layer);
}

void Renderer::Describe(Fields& fields) {
    fields("materials", materials);
    // Named after `materials`, so that in this order the short form is laid over the full list.
    fields("material", _firstMaterial);
    fields("overrides", overrides);
    fields("tint", tint);
    fields("shadows", shadows);
    fields("receivesShadows", receivesShadows);
}

void Renderer::OnEnable() {
    System::Get<RenderSystem>().renderers.Add(*this);
}

void Renderer::OnDisable() {
    System::Get<RenderSystem>().renderers.Remove(*this);
}

}  // namespace vantrel
