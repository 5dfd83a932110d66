/*
 * Merges renderers that are drawn alike into shared meshes, once, on first enabling. Each source
 * joins the first result with its settings or starts a new one, has its mesh added in the
 * combiner's space and is then switched off.
 */
#include "kit/mesh/MeshCombiner.h"

#include "engine/render/MeshRenderer.h"

namespace vantrel {
namespace {

// Overrides are neither compared by IsDrawnAlike nor copied by CreateLike, so merging a renderer
// that has them would lose them.
bool CanBeCombined(const MeshRenderer& renderer) {
    return renderer.IsEnabled() && renderer.mesh && renderer.overrides.empty() && !renderer.HasDetailLevels();
}

// What is compared here must also be set by CreateLike, or a result would not match the very
// source it was made for.
bool IsDrawnAlike(const MeshRenderer& a, const MeshRenderer& b) {
    return a.GetNode().Layer() == b.GetNode().Layer() && a.shadows == b.shadows &&
           a.receivesShadows == b.receivesShadows && a.tint == b.tint;
}

MeshRenderer& CreateLike(const MeshRenderer& source, Node& parent) {
    Node& node = Node::Create("Combined mesh", parent);
    node.SetLayer(source.GetNode().Layer());
    MeshRenderer& combined = node.Add<MeshRenderer>();
    combined.shadows = source.shadows;
    combined.receivesShadows = source.receivesShadows;
    combined.tint = source.tint;
    return combined;
}

}  // namespace

REGISTER_TYPE(MeshCombiner);

void MeshCombiner::OnEnable() {
    if (std::exchange(_hasCombined, true)) return;

    std::vector<MeshRenderer*> results;
    for (const Ref<MeshRenderer>& source : GetNode().AllInChildren<MeshRenderer>()) {
        if (!CanBeCombined(*source)) continue;
        const auto alike =
            std::ranges::find_if(results, [&](MeshRenderer* result) { return IsDrawnAlike(*result, *source); });
        MeshRenderer& result =
            alike != results.end() ? **alike : *results.emplace_back(&CreateLike(*source, GetNode()));
        // Goes from the source's space to the world and from there into the combiner's, so moving
        // the combiner's node later carries the merged mesh along.
        const Mat4 matrix = GetNode().InverseWorldMatrix() * source->GetNode().WorldMatrix();
        MeshRenderer::Merge(*source, matrix, result.OwnMesh(), result.materials);
        // Without this the source would be drawn a second time over its merged copy.
        source->SetEnabled(false);
    }
}

}  // namespace vantrel
