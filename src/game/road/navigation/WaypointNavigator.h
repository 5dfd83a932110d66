#pragma once

#include <memory>
#include <span>
#include <vector>

#include "game/road/navigation/WaypointPath.h"

namespace vantrel {

class WaypointSystem;

/// What the way through the road graph costs.
struct WaypointHeuristic {
    float Weight(const Waypoint*) const { return 0; }
    /// Along the stretch that joins them, or else as the crow flies.
    float Distance(const Waypoint* x, const Waypoint* y) const;
};

/// Finds the roads that lead through a list of places.
class WaypointNavigator : public Component {
public:
    struct NearestContainer {
        Ref<WaypointContainer> container;  ///< Empty when none has two waypoints.
        Vec3 nearestPositionOnFloor;
        float t = 0;  ///< The share of the stretch from its first waypoint.
    };

    std::vector<Vec3> checkpoints;  ///< From the start to the finish.

    /// It builds its path when it starts. Wait until `IsResolved`, or call `BuildPath`.
    static WaypointNavigator& CreatePath(const Ref<WaypointSystem>& ws, std::span<const Vec3> checkpoints);

    /// In the ground plane, by the straight lines between the waypoints; of equally near ones, the first. Starting the
    /// search from the container that is likely the nearest, `hint`, changes only how soon the others are passed over.
    static NearestContainer GetNearestContainer(Vec3 position, std::span<const Ref<WaypointContainer>> containers,
                                                size_t hint = 0);
    static Vec2 GetClosestPointOnLineSegment(Vec2 a, Vec2 b, Vec2 p);
    /// The first other stretch that meets both.
    static Ref<WaypointContainer> GetLinkContainerBetweenContainers(const WaypointContainer& c1,
                                                                    const WaypointContainer& c2,
                                                                    std::span<const Ref<WaypointContainer>> containers);

    /// Null until it is built, and when there is no way, which is logged.
    const std::shared_ptr<WaypointPath>& currentPath() const { return _currentPath; }
    /// Whether it has looked for a path, with or without success.
    bool IsResolved() const { return _isResolved; }
    /// When the start and the finish lie on one stretch, or on two that meet, the places between do not count.
    void BuildPath();

    /// The junctions and dead ends of the graph.
    int Count() const;
    /// Returns how many it has appended.
    int GetNeighbours(const Waypoint* node, std::vector<const Waypoint*>& buffer) const;

private:
    using Chain = std::vector<Ref<WaypointContainer>>;

    void OnStart() override { BuildPath(); }

    std::shared_ptr<WaypointPath> FindPath() const;
    Chain ChainThroughCheckpoints(const Ref<WaypointContainer>& first) const;
    void ExtendBySearch(Chain& chain, const Ref<WaypointContainer>& target, Vec3 checkpoint) const;

    Ref<WaypointSystem> _ws;
    std::shared_ptr<WaypointPath> _currentPath;
    bool _isResolved = false;
};

}  // namespace vantrel
