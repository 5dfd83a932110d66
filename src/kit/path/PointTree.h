#pragma once

#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace vantrel {

/// A k-d tree over points that never move.
class PointTree {
public:
    explicit PointTree(std::vector<Vec3> points = {});
    PointTree(PointTree&&) noexcept;
    PointTree& operator=(PointTree&&) noexcept;
    ~PointTree();

    /// The index of the nearest point; -1 when there is none, or `position` is not a place.
    int FindNearest(Vec3 position) const;

private:
    struct Index;
    std::unique_ptr<Index> _index;
};

}  // namespace vantrel
