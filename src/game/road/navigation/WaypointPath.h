#pragma once

#include <vector>

#include "game/road/WaypointContainer.h"

namespace vantrel {

/// One stretch of a path.
struct WaypointPathContainer {
    Ref<WaypointContainer> container;
    bool reverse = false;  ///< The path runs from its last waypoint to its first.
    /// The share that the path covers, from the stretch's first waypoint whichever way it runs.
    float fromT = 0, toT = 1;

    /// For a path that leaves the stretch through `last`, or enters it through `first`.
    static bool IsNavigationReversedWithLast(const WaypointContainer& container, const Waypoint& last) {
        return container.firstWaypoint() == &last;
    }
    static bool IsNavigationReversedWithFirst(const WaypointContainer& container, const Waypoint& first) {
        return container.lastWaypoint() == &first;
    }

    Ref<Waypoint> GetFirstWaypoint() const { return reverse ? container->lastWaypoint() : container->firstWaypoint(); }
    /// Builds no cache.
    const WaypointContainer::Interpolations& GetOrderedCachePoints() const {
        return reverse ? container->cachePointsReverse : container->cachePoints;
    }
};

/// A way through the road graph.
struct WaypointPath {
    std::vector<WaypointPathContainer> navContainers;  ///< In the order of travel.
    int currentIndex = 0;                              ///< The one that the player is on.

    /// The first place of that stretch; -1 when it has none.
    int GetIndexOf(const WaypointContainer& container) const;
    bool Contains(const WaypointContainer& container) const { return GetIndexOf(container) >= 0; }

    Ref<Waypoint> GetFirstWaypoint() const;
    /// Both cover whole stretches, with each joint once.
    std::vector<Ref<Waypoint>> GetOrderedWaypoints() const;
    WaypointContainer::Interpolations GetOrderedCachePoints() const;
};

}  // namespace vantrel
