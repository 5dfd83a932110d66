/*
 * Answers region and ray queries on a fixed set of convex pieces, with a tree of bounding boxes to
 * narrow the search once there are enough of them. The constructor sorts `_order`, a list of piece
 * indices, into the tree and leaves `_pieces` where they are. A query gathers candidates from the
 * tree, puts them back in piece order and then tests each more closely. With few pieces
 * `_branches` stays empty, which the queries take as the sign to go through the pieces directly.
 */
#include "engine/physics/shapes/ConvexShape.h"

#include <algorithm>
#include <numeric>
#include <ranges>

namespace vantrel {
namespace {

/// A piece is only hit within its bounds, which are quicker to miss than its faces. The margin leaves rounding to the
/// piece's own test.
constexpr float MARGIN = 0.05f;
/// Fewer pieces than this are simply tested one by one.
constexpr size_t FEW_PIECES = 9;
constexpr int LEAF_SIZE = 4;

/// The box that a ray passes through up to `maxDistance`. A hit on a piece lies in it and in the piece's bounds.
Bounds Way(const Ray& ray, float maxDistance) {
    const Vec3 end = ray.At(maxDistance);
    return {glm::min(ray.origin, end), glm::max(ray.origin, end)};
}

}  // namespace

ConvexShape::ConvexShape(std::vector<Convex> pieces) : _pieces(std::move(pieces)) {
    for (const Convex& piece : _pieces) _bounds.Include(piece.bounds);
    if (_pieces.size() < FEW_PIECES) return;
    _order.resize(_pieces.size());
    std::iota(_order.begin(), _order.end(), 0);
    Build(0, static_cast<int>(_order.size()));
}

// Returns the index of the new branch. Its first half is built straight after it and so sits at
// `index + 1`, which `CollectBelow` relies on; only the second half's index is stored. Nine pieces
// split into 4 and 5, and the 5 into 2 and 3.
int ConvexShape::Build(int begin, int end) {
    const int index = static_cast<int>(_branches.size());
    _branches.emplace_back();
    Bounds bounds, centres;
    for (int i = begin; i < end; ++i) {
        const Bounds& piece = _pieces[_order[i]].bounds;
        bounds.Include(piece.Grown(MARGIN));
        centres.Include(piece.Center());
    }
    _branches[index].bounds = bounds;
    if (end - begin <= LEAF_SIZE) {
        _branches[index].first = begin;
        _branches[index].count = end - begin;
        return index;
    }
    const int axis = centres.LongestAxis();
    const int middle = begin + (end - begin) / 2;
    // Halving by count ends the recursion even when all centres coincide, and the index breaks
    // ties so that the split is well defined.
    std::nth_element(_order.begin() + begin, _order.begin() + middle, _order.begin() + end, [&](int one, int other) {
        const float a = _pieces[one].bounds.Center()[axis], b = _pieces[other].bounds.Center()[axis];
        return a < b || (a == b && one < other);
    });
    Build(begin, middle);
    // The recursion may reallocate `_branches`, so the result is written through the index
    // afterwards, not through a reference held across the call.
    const int second = Build(middle, end);
    _branches[index].second = second;
    return index;
}

void ConvexShape::Collect(const Bounds& region, std::vector<int>& found) const {
    found.clear();
    CollectBelow(0, region, found);
    std::ranges::sort(found);
}

void ConvexShape::CollectBelow(int index, const Bounds& region, std::vector<int>& found) const {
    const Branch& branch = _branches[index];
    if (!branch.bounds.Overlaps(region)) return;
    if (branch.count > 0) {
        found.insert(found.end(), _order.begin() + branch.first, _order.begin() + branch.first + branch.count);
        return;
    }
    CollectBelow(index + 1, region, found);
    CollectBelow(branch.second, region, found);
}

void ConvexShape::VisitPieces(const Bounds& region, const PieceVisitor& visit) const {
    if (_branches.empty()) {
        for (const Convex& piece : _pieces) {
            if (piece.bounds.Overlaps(region)) visit(piece);
        }
        return;
    }
    thread_local std::vector<int> near;
    // Taking the buffer out leaves a nested call on this thread with a list of its own, instead of
    // overwriting the one being walked.
    std::vector<int> found = std::move(near);
    Collect(region, found);
    for (const int index : found) {
        if (_pieces[index].bounds.Overlaps(region)) visit(_pieces[index]);
    }
    near = std::move(found);
}

template <class Indices>
std::optional<RayHit> ConvexShape::RaycastPieces(const Ray& ray, float maxDistance, const Indices& indices) const {
    std::optional<RayHit> nearest;
    for (const int index : indices) {
        const Convex& piece = _pieces[index];
        // Each hit shortens the reach for the rest. After one at 3, a box entered at 3.04 is still
        // tested and one at 3.06 is skipped.
        const float within = nearest ? nearest->distance : maxDistance;
        if (_pieces.size() > 1) {
            const std::optional<float> entry = piece.bounds.Grown(MARGIN).Intersect(ray);
            if (!entry || *entry > within + MARGIN) continue;
        }
        if (auto hit = piece.Raycast(ray, within)) nearest = std::move(hit);
    }
    return nearest;
}

std::optional<RayHit> ConvexShape::RaycastLocal(const Ray& ray, float maxDistance) const {
    if (_branches.empty())
        return RaycastPieces(ray, maxDistance, std::views::iota(0, static_cast<int>(_pieces.size())));
    // A piece that is left out cannot be hit, and so would not have changed the answer.
    thread_local std::vector<int> near;
    std::vector<int> found = std::move(near);
    Collect(Way(ray, maxDistance), found);
    std::optional<RayHit> hit = RaycastPieces(ray, maxDistance, found);
    near = std::move(found);
    return hit;
}

std::optional<RayHit> ConvexShape::RaycastLocalNear(const Ray& ray, float maxDistance, NearbyParts& nearby) const {
    constexpr float REACH = 0.5f;
    if (_branches.empty()) return RaycastLocal(ray, maxDistance);
    // The parts are indices into this shape's `_pieces`, so `nearby` must not be shared between
    // shapes.
    if (!nearby.kept.Keeps(Way(ray, maxDistance), REACH)) Collect(nearby.kept.box, nearby.parts);
    return RaycastPieces(ray, maxDistance, nearby.parts);
}

}  // namespace vantrel
