/*
 * Finds where two segments meet in the plane, and the nearest point on a line through two others.
 */
#include "game/common/geometry/LineUtil.h"

namespace vantrel {

std::optional<Vec2> LineUtil::IntersectLineSegments2D(Vec2 p1start, Vec2 p1end, Vec2 p2start, Vec2 p2end) {
    constexpr float TOLERANCE = 0.00001f;
    const Vec2 first = p1end - p1start, second = p2end - p2start, offset = p2start - p1start;

    if (const float crossing = CrossProduct2D(first, second); !Approximately(crossing, 0, TOLERANCE)) {
        // Positions along each segment, where 0 is its start and 1 its end; both must lie within
        // that range.
        const float t1 = CrossProduct2D(offset, second) / crossing;
        const float t2 = CrossProduct2D(offset, first) / crossing;
        return t1 >= 0 && t1 <= 1 && t2 >= 0 && t2 <= 1 ? std::optional(p1start + first * t1) : std::nullopt;
    }
    // Parallel segments can meet only on one common line, and the first needs a length to measure
    // along.
    if (!Approximately(CrossProduct2D(first, offset), 0, TOLERANCE) || first == Vec2()) return std::nullopt;

    const float start = Dot(offset, first) / LengthSquared(first);
    const float end = start + Dot(first, second) / LengthSquared(first);
    const float from = std::max(std::min(start, end), 0.f), to = std::min(std::max(start, end), 1.f);
    // The middle of the overlap: 0 to 10 and 4 to 20 share 0.4 to 1 of the first, which gives 7.
    return from <= to ? std::optional(p1start + first * ((from + to) / 2)) : std::nullopt;
}

// The line is endless here, so the result may lie beyond either point.
Vec2 LineUtil::GetNearestLinePoint(Vec2 pStart, Vec2 pEnd, Vec2 position) {
    const Vec2 along = Normalize(pEnd - pStart);
    return pStart + along * Dot(position - pStart, along);
}

}  // namespace vantrel
