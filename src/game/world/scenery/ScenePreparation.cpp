/*
 * Holds small components that do their work in OnCreate and then stay idle: merging static meshes,
 * darkening vertex colours, loading a needed scene and mirroring a box. They share no state and do
 * not call one another.
 */
#include "game/world/scenery/ScenePreparation.h"

#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/StaticBatch.h"
#include "engine/scene/Scenes.h"

namespace vantrel {

REGISTER_TYPE(StaticBatchingChildren);
REGISTER_TYPE(MeshAO);
REGISTER_TYPE(SceneDependencyRuntimeLoader);
REGISTER_TYPE(NegativeBoxColliderFix);

void StaticBatchingChildren::OnCreate() {
    StaticBatch::Combine(GetNode());
}

void MeshAO::Describe(Fields& fields) {
    fields("shadowPower", shadowPower);
    fields("transferToAlphaChannel", transferToAlphaChannel);
    fields("aoValues", aoValues);
}

void MeshAO::TransferAO() {
    const Ref<MeshRenderer> renderer = Get<MeshRenderer>();
    if (aoValues.empty() || !renderer || !renderer->mesh) return;
    Mesh& mesh = *renderer->mesh;
    // A mesh whose vertex count has changed since the values were baked is left as it is.
    if (mesh.colors.size() > mesh.positions.size() || mesh.positions.size() != aoValues.size()) return;

    mesh.colors.clear();
    for (const float openness : aoValues) {
        // The power fades the effect: at 0 each vertex stays at 1. An openness of 0.5 at power 0.5
        // gives 0.75, then level 191 and a value of about 0.749.
        const auto level = static_cast<uint8_t>(FloorToInt(((openness - 1) * Saturate(shadowPower) + 1) * 255));
        const float value = static_cast<float>(level) / 255;
        mesh.colors.push_back(transferToAlphaChannel ? Color::WHITE.WithAlpha(value) : Color{value, value, value});
    }
    mesh.MarkChanged();
}

// Removes all the mesh's vertex colours and the values too, so a later TransferAO does nothing.
void MeshAO::ClearAO() {
    aoValues.clear();
    const Ref<MeshRenderer> renderer = Get<MeshRenderer>();
    if (!renderer || !renderer->mesh) return;
    renderer->mesh->colors.clear();
    renderer->mesh->MarkChanged();
}

bool SceneDependencyRuntimeLoader::IsSceneLoaded(std::string_view sceneName) {
    return Scenes::Named(sceneName) != nullptr;
}

void SceneDependencyRuntimeLoader::Describe(Fields& fields) {
    fields("requiredSceneName", _requiredSceneName, Required);
}

void SceneDependencyRuntimeLoader::OnCreate() {
    if (!IsSceneLoaded(_requiredSceneName)) Scenes::Load(_requiredSceneName, LoadMode::Additive);
}

void NegativeBoxColliderFix::Describe(Fields& fields) {
    fields("coll", coll, Required);
}

void NegativeBoxColliderFix::OnCreate() {
    const Vec3 scale = GetNode().LocalScale();
    // Only the sign of the scale counts: a size of (4, 1, 1) under a scale of (-2, 1, 1) becomes
    // (-4, 1, 1).
    coll->SetSize(coll->Size() * Vec3(Sign(scale.x), Sign(scale.y), Sign(scale.z)));
}

}  // namespace vantrel
