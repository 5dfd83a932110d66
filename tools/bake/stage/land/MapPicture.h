#pragma once

#include "tools/bake/stage/dressing/Scatter.h"

namespace vantrel {

/// The stage from above, as the world map shows it.
Image PaintMap(const Site& site, const GroundCover& cover, std::span<const Outline> buildings,
               std::span<const Area> ponds, const Rect& area, int side);

}  // namespace vantrel
