#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/road/graph/RoadLayout.h"

namespace vantrel {

class Waypoint;
class WaypointContainer;

/// The road graph of a stage. Its stretches can be travelled both ways, whatever their `isOneWay` says.
class WaypointSystem : public Component {
public:
    /// The one that was created last.
    static inline Ref<WaypointSystem> instance;

    std::shared_ptr<RoadGraph> graph;  ///< Its roads are added when the system is created.
    Ref<Node> rootWaypoints, rootContainers;
    std::vector<Ref<Waypoint>> waypoints;
    std::vector<Ref<WaypointContainer>> containers;

    static WaypointSystem& CreateSystem();

    void Describe(Fields& fields) override;

    /// The first of equals; empty without waypoints.
    Ref<Waypoint> GetNearestWaypoint(Vec3 position) const;
    Ref<WaypointContainer> FindContainerWithExtremities(const Waypoint& a, const Waypoint& b) const;

    WaypointContainer& CreateContainer();
    Waypoint& CreateWaypoint();

private:
    /// The caches are ready before anything else starts.
    int Order() const override { return -1; }
    void OnCreate() override;
    void OnStart() override;

    void AddRoads();
    WaypointContainer& AddStretch(const RoadLayout::Line& line, size_t firstWaypoint);
};

}  // namespace vantrel
