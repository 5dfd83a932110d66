#pragma once

#include "tools/bake/stage/land/Landform.h"

namespace vantrel {

class Oven;

/// Writes the lake's shore texture and material into `folder`, and returns its node.
Value BakeLake(const LakeDesign& lake, const AuthoredTerrain& terrain, const RoadNetwork& network,
               const std::string& folder, Oven& oven);

}  // namespace vantrel
