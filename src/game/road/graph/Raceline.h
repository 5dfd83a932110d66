#pragma once

#include "game/road/graph/RoadLayout.h"

namespace vantrel {

/// The line along a road that bends least and keeps a car clear of the edges. It starts and ends in the middle, so that
/// it joins whatever follows. None for a road that is too short to leave the middle.
std::vector<BezierCubic> FitRaceline(const RoadLayout& layout, const RoadLayout::Line& road);

}  // namespace vantrel
