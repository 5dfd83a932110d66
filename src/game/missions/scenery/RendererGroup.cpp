/*
 * Spreads one alpha value over a list of meshes and labels, each member applying it in its own
 * way. A call to the group's `SetAlpha` takes effect at once, while a value written to the field
 * is noticed by comparison in the next frame.
 */
#include "game/missions/scenery/RendererGroup.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"

namespace vantrel {

REGISTER_TYPE(RendererGroup);
REGISTER_TYPE(RendererGroupMesh);
REGISTER_TYPE(RendererGroupRichText);

void RendererGroupMesh::Describe(Fields& fields) {
    fields("makeMaterialCopy", makeMaterialCopy);
    fields("shaderPropertyType", shaderPropertyType);
    fields("shaderPropertyKey", shaderPropertyKey);
}

void RendererGroupMesh::OnCreate() {
    _meshRenderer = Get<MeshRenderer>();
    if (makeMaterialCopy) _meshRenderer->OwnMaterial();
}

void RendererGroupMesh::SetAlpha(float alpha) {
    const std::shared_ptr<Material> material = _meshRenderer->GetMaterial();
    if (!material) return;
    const ShaderName key(shaderPropertyKey);
    if (shaderPropertyType == PropertyType::Float) return material->Set(key, alpha);
    // The colour is read back first, so that its red, green and blue survive the change of alpha.
    Color color = material->GetColor(key);
    color.a = alpha;
    material->Set(key, color);
}

void RendererGroupRichText::OnCreate() {
    _text = Get<Label>();
}

void RendererGroupRichText::SetAlpha(float alpha) {
    _text->color.a = alpha;
}

void RendererGroup::Describe(Fields& fields) {
    fields("renderers", renderers);
    fields("alpha", alpha);
}

void RendererGroup::SetAlpha(float newAlpha) {
    for (const Ref<RendererGroupBase>& member : renderers) member->SetAlpha(newAlpha);
    // Both values are set together; otherwise `OnFrame` would take this change for a direct write
    // and apply it again.
    alpha = _lastAlpha = newAlpha;
}

void RendererGroup::OnFrame() {
    if (!IsClose(alpha, _lastAlpha)) SetAlpha(alpha);
}

}  // namespace vantrel
