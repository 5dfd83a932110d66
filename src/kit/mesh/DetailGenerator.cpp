/*
 * Builds levels of detail once, on first enabling, from the renderers found at and below the node.
 * Each level lists either the originals themselves or simplified copies made for it, and the
 * finished lists go to a new DetailLevels on the node.
 */
#include "kit/mesh/DetailGenerator.h"

#include "engine/render/DetailLevels.h"
#include "engine/render/MeshRenderer.h"
#include "kit/mesh/Simplify.h"

namespace vantrel {
namespace {

MeshRenderer& CreateSimplified(const MeshRenderer& original, const DetailGenerator::Level& level, size_t index) {
    Node& node = Node::Create(fmt::format("Detail level {}", index), original.GetNode());
    // The layer belongs to the node, so copying the renderer's fields below does not bring it
    // along.
    node.SetLayer(original.GetNode().Layer());
    MeshRenderer& copy = node.Add<MeshRenderer>();
    Copier copier;
    Fields::Of(copy).CopyFrom(Fields::Of(original), copier);
    // Replaces the mesh that came with the copied fields by a new one, so that computing normals
    // here leaves the original's mesh untouched.
    copy.mesh = std::make_shared<Mesh>(Simplified(*original.mesh, level.quality, level.maxError));
    if (level.hasNewNormals) copy.mesh->ComputeNormals();
    return copy;
}

}  // namespace

REGISTER_TYPE(DetailGenerator);

void DetailGenerator::Level::Describe(Fields& fields) {
    fields("screenHeight", screenHeight);
    fields("quality", quality);
    fields("maxError", maxError);
    fields("hasNewNormals", hasNewNormals);
}

void DetailGenerator::Describe(Fields& fields) {
    fields("levels", levels);
}

void DetailGenerator::OnEnable() {
    // Set even when nothing is found below, so renderers that are added later get no levels from
    // enabling this again.
    if (std::exchange(_hasGenerated, true)) return;

    // Gathered before any copy exists. The copies hang below the originals' nodes, and a later
    // search would find them too.
    std::vector<Ref<MeshRenderer>> originals = GetNode().AllInChildren<MeshRenderer>();
    std::erase_if(originals, [](const Ref<MeshRenderer>& renderer) {
        return !renderer->IsEnabled() || !renderer->mesh || renderer->HasDetailLevels();
    });
    if (originals.empty()) return;

    std::vector<DetailLevels::Level> generated;
    for (size_t i = 0; i < levels.size(); ++i) {
        DetailLevels::Level& level = generated.emplace_back(levels[i].screenHeight);
        for (const Ref<MeshRenderer>& original : originals) {
            // With the default levels, the first shows the originals at quality 1, while 0.35 and
            // 0.1 each make a copy of every original.
            level.renderers.emplace_back(levels[i].quality >= 1 ? *original
                                                                : CreateSimplified(*original, levels[i], i));
        }
    }
    DetailLevels& group = GetNode().Add<DetailLevels>();
    group.coarserShadows = 1;
    group.SetLevels(std::move(generated));
}

}  // namespace vantrel
