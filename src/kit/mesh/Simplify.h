#pragma once

#include "engine/render/assets/Mesh.h"

namespace vantrel {

/// A mesh with about `quality` of the triangles, as far as that moves no surface by more than `maxError` of the mesh's
/// size. Its vertices are some of the original's, and its parts keep their places.
Mesh Simplified(const Mesh& mesh, float quality, float maxError);

}  // namespace vantrel
