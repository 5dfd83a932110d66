/*
 * Holds the geometry of a route: the directions and safe speeds at its points, and where a car is
 * between two of them. A waypoint starts with its positions only, and UpdateForwardAndTangent
 * derives directions from its neighbours. A segment then projects the car onto the road in the
 * ground plane, which gives its distance from the middle and what is left of the route.
 */
#include "game/ai/CarAIWaypoint.h"

namespace vantrel {
namespace {

/// 400 km/h.
constexpr float HIGHEST_SPEED = 111.111f;

// A quarter turn about the vertical: (0, 0, 1) becomes (1, 0, 0). The height part is kept as it
// is.
Vec3 RightOf(Vec3 forward) {
    return {forward.z, forward.y, -forward.x};
}

}  // namespace

CarAIWaypoint::CarAIWaypoint(int place, const Data& data)
    : index(place),
      isContainerConnector(data.isContainerConnector),
      halfWidth(data.width / 2),
      centerPosition(data.center),
      racelinePosition(data.raceline) {}

CarAIWaypoint CarAIWaypoint::Interpolate(const CarAIWaypoint& a, const CarAIWaypoint& b) {
    using W = CarAIWaypoint;
    // The index and the furthest index to aim at are not blended but stay those of `a`.
    CarAIWaypoint middle = a;
    middle.isContainerConnector |= b.isContainerConnector;
    for (const auto number :
         {&W::halfWidth, &W::racelineDistanceFromStart, &W::racelineDistanceToLast, &W::centerDistanceToNext,
          &W::racelineDistanceToNext, &W::centerAngle, &W::racelineAngle, &W::centerRadius, &W::racelineRadius})
        middle.*number = Mix(a.*number, b.*number, 0.5f);
    for (const auto position : {&W::centerPosition, &W::racelinePosition})
        middle.*position = Mix(a.*position, b.*position, 0.5f);
    for (const auto direction : {&W::centerForward, &W::racelineForward, &W::centerRight, &W::racelineRight})
        middle.*direction = SlerpDirection(a.*direction, b.*direction, 0.5f);
    return middle;
}

// Both stretches are normalized before they are added, so a long one does not outweigh a short
// one. At an end of the route the one neighbour alone gives the direction.
void CarAIWaypoint::UpdateForwardAndTangent(const CarAIWaypoint* previous, const CarAIWaypoint* next) {
    const auto along = [&](Vec3 CarAIWaypoint::* position) {
        return Normalize((previous ? Normalize(this->*position - previous->*position) : Vec3()) +
                         (next ? Normalize(next->*position - this->*position) : Vec3()));
    };
    centerForward = along(&CarAIWaypoint::centerPosition);
    racelineForward = along(&CarAIWaypoint::racelinePosition);
    centerRight = RightOf(centerForward);
    racelineRight = RightOf(racelineForward);
}

float CarAIWaypoint::GetSafeSpeedMSAtCenter(float maxLateralAccelerationMS) const {
    // From a = v² / r: a radius of 100 m and 9 m/s² allow 30 m/s.
    return std::min(std::sqrt(centerRadius * maxLateralAccelerationMS), HIGHEST_SPEED);
}

float CarAIWaypoint::GetSafeSpeedMSAtRaceline(float maxLateralAccelerationMS) const {
    return std::min(std::sqrt(racelineRadius * maxLateralAccelerationMS), HIGHEST_SPEED);
}

CarAIWaypointSegment::CarAIWaypointSegment(const CarAIWaypoint& nearest, const CarAIWaypoint& beside, Vec3 position)
    : current(&nearest),
      neighbour(&beside),
      sourcePosition(position),
      racelineDistanceToLast(nearest.racelineDistanceToLast) {
    const Vec2 from = GroundPlane(nearest.centerPosition), to = GroundPlane(beside.centerPosition);
    const Vec2 source = GroundPlane(position), forward = GroundPlane(nearest.centerForward);
    distanceFromCurrentToNeighbour = Distance(from, to);

    // The car is carried square to the segment, onto the line along which the road runs at the nearest point.
    const Vec2 along = Normalize(to - from);
    const float alignment = Dot(forward, along);
    // The road runs square to the segment here, so there is no crossing point to divide for. The
    // segment's length stands in for the three distances, and the projected position stays zero.
    if (IsClose(alignment, 0)) {
        distanceFromCurrentToProjection = distanceFromNeighbourToProjection = distanceFromSourceToProjection =
            distanceFromCurrentToNeighbour;
        return;
    }
    // With `from` at (0, 0), `to` at (0, 10), the road along the segment and the car at (3, 4),
    // the point is (0, 4) and the car 3 m off.
    projectedPosition = from + forward * (Dot(source - from, along) / alignment);
    distanceFromCurrentToProjection = Distance(from, projectedPosition);
    distanceFromNeighbourToProjection = Distance(to, projectedPosition);
    distanceFromSourceToProjection = Distance(source, projectedPosition);

    // The car is still before the first waypoint, so the way to it is added to what is left.
    // Elsewhere, 4 m along a 10 m segment takes 40% of the step between the two values.
    if (nearest.index == 0 && distanceFromNeighbourToProjection > distanceFromCurrentToNeighbour) {
        racelineDistanceToLast += distanceFromCurrentToProjection;
    } else {
        racelineDistanceToLast = Lerp(nearest.racelineDistanceToLast, beside.racelineDistanceToLast,
                                      distanceFromCurrentToProjection / distanceFromCurrentToNeighbour);
    }
}

Vec3 SlerpDirection(Vec3 from, Vec3 to, float t) {
    const Vec3 axis = Normalize(Cross(from, to));
    // Parallel or opposite directions have no axis to turn about. Their straight blend is not
    // normalized.
    if (axis == Vec3()) return Lerp(from, to, t);
    return AroundAxis(axis, Angle(from, to) * Saturate(t)) * from;
}

}  // namespace vantrel
