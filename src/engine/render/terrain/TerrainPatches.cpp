/*
 * Chooses ground meshes for a view from a quadtree of patches that is built on demand. Select
 * walks down from the root, splits patches whose error looks too large, and passes meshes to the
 * visitor. Patches, their measurements and their meshes stay cached in the tree, stamped with the
 * selection that last used them, so that long unused ones can be dropped. Measurements are taken
 * once, so a changed field needs a new object, as Terrain::Prepare makes. MeasureCell and MakeMesh
 * must agree on how a cell is cut into triangles, or the lowering of the ground no longer fits
 * what is drawn.
 */
#include "engine/render/terrain/TerrainPatches.h"

#include <bit>

namespace vantrel {
namespace {

/// Selections after which a patch that none of them reached is forgotten.
constexpr int PATIENCE = 1000;
/// However flat it is, a patch splits when the camera is within this share of its width, as light and grain are held
/// by its vertices.
constexpr float NEAR_SHARE = 0.15f;

constexpr uint32_t NO_VERTEX = std::numeric_limits<uint32_t>::max();

/// Repeats the edge from `from` to `to`, which has the outside on its left, lower down. `below` holds the vertex under
/// each, once it has one, which the next stretch of the skirt shares.
void AddSkirt(Mesh& mesh, std::vector<uint32_t>& below, uint32_t from, uint32_t to, float depth) {
    for (const uint32_t top : {from, to}) {
        // Stretches that meet at a vertex share the one below it, so the depth of the first to get
        // there holds.
        if (below[top] != NO_VERTEX) continue;
        below[top] = static_cast<uint32_t>(mesh.positions.size());
        mesh.positions.push_back(mesh.positions[top] - UP * depth);
        mesh.normals.push_back(mesh.normals[top]);
        mesh.colors.push_back(mesh.colors[top]);
    }
    mesh.AppendTriangles(0, {from, below[from], to, to, below[from], below[to]});
}

}  // namespace

TerrainPatches::TerrainPatches(const HeightField& field, const std::vector<TerrainLayer>& layers)
    : _field(field), _layers(layers) {
    // A power of two can be halved evenly down to 1. A field of 100 cells needs a step of 7,
    // rounded up to 8, so the root spans 128 cells and the part past 100 stays empty.
    const auto coarsestStep = std::bit_ceil(static_cast<unsigned>((field.CellCount() + CELLS - 1) / CELLS));
    _root = MakePatch({}, static_cast<int>(coarsestStep), 0);
}

TerrainPatches::Patch TerrainPatches::MakePatch(Int2 corner, int step, float parentError) const {
    // The holes start out set, so that cells past the field's edge, which MeasureCell leaves
    // alone, are not drawn.
    Patch patch{.corner = corner, .step = step, .overshoots = Grid<float>(CELLS), .holes = Grid<uint8_t>(CELLS, 1)};
    for (int z = 0; z < CELLS; ++z) {
        for (int x = 0; x < CELLS; ++x) MeasureCell(patch, {x, z});
    }
    // Until here the error is how far the ground rises above the triangles. Vertices are also
    // lowered by up to the largest overshoot, so the two add up: 0.3 m and 0.2 m make 0.5 m.
    patch.error += std::ranges::max(patch.overshoots.values);
    // With a parent error of 0.5 m, field cells of 2 m and a step of 4, the skirt hangs 1 + 4 = 5
    // m.
    patch.skirtDepth = 2 * parentError + _field.CellSize().x * static_cast<float>(step) / 2;
    // The lowered ground and its skirt reach below the measured points, and would otherwise be
    // culled while still in view.
    patch.bounds.min.y -= patch.error + patch.skirtDepth;
    return patch;
}

// Compares each field point in the cell with the two triangles that would be drawn there, split
// along the same diagonal as in HeightField::HeightAt.
void TerrainPatches::MeasureCell(Patch& patch, Int2 cell) const {
    const Int2 low = patch.corner + cell * patch.step;
    // At the field's edge a cell may be cut short, and its share is then taken over the shorter
    // width.
    const Int2 high = glm::min(low + patch.step, _field.CellCount());
    if (low.x >= high.x || low.y >= high.y) return;

    const auto heightOf = [&](int x, int z) { return _field.heights.At(x, z) * _field.size.y; };
    const float near = heightOf(low.x, low.y), right = heightOf(high.x, low.y);
    const float ahead = heightOf(low.x, high.y), far = heightOf(high.x, high.y);
    float& overshoot = patch.overshoots.At(cell.x, cell.y);
    bool hasGround = false, hasHole = false;
    for (int z = low.y; z <= high.y; ++z) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 share = Vec2(Int2(x, z) - low) / Vec2(high - low);
            const float beyond = share.x + share.y - 1;
            const float drawn = beyond <= 0 ? right * share.x + ahead * share.y - near * beyond
                                            : right * (1 - share.y) + ahead * (1 - share.x) + far * beyond;
            const Vec3 point = _field.Point(x, z);
            patch.bounds.Include(point);
            // Starts at zero, so a cell that lies below the ground throughout is not raised.
            overshoot = std::max(overshoot, drawn - point.y);
            patch.error = std::max(patch.error, point.y - drawn);
            // Points include the far edges, but holes belong to field cells, which end one
            // earlier.
            if (x < high.x && z < high.y) (_field.IsHole(x, z) ? hasHole : hasGround) = true;
        }
    }
    patch.holes.At(cell.x, cell.y) = !hasGround;
    // A cell with both is drawn whole and covers its hole. Half its width as error makes the patch
    // split when near; with field cells of 1 m and a step of 8 that is 4 m. At step 1 a cell
    // cannot be mixed.
    if (hasHole && hasGround)
        patch.error = std::max(patch.error, _field.CellSize().x * static_cast<float>(patch.step) / 2);
}

void TerrainPatches::Select(const View& view, Vec3 origin, float tolerance, const Visitor& visit) {
    // Counts selections, not frames. As the check runs only at every thousandth, an unused mesh
    // goes after between 1001 and 2000 selections.
    if (++_visit % PATIENCE == 0) DropUnvisited(_root);
    Select(_root, {view, origin, tolerance, visit});
}

void TerrainPatches::Select(Patch& patch, const Selection& selection) {
    const Bounds bounds{patch.bounds.min + selection.origin, patch.bounds.max + selection.origin};
    if (!selection.view.Contains(bounds)) return;
    patch.lastVisit = _visit;
    if (!IsTooCoarse(patch, bounds, selection)) {
        // Only the root gets here, since a child is passed to Select only when it is already too
        // coarse.
        if (!patch.mesh) patch.mesh = MakeMesh(std::array{&patch}, patch.corner, CELLS);
        selection.visit(*patch.mesh, bounds);
        return;
    }

    if (patch.children.empty()) Split(patch);
    // One bit for each place in `children`: the first and third give 1 + 4 = 5, and joined[5]
    // keeps their mesh. Four children at most give the 16 entries.
    unsigned chosen = 0;
    std::vector<const Patch*> pieces;
    Bounds piecesBounds;
    for (size_t i = 0; i < patch.children.size(); ++i) {
        Patch& child = patch.children[i];
        const Bounds childBounds{child.bounds.min + selection.origin, child.bounds.max + selection.origin};
        if (!selection.view.Contains(childBounds)) continue;
        if (IsTooCoarse(child, childBounds, selection)) {
            Select(child, selection);
            continue;
        }
        // Joined children do not pass through Select, so they are stamped here; otherwise
        // DropUnvisited would clear what lies below them.
        child.lastVisit = _visit;
        chosen |= 1u << i;
        pieces.push_back(&child);
        piecesBounds.Include(childBounds);
    }
    // Nothing is left to draw here when the children in view were all too coarse and drew
    // themselves.
    if (!chosen) return;
    Joined& joined = patch.joined[chosen];
    joined.lastVisit = _visit;
    if (!joined.mesh) joined.mesh = MakeMesh(pieces, patch.corner, 2 * CELLS);
    selection.visit(*joined.mesh, piecesBounds);
}

bool TerrainPatches::IsTooCoarse(const Patch& patch, const Bounds& worldBounds, const Selection& selection) const {
    // Step 1 is the field's own resolution. Stopping here also keeps Split from halving the step
    // to zero.
    if (patch.step <= 1) return false;
    const View& view = selection.view;
    const Vec3 nearest = worldBounds.ClosestPoint(view.position);
    // A patch 64 m wide splits when the camera is nearer than 9.6 m, even if its error is zero.
    return view.DetailHeight(nearest, patch.error) > selection.tolerance ||
           (!view.isOrthographic && Distance(nearest, view.position) < worldBounds.Size().x * NEAR_SHARE);
}

void TerrainPatches::Split(Patch& patch) const {
    const int step = patch.step / 2;
    for (const Int2& quarter : {Int2(0, 0), Int2(1, 0), Int2(0, 1), Int2(1, 1)}) {
        const Int2 corner = patch.corner + quarter * step * CELLS;
        // Quarters that start past the field are left out, as they would have no points to bound.
        // With 100 cells, a patch of step 2 from cell 96 keeps the quarter at 96 and drops the one
        // at 112.
        if (std::max(corner.x, corner.y) < _field.CellCount())
            patch.children.push_back(MakePatch(corner, step, patch.error));
    }
}

void TerrainPatches::DropUnvisited(Patch& patch) const {
    if (_visit - patch.lastVisit > PATIENCE) {
        patch.children.clear();
        patch.mesh = nullptr;
    }
    for (Joined& joined : patch.joined) {
        // Judged apart from the patch, which may stay in use while a certain combination of its
        // children no longer occurs.
        if (_visit - joined.lastVisit > PATIENCE) joined.mesh = nullptr;
    }
    for (Patch& child : patch.children) DropUnvisited(child);
}

// The pieces must share one step, and there must be at least one, as the cover's step is read from
// the first.
std::shared_ptr<Mesh> TerrainPatches::MakeMesh(std::span<const Patch* const> pieces, Int2 corner, int side) const {
    Cover cover{.corner = corner, .step = pieces[0]->step, .side = side, .owners = Grid<const Patch*>(side)};
    for (const Patch* piece : pieces) {
        const Int2 first = (piece->corner - corner) / cover.step;
        for (int z = 0; z < CELLS; ++z) {
            for (int x = 0; x < CELLS; ++x) cover.owners.At(first.x + x, first.y + z) = piece;
        }
    }
    const auto ownerOf = [&](int x, int z) -> const Patch* {
        return x < 0 || z < 0 || x >= side || z >= side ? nullptr : cover.owners.At(x, z);
    };

    auto mesh = std::make_shared<Mesh>();
    // The vertices fill a full square, row by row, so that an index follows from x and z alone;
    // for 16 cells that is 17 * 17 = 289. Those that no triangle uses are removed at the end.
    for (int z = 0; z <= side; ++z) {
        for (int x = 0; x <= side; ++x) AddVertex(*mesh, cover, {x, z});
    }
    mesh->parts.emplace_back();
    // Sized before any skirt is added, as only the vertices of the square can be the top of one.
    std::vector<uint32_t> below(mesh->positions.size(), NO_VERTEX);
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            const Patch* owner = ownerOf(x, z);
            // The remainder turns a cell of the cover into one of its patch: in a joined mesh,
            // cell 20 is cell 4 of the second patch.
            if (!owner || owner->holes.At(x % CELLS, z % CELLS)) continue;
            const uint32_t near = z * (side + 1) + x, right = near + 1, ahead = near + side + 1, far = ahead + 1;
            mesh->AppendTriangles(0, {near, ahead, right, right, ahead, far});
            // Between two cells of the cover the edge is shared, and needs no skirt.
            if (!ownerOf(x - 1, z)) AddSkirt(*mesh, below, near, ahead, owner->skirtDepth);
            if (!ownerOf(x, z + 1)) AddSkirt(*mesh, below, ahead, far, owner->skirtDepth);
            if (!ownerOf(x + 1, z)) AddSkirt(*mesh, below, far, right, owner->skirtDepth);
            if (!ownerOf(x, z - 1)) AddSkirt(*mesh, below, right, near, owner->skirtDepth);
        }
    }
    mesh->RemoveUnusedVertices();
    return mesh;
}

/// Its colour holds the weights of the four grains.
void TerrainPatches::AddVertex(Mesh& mesh, const Cover& cover, Int2 point) const {
    // As low as the highest of the cells round it needs, so that all of them meet it there.
    float overshoot = 0;
    // Up to four cells meet at a point. Each corner of a cell sinks by at least that cell's
    // overshoot, so its triangles do too.
    for (int z = std::max(point.y - 1, 0); z <= std::min(point.y, cover.side - 1); ++z) {
        for (int x = std::max(point.x - 1, 0); x <= std::min(point.x, cover.side - 1); ++x) {
            if (const Patch* owner = cover.owners.At(x, z))
                overshoot = std::max(overshoot, owner->overshoots.At(x % CELLS, z % CELLS));
        }
    }
    // Points past the field fall onto its edge, matching the shortened cells in MeasureCell.
    const Int2 index = glm::min(cover.corner + point * cover.step, _field.CellCount());
    const Vec3 position = _field.Point(index.x, index.y);
    mesh.positions.push_back(position - UP * overshoot);

    // A coarse patch takes its slope over a wider stretch, 4 points to each side at step 8, so
    // that small bumps between its vertices count less.
    const int reach = std::max(cover.step / 2, 1);
    mesh.normals.push_back(
        Normalize(Cross(_field.Point(index.x, index.y + reach) - _field.Point(index.x, index.y - reach),
                        _field.Point(index.x + reach, index.y) - _field.Point(index.x - reach, index.y))));

    Vec4 grains;
    for (size_t layer = 0; layer < _layers.size(); ++layer) {
        // Layers of the same grain add up. The grain is used as an index, so there can be no more
        // than four.
        grains[static_cast<int>(_layers[layer].grain)] += _field.WeightAt(GroundPlane(position), layer);
    }
    // Makes the weights add up to 1; the lower limit avoids dividing by zero where no layer has
    // any weight.
    grains /= std::max(Dot(grains, Vec4(1)), 0.001f);
    mesh.colors.push_back({grains.x, grains.y, grains.z, grains.w});
}

}  // namespace vantrel
