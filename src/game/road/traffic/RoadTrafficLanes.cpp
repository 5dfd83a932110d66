/*
 * Turns the road graph into a network of traffic lanes. Each road with a traffic speed gets its
 * lanes as lines beside its middle, and then the lanes that arrive at a junction are joined to
 * those that leave it by curved crossings. The planner does all this in its constructor, sharing
 * the layout, the lane numbers per road and the growing network between its steps. The result is
 * moved out once.
 */
#include "game/road/traffic/RoadTrafficLanes.h"

#include "engine/scene/Layers.h"
#include "game/common/Units.h"
#include "game/road/WaypointSystem.h"

namespace vantrel {
namespace {

// Steps per curve of a road, and the step count for the arc across a junction.
constexpr int CURVE_STEPS = 8, CROSSING_STEPS = 16;
/// Degrees.
constexpr float STRAIGHT_ON = 35, SHARPEST_TURN = 140;

class LanePlanner {
public:
    explicit LanePlanner(const RoadGraph& graph) : _layout(graph) {
        for (size_t road = 0; road < graph.stretches.size(); ++road)
            AddRoad(graph.stretches[road], _layout.roads[road]);
        // Crossings refer to lanes by number, so every road must have its lanes before the first
        // junction is handled.
        for (const std::vector<RoadLayout::Mouth>& junction : _layout.junctions) {
            for (const RoadLayout::Mouth& entry : junction) AddCrossingsFrom(entry, junction);
        }
        _network.Finish(LayerSet::Of({"Road"}));
    }

    LaneNetwork Take() { return std::move(_network); }

private:
    /// Each from the left to the right, as their drivers see them.
    struct RoadLanes {
        std::vector<int> forwards, backwards;
    };

    void AddRoad(const RoadGraph::Stretch& stretch, const RoadLayout::Line& road) {
        // Added even for a road without traffic, because `_roads` is indexed by the road's number
        // in the graph.
        RoadLanes& lanes = _roads.emplace_back();
        if (stretch.trafficSpeed <= 0) return;
        // Rounded down, so the odd lane goes forwards: of 3 lanes, 1 runs backwards and 2
        // forwards.
        const int backwardCount = stretch.isOneWay ? 0 : stretch.numLanes / 2;
        float width = INFINITY;
        // The narrowest point sets the room for the whole road, so a lane never claims space that
        // is missing somewhere along it.
        for (const int point : road.points) width = std::min(width, _layout.points[point].width);
        // Where the two ways meet, to the right of the middle.
        const float divide =
            stretch.isOneWay
                ? -width / 2
                : (static_cast<float>(backwardCount) - static_cast<float>(stretch.numLanes) / 2) * stretch.laneWidth;
        // From the left edge to the right, seen along the road. Four lanes of 3 m lie at -4.5,
        // -1.5, 1.5 and 4.5, and the first two run backwards.
        for (int i = 0; i < stretch.numLanes; ++i) {
            const float toTheRight =
                (static_cast<float>(i) - static_cast<float>(stretch.numLanes - 1) / 2) * stretch.laneWidth;
            std::vector<Vec3> line = Beside(road, toTheRight);
            // Space to the left and to the right of the lane, up to the edges of the road.
            // `ownRoom` stops at the divide on the left instead. On a 12 m road the lane at 4.5
            // has 10.5 and 1.5, and of its own 4.5 and 1.5.
            Vec2 room(width / 2 + toTheRight, width / 2 - toTheRight);
            Vec2 ownRoom(toTheRight - divide, room.y);
            if (i < backwardCount) {
                // A backward lane is driven the other way, so its points are reversed and its left
                // and right change places.
                std::ranges::reverse(line);
                room = {room.y, room.x};
                ownRoom = {divide - toTheRight, room.y};
            }
            const int lane = _network.AddLane(line, UnitsSpeed::GetUnitsFromKMH(stretch.trafficSpeed), room, ownRoom);
            (i < backwardCount ? lanes.backwards : lanes.forwards).push_back(lane);
        }
        // They were added from the road's left, which is their drivers' right.
        std::ranges::reverse(lanes.backwards);
    }

    static std::vector<Vec3> Beside(const RoadLayout::Line& road, float toTheRight) {
        std::vector<Vec3> line;
        for (const BezierCubic& curve : road.curves) {
            // Later curves skip their first point, which would repeat the end of the curve before.
            // Two curves give 17 points.
            for (int i = line.empty() ? 0 : 1; i <= CURVE_STEPS; ++i) {
                const float t = static_cast<float>(i) / CURVE_STEPS;
                line.push_back(curve.GetPoint(t) + Normalize(Cross(UP, curve.GetFirstDerivative(t))) * toTheRight);
            }
        }
        return line;
    }

    const std::vector<int>& Arriving(RoadLayout::Mouth at) const {
        // Traffic reaches the start of a road by driving it backwards, and its end by driving it
        // forwards.
        return at.isAtStart ? _roads[at.road].backwards : _roads[at.road].forwards;
    }
    const std::vector<int>& Leaving(RoadLayout::Mouth at) const { return Arriving({at.road, !at.isAtStart}); }
    float TurnBetween(RoadLayout::Mouth entry, RoadLayout::Mouth exit) const {
        // Zero is straight on, negative is to the left, and close to 180 either way is turning
        // back.
        return SignedAngle(Flatten(_layout.InwardsAt(entry)), Flatten(-_layout.InwardsAt(exit)), UP);
    }

    /// Every lane goes on along the straightest road; the others are reached from the lane on their side.
    void AddCrossingsFrom(const RoadLayout::Mouth& entry, const std::vector<RoadLayout::Mouth>& junction) {
        std::vector<RoadLayout::Mouth> exits;
        for (const RoadLayout::Mouth& exit : junction) {
            // The entry is told apart by its address, so it must be an element of `junction` and
            // not a copy. Roads that no lane leaves by, and turns of 140 degrees or more, are
            // dropped.
            if (&exit != &entry && !Leaving(exit).empty() && std::abs(TurnBetween(entry, exit)) < SHARPEST_TURN)
                exits.push_back(exit);
        }
        // Puts the straightest exit first, which the loop below relies on. Equal turns keep the
        // junction's order.
        std::ranges::stable_sort(exits, {}, [&](RoadLayout::Mouth exit) { return std::abs(TurnBetween(entry, exit)); });

        const std::vector<int>& from = Arriving(entry);
        for (size_t i = 0; i < exits.size() && !from.empty(); ++i) {
            const std::vector<int>& to = Leaving(exits[i]);
            const float turn = TurnBetween(entry, exits[i]);
            const bool goesOn = exits.size() == 1 || std::abs(turn) < STRAIGHT_ON;
            // Where just two roads meet, even a sharp bend is no choice of way, so nobody signals.
            const Blinker blinker = junction.size() == 2 || std::abs(turn) < STRAIGHT_ON ? Blinker::Off
                                    : turn < 0                                           ? Blinker::Left
                                                                                         : Blinker::Right;
            if (i == 0 || goesOn) {
                // Lanes pair up from the left, and the side with fewer repeats its last one. From
                // 3 lanes into 2, the third merges into the second; from 1 into 2, the one lane
                // leads to both.
                for (size_t k = 0; k < std::max(from.size(), to.size()); ++k)
                    Join(entry, from[std::min(k, from.size() - 1)], exits[i], to[std::min(k, to.size() - 1)], blinker);
            } else {
                // The lists run from left to right, so a left turn links the leftmost lanes and a
                // right turn the rightmost.
                Join(entry, turn < 0 ? from.front() : from.back(), exits[i], turn < 0 ? to.front() : to.back(),
                     blinker);
            }
        }
    }

    void Join(RoadLayout::Mouth entry, int from, RoadLayout::Mouth exit, int to, Blinker blinker) {
        // Lane points are stored in driving order, so the arc runs from the last point of one lane
        // to the first of the other.
        const BezierCubic arc = ArcBetween(_network[from].points.back().position, _layout.InwardsAt(entry),
                                           _network[to].points.front().position, -_layout.InwardsAt(exit));
        _network.AddCrossing(from, to, arc.GetPointsEvenlySpaced(CROSSING_STEPS), blinker);
    }

    RoadLayout _layout;
    std::vector<RoadLanes> _roads;
    LaneNetwork _network;
};

}  // namespace

REGISTER_TYPE(RoadTrafficLanes);
REGISTER_TYPE(TrafficSystemRoadNetworkConnector);

LaneNetwork RoadTrafficLanes::LayOut(const RoadGraph& graph) {
    return LanePlanner(graph).Take();
}

LaneNetwork RoadTrafficLanes::BuildNetwork() const {
    const Ref<WaypointSystem>& roads = WaypointSystem::instance;
    // Without a waypoint system or its graph the network is empty.
    return roads && roads->graph ? LayOut(*roads->graph) : LaneNetwork();
}

void TrafficSystemRoadNetworkConnector::Connection::Describe(Fields& fields) {
    fields("crossIndexA", crossIndexA);
    fields("laneIndexA", laneIndexA);
    fields("crossIndexB", crossIndexB);
    fields("laneIndexB", laneIndexB);
    fields("isCurve", isCurve);
    fields("curvature", curvature);
}

void TrafficSystemRoadNetworkConnector::Describe(Fields& fields) {
    fields("connections", connections);
}

}  // namespace vantrel
