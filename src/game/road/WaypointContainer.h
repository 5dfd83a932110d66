#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/common/geometry/BezierCubic.h"

namespace vantrel {

class Waypoint;
class WaypointBezier;
class WaypointContainerRenderer;

struct WaypointRacelineBezier {
    BezierCubic bezier;
    float length = 0;

    void Describe(Fields& fields);
};

/// One cross-section of a road.
struct WaypointContainerInterpolation {
    Vec3 centerPosition;
    Vec3 racelinePosition;
    float width = 1;

    void Describe(Fields& fields);
};

/// A stretch of road between two nodes of the graph, its extremities. The waypoints between them only shape it.
class WaypointContainer : public Component {
public:
    using Interpolations = std::vector<WaypointContainerInterpolation>;

    std::vector<Ref<Waypoint>> waypoints;
    std::vector<Ref<WaypointBezier>> beziers;
    /// Without both, the racing line is the middle of the road.
    std::vector<WaypointRacelineBezier> raceline, racelineReverse;
    Interpolations cachePoints, cachePointsReverse;  ///< About 4 m apart.
    bool isOneWay = true;
    int numLanes = 1;
    float length = 0, lengthOnFloor = 0;
    Ref<WaypointContainerRenderer> containerRenderer;

    void Describe(Fields& fields) override;

    /// All four are empty while the stretch is.
    Ref<Waypoint> firstWaypoint() const { return waypoints.empty() ? nullptr : waypoints.front(); }
    Ref<Waypoint> lastWaypoint() const { return waypoints.empty() ? nullptr : waypoints.back(); }
    Ref<WaypointBezier> firstBezier() const { return beziers.empty() ? nullptr : beziers.front(); }
    Ref<WaypointBezier> lastBezier() const { return beziers.empty() ? nullptr : beziers.back(); }

    bool IsExtremity(const Waypoint& waypoint) const {
        return firstWaypoint() == &waypoint || lastWaypoint() == &waypoint;
    }
    bool AreExtremeties(const Waypoint& a, const Waypoint& b) const { return IsExtremity(a) && IsExtremity(b); }
    Ref<Waypoint> GetOppositeExtremity(const Waypoint& waypoint) const;
    Ref<Waypoint> GetNearestExtremity(Vec3 point) const;
    Ref<Waypoint> GetSharedExtremity(const WaypointContainer& other) const;
    bool ContainsWaypoint(const Waypoint& waypoint) const { return GetIndexOfWaypoint(waypoint) >= 0; }
    /// -1 when it has no such waypoint.
    int GetIndexOfWaypoint(const Waypoint& waypoint) const;

    /// Builds the caches if need be. Empty for a stretch that is too short for its number of curves.
    const Interpolations& GetInterpolations(bool reverse);
    Interpolations GetInterpolationsOnFloor(bool reverse);
    /// -1 and null for an empty cache.
    int FindNearestInterpolationIndex(Vec3 position, bool reverse);
    const WaypointContainerInterpolation* FindNearestInterpolation(Vec3 position, bool reverse);

    /// The racing line is laid onto the layer "Road", so that has to be in place.
    void BuildCache();
    void ClearCache();
    void UpdateLength();
    /// With the gaps at their joints closed.
    std::vector<BezierCubic> CreateBeziers(bool reverse) const;

private:
    void OnCreate() override;

    std::vector<float> SpreadWidths(std::span<const BezierCubic> curves, int count) const;
};

}  // namespace vantrel
