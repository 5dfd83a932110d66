#pragma once

#include <vector>

#include "game/road/graph/RoadGraph.h"

namespace vantrel {

/// A road graph with its junctions opened up: each road ends at a mouth, short of the crossing, and a turn joins every
/// two mouths. So a route has no kink, and the mouths that it does not use are where its barriers stand.
struct RoadLayout {
    struct Point {
        Vec3 position;
        Vec3 forward;  ///< Along its road, towards that road's last point.
        float width = 0;
    };

    struct Line {
        std::vector<int> points;
        std::vector<BezierCubic> curves;  ///< One fewer.
    };

    /// The end of a road.
    struct Mouth {
        int road = 0;
        bool isAtStart = false;
    };

    std::vector<Point> points;
    std::vector<Line> roads;  ///< One for each stretch of the graph, in the same order.
    std::vector<Line> turns;
    std::vector<std::vector<Mouth>> junctions;  ///< A dead end has one mouth.

    explicit RoadLayout(const RoadGraph& graph);

    int PointOf(Mouth mouth) const;
    /// The direction in which a car enters the junction there.
    Vec3 InwardsAt(Mouth mouth) const;
};

/// As nearly a circle's arc as the two directions allow.
BezierCubic ArcBetween(Vec3 from, Vec3 fromDirection, Vec3 to, Vec3 toDirection);

}  // namespace vantrel
