#pragma once

#include <vector>

#include "engine/data/Object.h"
#include "game/common/geometry/BezierCubic.h"

namespace vantrel {

/// The roads of a stage as a file. The waypoints, the racing lines and the lanes of the traffic all come from it.
class RoadGraph : public Asset {
public:
    struct Point {
        Vec3 position;    ///< On the surface, in the middle of the road.
        float width = 8;  ///< Metres from edge to edge. At a junction each road takes that of its next point.

        void Describe(Fields& fields);
    };

    /// The inner control points of the curve between two points, as offsets from them.
    struct Handles {
        Vec3 start, end;

        void Describe(Fields& fields);
    };

    /// A road from the middle of one junction, or from a dead end, to the next.
    struct Stretch {
        std::vector<int> points;       ///< Indices. The first and the last are shared with the roads that meet there.
        std::vector<Handles> handles;  ///< One fewer than points; left out, the curve runs smoothly through them.
        bool isOneWay = false;
        int numLanes = 2;         ///< Of both directions together, side by side around the middle.
        float laneWidth = 3.5f;   ///< Metres.
        float trafficSpeed = 50;  ///< Km/h; 0 keeps the traffic off this road.

        void Describe(Fields& fields);
    };

    std::vector<Point> points;
    std::vector<Stretch> stretches;
    float kerbRadius = 9;  ///< Metres by which the corners of its junctions are rounded.

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    /// The middle of the road, from its first point to its last.
    std::vector<BezierCubic> Curves(const Stretch& stretch) const;
};

/// Curves that run smoothly through at least two points.
std::vector<BezierCubic> CurvesThrough(std::span<const Vec3> points);

}  // namespace vantrel
