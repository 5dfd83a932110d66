#pragma once

#include "tools/bake/model/Shape.h"

namespace vantrel {

struct SimplifySettings {
    int triangles = 1000;
    float normalWeight = 0.08f;  ///< Metres of error that a normal counts for when it is one radian off.
    float borderWeight = 1;      ///< How much dearer it is to move a patch's edge than its surface.
    /// The longest edge that may be made at a place, in metres. No limit when empty.
    std::function<float(Vec3)> longestEdge;
};

/// Removes the vertices that matter least to the form, the shading and the edges of the patches. Those that remain
/// keep their place and normal. The shape must be welded, with no creases.
void Simplify(Shape& shape, const SimplifySettings& settings);

}  // namespace vantrel
