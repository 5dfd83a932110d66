/*
 * Draws many still renderers as one mesh. `Combine` sorts them into batches, and `Take` notes the
 * state each is in. `Holds` compares that note with the present: `MeshRenderer::Collect` leaves
 * the drawing to the batch while it is true, and `Collect` here merges again when the set of held
 * members or their meshes change. Both sides must go by `Holds`, or a renderer would be drawn
 * twice or not at all.
 */
#include "engine/render/StaticBatch.h"

#include "engine/render/frame/DrawList.h"

namespace vantrel {
namespace {

/// Metres. Larger cells save draws, smaller ones are culled better.
constexpr float CELL_SIZE = 128;

// Blended surfaces generally need sorting by distance, which a merged mesh cannot give them. A
// missing material does not pass either.
bool IsOpaque(const std::shared_ptr<Material>& material) {
    return material && material->State().blend == Blend::Opaque;
}

}  // namespace

REGISTER_TYPE(StaticBatch);

void StaticBatch::Combine(Node& root) {
    std::map<std::tuple<int, int, int, ShadowCasting, bool>, StaticBatch*> batches;
    for (const Ref<MeshRenderer>& renderer : root.AllInChildren<MeshRenderer>(Inactive::Include)) {
        // Renderers that already have a batch are passed over, so combining the same root again
        // takes only new ones.
        if (!renderer->mesh || renderer->_batch || !std::ranges::all_of(renderer->materials, IsOpaque)) continue;

        // The centre alone decides, and height does not count: a centre at x -10 and z 300 falls
        // into cell -1, 2.
        const Vec3 cell = renderer->WorldBounds().Center() / CELL_SIZE;
        const int layer = renderer->GetNode().Layer();
        // A reference to the map's entry, null when the key is new, so the assignment below also
        // fills the map.
        StaticBatch*& batch =
            batches[{FloorToInt(cell.x), FloorToInt(cell.z), layer, renderer->shadows, renderer->receivesShadows}];
        if (!batch) {
            Node& node = Node::Create("Static batch", root);
            node.SetLayer(layer);
            batch = &node.Add<StaticBatch>();
            batch->shadows = renderer->shadows;
            batch->receivesShadows = renderer->receivesShadows;
        }
        batch->Take(*renderer);
    }
}

void StaticBatch::Take(MeshRenderer& renderer) {
    renderer._batch = this;
    // `Holds` is asked by this index, so members must not be removed or reordered.
    renderer._placeInBatch = _members.size();
    _members.push_back(
        {renderer, renderer.mesh, renderer.materials, renderer.tint, renderer.GetNode().TransformVersion()});
    _bounds.Include(renderer.WorldBounds());
}

bool StaticBatch::Holds(size_t index) const {
    const Member& member = _members[index];
    const MeshRenderer* renderer = member.renderer.Get();
    // Detail levels and overrides differ by view or by renderer, which one shared draw cannot
    // follow. A renderer that fails here draws itself again.
    return IsRunning() && renderer && renderer->IsRunning() && !renderer->HasDetailLevels() &&
           renderer->overrides.empty() && renderer->mesh == member.mesh && renderer->materials == member.materials &&
           renderer->tint == member.tint && renderer->GetNode().Layer() == GetNode().Layer() &&
           renderer->GetNode().TransformVersion() == member.transformVersion;
}

uint32_t StaticBatch::VersionToMerge(size_t member) const {
    return Holds(member) ? _members[member].mesh->gpu.version : 0;
}

void StaticBatch::Collect(DrawList& list) {
    for (size_t i = 0; i < _members.size(); ++i) {
        // A member merged at version 3 that has since moved now gives 0, so the mesh is rebuilt
        // without it. One difference is enough, since `Merge` renews all the versions.
        if (_members[i].mergedVersion != VersionToMerge(i)) {
            Merge();
            break;
        }
    }
    // The merged vertices are already in world space, hence the identity matrix.
    list.Add(*this, *_merged, {}, _bounds);
}

void StaticBatch::Merge() {
    _merged->Clear();
    // Cleared together with the mesh, because its parts are matched to `materials` by index.
    materials.clear();
    for (size_t i = 0; i < _members.size(); ++i) {
        Member& member = _members[i];
        member.mergedVersion = VersionToMerge(i);
        if (member.mergedVersion == 0) continue;

        const Mat4& matrix = member.renderer->GetNode().WorldMatrix();
        const uint32_t first = MeshRenderer::Merge(*member.renderer, matrix, *_merged, materials);
        if (member.tint != Color::WHITE) {
            // Vertices without a colour get white first. With 100 vertices before and 20 new ones,
            // `first` is 100 and only the last 20 are tinted; the tint's alpha is left out.
            _merged->colors.resize(_merged->positions.size(), Color::WHITE);
            for (Color& color : std::span(_merged->colors).subspan(first)) color = color * member.tint.WithAlpha(1);
        }
    }
}

}  // namespace vantrel
