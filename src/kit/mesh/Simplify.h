#pragma once

#include "engine/render/assets/Mesh.h"

namespace vantrel {

/// A mesh with about `quality` of the triangles, as far as that moves no surface by more than `maxError` of the mesh's
/// size. Its vertices are some of the original's, and its parts keep their places.
Mesh Simplified(const Mesh& mesh, float quality, float maxError);
/// A mesh with as few triangles as moving no surface by more than `maxError` of the mesh's size allows, with its seams
/// and hard edges where they were.
Mesh SimplifiedWithin(const Mesh& mesh, float maxError);

}  // namespace vantrel
