#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace vantrel {

/// Lines in a plane, such as the one that `GroundPlane` gives.
namespace LineUtil {

inline bool Approximately(float a, float b, float tolerance) {
    return std::abs(a - b) <= tolerance;
}
inline float CrossProduct2D(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Where two segments meet, ends included. For segments on one line it is the middle of their overlap.
std::optional<Vec2> IntersectLineSegments2D(Vec2 p1start, Vec2 p1end, Vec2 p2start, Vec2 p2end);

/// On the endless line through the two points.
Vec2 GetNearestLinePoint(Vec2 pStart, Vec2 pEnd, Vec2 position);

}  // namespace LineUtil

}  // namespace vantrel
