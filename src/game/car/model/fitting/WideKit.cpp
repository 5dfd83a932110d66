/*
 * Builds flared copies of meshes by pushing their vertices outwards around the wheel arches, and
 * swaps renderers between plain and flared. Flare changes nothing on screen: the copies wait in
 * _meshes until Show hands them out.
 */
#include "game/car/model/fitting/WideKit.h"

#include "engine/render/MeshRenderer.h"

namespace vantrel {

namespace {

/// How far out a point moves that lies `distance` metres beyond the arch's radius.
float FlareAt(float distance, const WideKitPosition& arches) {
    if (distance <= arches.distance1) return arches.amount;
    if (distance > arches.distance2) return 0;
    // With distances of 0.05 and 0.25 and an amount of 0.04, a point at 0.15 moves 0.02. Equal
    // distances never get here, so the range is not zero.
    return (1 - InverseLerp(arches.distance1, arches.distance2, distance)) * arches.amount;
}

}  // namespace

void WideKit::Flare(const MeshRenderers& targets, const WideKitPosition& arches, const Node& body) {
    const Vec3 left = arches.GetLeftWorldPosition(body, 0);
    const Vec3 right = arches.GetRightWorldPosition(body, 0);
    for (const Ref<MeshRenderer>& target : targets) {
        // A second call for the other axle gets the same copy back, so both flares add up in one
        // mesh.
        Mesh& mesh = WideMeshOf(target);
        for (Vec3& vertex : mesh.positions) {
            const float distance = Distance(vertex.x < 0 ? left : right, target->GetNode().PointToWorld(vertex));
            vertex.x += Sign(vertex.x) * FlareAt(distance - arches.radius, arches);
        }
        mesh.MarkChanged();
    }
}

void WideKit::Show(bool isWide) {
    _isShown = isWide;
    for (const auto& [renderer, orig, wide] : _meshes) {
        // The list may outlive a renderer, hence the test.
        if (renderer) renderer->mesh = isWide ? wide : orig;
    }
}

Mesh& WideKit::WideMeshOf(const Ref<MeshRenderer>& renderer) {
    for (const MeshWideKit& known : _meshes) {
        if (known.renderer == renderer) return *known.wide;
    }
    const auto wide = std::make_shared<Mesh>(*renderer->mesh);
    wide->name += "_WideKit";
    _meshes.push_back({renderer, renderer->mesh, wide});
    return *wide;
}

}  // namespace vantrel
