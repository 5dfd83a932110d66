#pragma once

#include "engine/math/Math.h"

namespace vantrel {

/// One point of a computer route. Distances are metres, and angles degrees to the right.
struct CarAIWaypoint {
    /// What a route is built from.
    struct Data {
        Vec3 center;
        Vec3 raceline;
        float width = 0;
        bool isContainerConnector = false;
    };

    /// The radius where there is no bend.
    static constexpr float STRAIGHT_RADIUS = 99999;

    int index = 0;
    int maxNextIndexWithoutCuttingRoad = 0;  ///< The furthest that a driver here may aim at.
    bool isContainerConnector = false;       ///< The joint between two stretches.
    float halfWidth = 0;
    float racelineDistanceFromStart = 0, racelineDistanceToLast = 0;
    float centerDistanceToNext = 0, racelineDistanceToNext = 0;
    float centerAngle = 0, racelineAngle = 0;
    /// Twice those of the road. The drivers' shares of their grip are chosen to suit.
    float centerRadius = 0, racelineRadius = 0;
    Vec3 centerPosition, racelinePosition;
    Vec3 centerForward = FORWARD, racelineForward = FORWARD;
    Vec3 centerRight = RIGHT, racelineRight = RIGHT;

    CarAIWaypoint() = default;
    CarAIWaypoint(int place, const Data& data);

    /// Halfway between the two.
    static CarAIWaypoint Interpolate(const CarAIWaypoint& a, const CarAIWaypoint& b);

    /// Either may be null.
    void UpdateForwardAndTangent(const CarAIWaypoint* previous, const CarAIWaypoint* next);
    float GetSafeSpeedMSAtCenter(float maxLateralAccelerationMS) const;
    float GetSafeSpeedMSAtRaceline(float maxLateralAccelerationMS) const;
    bool IsRacelineLeftCurve() const { return racelineAngle < 0; }
    bool IsRacelineRightCurve() const { return racelineAngle > 0; }
};

/// Where a car is on a route. Its distances lie in the ground plane.
struct CarAIWaypointSegment {
    const CarAIWaypoint* current;    ///< The nearest.
    const CarAIWaypoint* neighbour;  ///< On the side of `current` where the car is.
    Vec3 sourcePosition;
    Vec2 projectedPosition;
    float distanceFromCurrentToNeighbour = 0, distanceFromCurrentToProjection = 0,
          distanceFromNeighbourToProjection = 0;
    float distanceFromSourceToProjection = 0;  ///< How far the car is from the middle of the road.
    float racelineDistanceToLast = 0;          ///< What is left of the route.

    CarAIWaypointSegment(const CarAIWaypoint& nearest, const CarAIWaypoint& beside, Vec3 position);
};

/// Turns one direction towards another at an even rate. `t` is limited to 0..1.
Vec3 SlerpDirection(Vec3 from, Vec3 to, float t);

}  // namespace vantrel
