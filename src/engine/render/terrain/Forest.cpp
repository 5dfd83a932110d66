/*
 * Sorts the trees of a height field into square cells and adds the visible ones to a draw list.
 * The constructor reduces each template to its pieces and bounds, then places every tree relative
 * to the field. `Collect` drops whole cells first and tests single trees only in those that
 * remain, adding the origin anew on each call.
 */
#include "engine/render/terrain/Forest.h"

#include "engine/render/DetailLevels.h"
#include "engine/render/MeshRenderer.h"

namespace vantrel {
namespace {

constexpr float CELL_SIZE = 64;

Bounds Moved(const Bounds& bounds, Vec3 offset) {
    return {bounds.min + offset, bounds.max + offset};
}

bool IsWithin(const View& view, const Bounds& bounds, float distance) {
    return LengthSquared(bounds.ClosestPoint(view.position) - view.position) <= Square(distance);
}

}  // namespace

Forest::Forest(const HeightField& field, std::vector<std::shared_ptr<Template>> kinds) : _templates(std::move(kinds)) {
    // A missing template still gets an empty entry, so that a tree's kind remains a valid index
    // into this list.
    for (const std::shared_ptr<Template>& kind : _templates)
        _kinds.push_back(kind ? DescribeKind(kind->Root()) : Kind());

    std::map<std::pair<int, int>, Cell> cells;
    int unknownCount = 0;
    for (const HeightField::Tree& tree : field.trees) {
        // The cast makes a negative kind fail the range check, which has to come before the
        // lookup.
        if (static_cast<size_t>(tree.kind) >= _kinds.size() || _kinds[tree.kind].bounds.IsEmpty()) {
            ++unknownCount;
            continue;
        }
        const Kind& kind = _kinds[tree.kind];
        const Mat4 matrix = Compose(tree.position, FromEuler(0, tree.yaw, 0), Vec3(tree.scale));
        // Rounds down rather than towards zero, so x = -10 falls into cell -1 and x = 10 into cell
        // 0.
        Cell& cell = cells[{FloorToInt(tree.position.x / CELL_SIZE), FloorToInt(tree.position.z / CELL_SIZE)}];
        cell.trees.push_back(
            {matrix, kind.bounds.Transformed(matrix), kind.size * tree.scale, tree.tint.ToColor(), tree.kind});
        cell.bounds.Include(cell.trees.back().bounds);
    }
    for (auto& [place, cell] : cells) _cells.push_back(std::move(cell));
    if (unknownCount > 0) Log::Error("{}: {} trees are of a kind that has no mesh", field.AssetPath(), unknownCount);
}

Forest::Kind Forest::DescribeKind(const Node& root) {
    Kind kind{.detailLevels = root.InChildren<DetailLevels>()};
    for (const Ref<MeshRenderer>& renderer : root.AllInChildren<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->IsEnabled()) continue;
        Piece piece{renderer, renderer->GetNode().WorldMatrix(), 0};
        // Bit i says that the piece is shown at level i, so one in levels 0 and 2 gets 5. The mask
        // holds 32 levels, and without detail levels the loop does not run.
        for (size_t i = 0; kind.detailLevels && i < std::min<size_t>(kind.detailLevels->Levels().size(), 32); ++i) {
            const auto& shown = kind.detailLevels->Levels()[i].renderers;
            if (std::find(shown.begin(), shown.end(), renderer) != shown.end()) piece.levels |= 1u << i;
        }
        kind.pieces.push_back(piece);
        kind.bounds.Include(renderer->WorldBounds());
    }
    const Vec3 size = kind.bounds.Size();
    kind.size = std::max({size.x, size.y, size.z});
    return kind;
}

void Forest::Collect(DrawList& list, Vec3 origin, float maxDistance) const {
    for (const Cell& cell : _cells) {
        const Bounds bounds = Moved(cell.bounds, origin);
        // A cell's bounds enclose those of all its trees, so no visible tree is lost here.
        if (!IsWithin(list.GetView(), bounds, maxDistance) || !list.GetView().Contains(bounds)) continue;
        for (const Tree& tree : cell.trees) CollectTree(list, tree, origin, maxDistance);
    }
}

void Forest::CollectTree(DrawList& list, const Tree& tree, Vec3 origin, float maxDistance) const {
    const View& view = list.GetView();
    const Bounds bounds = Moved(tree.bounds, origin);
    if (!IsWithin(view, bounds, maxDistance)) return;

    const Kind& kind = _kinds[tree.kind];
    const int level = kind.detailLevels ? kind.detailLevels->LevelAt(view.ScreenHeight(bounds.Center(), tree.size)) : 0;
    for (const Piece& piece : kind.pieces) {
        // A piece without level bits is always shown. A negative level hides all the others, and
        // is tested first because shifting by it would be undefined.
        const bool isShown = piece.levels == 0 || (level >= 0 && (piece.levels >> level & 1));
        if (!isShown || !view.Sees(bounds, piece.renderer->GetNode().Layer())) continue;

        // The piece is placed within its template first, then by the tree.
        Mat4 matrix = tree.matrix * piece.matrix;
        // Column 3 holds the translation; the zero leaves its last component alone.
        matrix[3] += Vec4(origin, 0);
        for (DrawItem& item : list.Add(*piece.renderer, *piece.renderer->mesh, matrix, bounds)) {
            item.tint = item.tint * tree.tint;
        }
    }
}

}  // namespace vantrel
