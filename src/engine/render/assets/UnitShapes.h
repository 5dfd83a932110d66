#pragma once

#include <optional>
#include <string_view>

#include "engine/render/assets/Mesh.h"

/// Meshes one metre across, around the origin.
namespace vantrel::UnitShapes {

/// Upright, facing -z.
Mesh Quad();
/// Level, facing up.
Mesh Plane();
Mesh Box();
Mesh Sphere();
/// Along y.
Mesh Cylinder();
/// A magenta box that stands in for what could not be loaded.
Mesh Placeholder();

/// The shape that a path such as "shapes/Box" names.
std::optional<Mesh> AtPath(std::string_view path);

}  // namespace vantrel::UnitShapes
