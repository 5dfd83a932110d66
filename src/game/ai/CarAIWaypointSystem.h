#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "game/ai/CarAIWaypoint.h"
#include "game/ai/CarAIWaypointKDTree.h"

namespace vantrel {

struct WaypointPath;

/// The line that the computer drivers of one mission follow. It never changes once built, so a pointer to one of its
/// waypoints holds for as long as the route does. Whatever lies outside the route is null.
class CarAIWaypointSystem : public Component {
public:
    std::vector<CarAIWaypoint> waypoints;  ///< In the order of travel. None, or at least two.

    /// It covers the path's first and last stretch whole.
    static CarAIWaypointSystem& CreateSystem(const WaypointPath& path);
    static CarAIWaypointSystem& CreateSystem(std::span<const CarAIWaypoint::Data> datas);

    void Initialize(std::span<const CarAIWaypoint::Data> datas);

    const CarAIWaypoint* GetWaypoint(int index) const;
    const CarAIWaypoint* GetFirstWaypoint() const { return GetWaypoint(0); }
    const CarAIWaypoint* GetNextWaypoint(int index) const { return GetWaypoint(index + 1); }
    const CarAIWaypoint* GetNextWaypoint(const CarAIWaypoint& waypoint) const {
        return GetNextWaypoint(waypoint.index);
    }
    const CarAIWaypoint* GetPreviousWaypoint(int index) const { return GetWaypoint(index - 1); }
    const CarAIWaypoint* GetPreviousWaypoint(const CarAIWaypoint& waypoint) const {
        return GetPreviousWaypoint(waypoint.index);
    }

    const CarAIWaypoint* GetNearestWaypointFromCenter(Vec3 position) const;
    /// The two lines share their cross-sections, so this is the same one.
    const CarAIWaypoint* GetNearestWaypointFromRaceline(Vec3 position) const {
        return GetNearestWaypointFromCenter(position);
    }
    /// The nearer of the one before and the one after.
    const CarAIWaypoint* GetNearestNeighbourWaypointFromCenter(Vec3 position, int currentWaypointIndex) const;
    const CarAIWaypoint* GetNearestNeighbourWaypointFromRaceline(Vec3 position, int currentWaypointIndex) const;
    /// The one on whose side the position lies.
    const CarAIWaypoint* GetNearestSegmentedNeighbourWaypointFromCenter(Vec3 position, int currentWaypointIndex) const;

    /// The highest speed at that waypoint from which a car can still brake for every slower one ahead.
    float CalcMaxSpeedAtRacelineMS(int wIndex, float maxLateralAccelerationMS, float maxBrakeAccelerationMS) const;
    float CalcMaxSpeedAtCenterMS(int wIndex, float maxLateralAccelerationMS, float maxBrakeAccelerationMS) const;

    /// Where a line from one waypoint crosses the road at another, at height 0.
    static std::optional<Vec3> IntersectWaypointWithTangent(const CarAIWaypoint& fromWaypoint,
                                                            const CarAIWaypoint& toWaypoint, Vec3 withDirection,
                                                            float tangentHalfWidth);

private:
    /// The fields of the centre line, or those of the racing line.
    struct Line;
    static const Line CENTER, RACELINE;

    void UpdateDistances();
    void UpdateAngles(const Line& line);
    std::vector<float> SmoothAnglesByDistance(const std::vector<float>& anglesDeg, const Line& line) const;
    void UpdateRadii(const Line& line);
    void UpdateMaxNextIndicesWithoutCuttingRoad();
    bool StaysOnRoad(int from, int to) const;
    const CarAIWaypoint* NearerNeighbour(Vec3 position, int index, const Line& line) const;
    float PlanSpeed(int index, float lateral, float braking, const Line& line) const;

    CarAIWaypointKDTree _kdTree;
};

/// A route's last answer for one waypoint of its racing line, kept by a caller that asks about the same waypoint with
/// the same accelerations again and again.
class CarAIPlannedSpeed {
public:
    float AtRaceline(const CarAIWaypointSystem& route, int index, float lateral, float braking);

private:
    const CarAIWaypointSystem* _route = nullptr;
    int _index = -1;
    float _lateral = 0, _braking = 0, _speed = 0;
};

}  // namespace vantrel
