/*
 * Answers nearest-point queries with nanoflann, through a small adaptor that lets the library read
 * the points in place.
 */
#include "kit/path/PointTree.h"

#include <nanoflann.hpp>

namespace vantrel {
namespace {

/// The library asks for these names.
// NOLINTBEGIN(readability-identifier-naming)
struct Cloud {
    std::vector<Vec3> points;

    size_t kdtree_get_point_count() const { return points.size(); }
    float kdtree_get_pt(size_t index, size_t axis) const { return points[index][static_cast<int>(axis)]; }
    template <class Box>
    bool kdtree_get_bbox(Box&) const {
        // False makes the library work out the bounding box itself.
        return false;
    }
};
// NOLINTEND(readability-identifier-naming)

}  // namespace

struct PointTree::Index {
    // The tree keeps a reference to the cloud, so the cloud must come first and stay put. As the
    // index is on the heap, moving a `PointTree` moves neither.
    Cloud cloud;
    nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<float, Cloud>, Cloud, 3, uint32_t> tree;

    explicit Index(std::vector<Vec3> points) : cloud{std::move(points)}, tree(3, cloud) {}
};

PointTree::PointTree(std::vector<Vec3> points) {
    if (!points.empty()) _index = std::make_unique<Index>(std::move(points));
}

PointTree::PointTree(PointTree&&) noexcept = default;
PointTree& PointTree::operator=(PointTree&&) noexcept = default;
PointTree::~PointTree() = default;

int PointTree::FindNearest(Vec3 position) const {
    uint32_t nearest = 0;
    float distanceSquared = 0;
    // The search reads x, y and z as three floats in a row from this address.
    const bool isFound = _index && _index->tree.knnSearch(&position.x, 1, &nearest, &distanceSquared) == 1;
    return isFound ? static_cast<int>(nearest) : -1;
}

}  // namespace vantrel
