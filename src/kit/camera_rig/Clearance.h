#pragma once

#include "engine/math/Shapes.h"
#include "engine/scene/Layers.h"

namespace vantrel {

/// How far, up to `wanted` metres, a camera can go along the ray and keep its near plane out of the obstacles.
float Clearance(const Ray& ray, float wanted, LayerSet obstacles);

}  // namespace vantrel
