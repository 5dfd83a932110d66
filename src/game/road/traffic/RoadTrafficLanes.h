#pragma once

#include "kit/traffic/TrafficLanes.h"

namespace vantrel {

class RoadGraph;

/// Lanes on the right of every road of the stage's graph that has a traffic speed.
class RoadTrafficLanes : public TrafficLanes {
public:
    static LaneNetwork LayOut(const RoadGraph& graph);

private:
    LaneNetwork BuildNetwork() const override;
};

/// Records, for whoever lays out a network by hand, which lanes of two junctions join. The game does not read it.
class TrafficSystemRoadNetworkConnector : public Component {
public:
    struct Connection {
        int crossIndexA = 0, laneIndexA = 0, crossIndexB = 0, laneIndexB = 0;
        bool isCurve = false;
        float curvature = 0.5f;

        void Describe(Fields& fields);
    };

    std::vector<Connection> connections;

    void Describe(Fields& fields) override;
};

}  // namespace vantrel
