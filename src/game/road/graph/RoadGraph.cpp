/*
 * Checks a road graph once it is loaded and turns its stretches into smooth curves. `Curves` looks
 * up the positions of a stretch, has `CurvesThrough` lay a smooth line through them and then puts
 * any handles in place of the computed control points. Neither of the two checks its input, so
 * they rely on the rules that `OnLoaded` enforces.
 */
#include "game/road/graph/RoadGraph.h"

#include <fmt/core.h>

#include "engine/data/Fields.h"

namespace vantrel {

REGISTER_TYPE(RoadGraph);

void RoadGraph::Point::Describe(Fields& fields) {
    fields("position", position);
    fields("width", width);
}

void RoadGraph::Handles::Describe(Fields& fields) {
    fields("start", start);
    fields("end", end);
}

void RoadGraph::Stretch::Describe(Fields& fields) {
    fields("points", points);
    fields("handles", handles);
    fields("isOneWay", isOneWay);
    fields("numLanes", numLanes);
    fields("laneWidth", laneWidth);
    fields("trafficSpeed", trafficSpeed);
}

void RoadGraph::Describe(Fields& fields) {
    fields("points", points);
    fields("stretches", stretches);
    fields("kerbRadius", kerbRadius);
}

void RoadGraph::OnLoaded() {
    for (size_t i = 0; i < stretches.size(); ++i) {
        const Stretch& stretch = stretches[i];
        const auto require = [i](bool holds, std::string_view problem) {
            if (!holds) throw DataError(fmt::format("stretch {} {}", i, problem));
        };
        // `CurvesThrough` needs a first and a last point to get its end directions.
        require(stretch.points.size() >= 2, "has fewer than two points");
        // Four points make three curves and so need three pairs, or none at all. `Curves` writes
        // one curve per pair and would run past the end with more.
        require(stretch.handles.empty() || stretch.handles.size() + 1 == stretch.points.size(),
                "needs one pair of handles for each curve");
        for (const int point : stretch.points)
            require(point >= 0 && point < std::ssize(points), "names a point that does not exist");
    }
}

std::vector<BezierCubic> RoadGraph::Curves(const Stretch& stretch) const {
    std::vector<Vec3> positions;
    for (const int point : stretch.points) positions.push_back(points[point].position);
    std::vector<BezierCubic> curves = CurvesThrough(positions);
    for (size_t i = 0; i < stretch.handles.size(); ++i) {
        // Both offsets count from the nearer end of the curve, so `end` starts from the last
        // point, not the first.
        curves[i].p1 = curves[i].p0 + stretch.handles[i].start;
        curves[i].p2 = curves[i].p3 + stretch.handles[i].end;
    }
    return curves;
}

std::vector<BezierCubic> CurvesThrough(std::span<const Vec3> points) {
    const size_t last = points.size() - 1;
    const auto direction = [&](size_t i) {
        if (i == 0) return Normalize(points[1] - points[0]);
        if (i == last) return Normalize(points[last] - points[last - 1]);
        // Weighted so, it is the tangent of the circle through the three.
        const Vec3 in = points[i] - points[i - 1], out = points[i + 1] - points[i];
        // Each direction is weighted by the length of the other side, so the tangent leans towards
        // the shorter one. Coming in 2 along x and going out 1 along z gives (1, 0, 2), normalized
        // to about (0.45, 0, 0.89).
        return Normalize(Normalize(in) * Length(out) + Normalize(out) * Length(in));
    };
    std::vector<BezierCubic> curves;
    for (size_t i = 0; i < last; ++i) {
        // A third of the distance puts the control points of a straight piece at even steps, so
        // time runs evenly along it. Neighbouring curves use the same direction at their common
        // point, which keeps the joint free of kinks. With just two points the result is one
        // straight curve.
        const float reach = Distance(points[i], points[i + 1]) / 3;
        curves.push_back(
            {points[i], points[i] + direction(i) * reach, points[i + 1] - direction(i + 1) * reach, points[i + 1]});
    }
    return curves;
}

}  // namespace vantrel
