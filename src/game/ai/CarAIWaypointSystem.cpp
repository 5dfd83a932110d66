/*
 * Turns the points of a road path into a route of waypoints, then answers which waypoint is near
 * and how fast a car may pass it. Both ways of creating a route end in Initialize, which derives
 * directions, distances, angles, radii and look-ahead limits, and then builds the search tree.
 * Work that applies to both the centre line and the racing line is written once and takes a Line
 * that selects the fields. The queries only read the result.
 */
#include "game/ai/CarAIWaypointSystem.h"

#include "game/common/geometry/LineUtil.h"
#include "game/road/navigation/WaypointPath.h"

namespace vantrel {
namespace {

/// Metres.
constexpr float SMOOTHING_WINDOW = 20, SMOOTHING_SIGMA = 8, LONGEST_LOOK_AHEAD = 60;

std::optional<Vec2> CrossRoad(Vec2 from, Vec2 to, const CarAIWaypoint& at, Vec2 halfAcross) {
    const Vec2 center = GroundPlane(at.centerPosition);
    return LineUtil::IntersectLineSegments2D(from, to, center - halfAcross, center + halfAcross);
}

/// How far to the side of `source` the segment lies, when it is abreast of it at all.
std::optional<float> DistanceAbreast(Vec2 source, Vec2 right, Vec2 from, Vec2 to) {
    // The sign of each cross product tells on which side of the sideways line through `source` an
    // end lies. With equal signs the segment does not cross that line. With -2 and 6 it crosses a
    // quarter of the way along, and the distance is measured to that point.
    const float before = LineUtil::CrossProduct2D(right, from - source),
                after = LineUtil::CrossProduct2D(right, to - source);
    if (before * after > 0) return std::nullopt;
    return Distance(source, Mix(from, to, InverseLerp(before, after, 0)));
}

}  // namespace

REGISTER_TYPE(CarAIWaypointSystem);

// Pointers to members: `waypoint.*line.radius` is centerRadius or racelineRadius, depending on the
// Line passed in.
struct CarAIWaypointSystem::Line {
    Vec3 CarAIWaypoint::* position;
    float CarAIWaypoint::* distanceToNext;
    float CarAIWaypoint::* angle;
    float CarAIWaypoint::* radius;
    float (CarAIWaypoint::*safeSpeed)(float) const;
};

const CarAIWaypointSystem::Line CarAIWaypointSystem::CENTER{
    &CarAIWaypoint::centerPosition, &CarAIWaypoint::centerDistanceToNext, &CarAIWaypoint::centerAngle,
    &CarAIWaypoint::centerRadius, &CarAIWaypoint::GetSafeSpeedMSAtCenter};
const CarAIWaypointSystem::Line CarAIWaypointSystem::RACELINE{
    &CarAIWaypoint::racelinePosition, &CarAIWaypoint::racelineDistanceToNext, &CarAIWaypoint::racelineAngle,
    &CarAIWaypoint::racelineRadius, &CarAIWaypoint::GetSafeSpeedMSAtRaceline};

CarAIWaypointSystem& CarAIWaypointSystem::CreateSystem(const WaypointPath& path) {
    std::vector<CarAIWaypoint::Data> datas;
    for (const WaypointPathContainer& stretch : path.navContainers) {
        const WaypointContainer::Interpolations& points = stretch.container->GetInterpolations(stretch.reverse);
        if (points.empty()) continue;
        // Stretches are taken to share a point where they meet: the last one so far becomes the
        // joint, and the first of the next stretch is dropped. Stretches of 5 and 4 points give 8
        // waypoints, with the joint at index 4.
        if (!datas.empty()) datas.back().isContainerConnector = true;
        for (size_t i = datas.empty() ? 0 : 1; i < points.size(); ++i)
            datas.push_back({points[i].centerPosition, points[i].racelinePosition, points[i].width});
    }
    return CreateSystem(datas);
}

CarAIWaypointSystem& CarAIWaypointSystem::CreateSystem(std::span<const CarAIWaypoint::Data> datas) {
    auto& route = Node::Create("CarAIWaypointSystem").Add<CarAIWaypointSystem>();
    route.Initialize(datas);
    return route;
}

// Smoothing the angles needs the distances, and the radii need both. The tree comes last because
// it refers to the waypoints in place, and filling the vector may move them. With fewer than two
// points, whatever was there before stays.
void CarAIWaypointSystem::Initialize(std::span<const CarAIWaypoint::Data> datas) {
    if (datas.size() < 2) return Log::Warning("[CarAIWaypointSystem] A route needs at least two points");
    waypoints.clear();
    for (const CarAIWaypoint::Data& data : datas) waypoints.emplace_back(static_cast<int>(waypoints.size()), data);
    for (CarAIWaypoint& waypoint : waypoints)
        waypoint.UpdateForwardAndTangent(GetPreviousWaypoint(waypoint), GetNextWaypoint(waypoint));

    UpdateDistances();
    for (const Line& line : {CENTER, RACELINE}) {
        UpdateAngles(line);
        UpdateRadii(line);
    }
    UpdateMaxNextIndicesWithoutCuttingRoad();
    _kdTree = CarAIWaypointKDTree(waypoints);
}

// From a start of 0, gaps of 10 and 15 give 0, 10 and 25 from the start, then 25, 15 and 0 to the
// last. The second loop needs the finished total of the last waypoint.
void CarAIWaypointSystem::UpdateDistances() {
    for (size_t i = 1; i < waypoints.size(); ++i) {
        CarAIWaypoint &from = waypoints[i - 1], &to = waypoints[i];
        from.centerDistanceToNext = Distance(from.centerPosition, to.centerPosition);
        from.racelineDistanceToNext = Distance(from.racelinePosition, to.racelinePosition);
        to.racelineDistanceFromStart = from.racelineDistanceFromStart + from.racelineDistanceToNext;
    }
    for (CarAIWaypoint& waypoint : waypoints)
        waypoint.racelineDistanceToLast =
            waypoints.back().racelineDistanceFromStart - waypoint.racelineDistanceFromStart;
}

// The angle is the signed turn, in degrees, from the step that arrives at a waypoint to the step
// that leaves it. The ends have only one step, so they take half their neighbour's angle; a route
// of two points gets 0 at both.
void CarAIWaypointSystem::UpdateAngles(const Line& line) {
    const size_t last = waypoints.size() - 1;
    const auto step = [&](size_t from) {
        return Normalize(waypoints[from + 1].*line.position - waypoints[from].*line.position);
    };
    std::vector<float> angles(waypoints.size());
    for (size_t i = 1; i < last; ++i) angles[i] = SignedAngle(step(i - 1), step(i), UP);
    angles[0] = angles[1] / 2;
    angles[last] = angles[last - 1] / 2;

    angles = SmoothAnglesByDistance(angles, line);
    for (size_t i = 0; i <= last; ++i) {
        // A joint's own angle is replaced by the mean of its neighbours' smoothed ones: 4 and 8
        // give 6.
        const bool isJoint = waypoints[i].isContainerConnector && i > 0 && i < last;
        waypoints[i].*line.angle = isJoint ? (angles[i - 1] + angles[i + 1]) / 2 : angles[i];
    }
}

// Averages each angle with those around it, weighted by metres along the line rather than by
// count, so uneven spacing matters less. The angle itself weighs 1, one 8 metres away about 0.61,
// one 16 metres away about 0.14, and one beyond 20 metres nothing.
std::vector<float> CarAIWaypointSystem::SmoothAnglesByDistance(const std::vector<float>& anglesDeg,
                                                               const Line& line) const {
    // As directions, so that angles on either side of 180 do not cancel.
    const auto direction = [&](int i) {
        return Vec2(std::cos(anglesDeg[i] * DEG_TO_RAD), std::sin(anglesDeg[i] * DEG_TO_RAD));
    };
    std::vector<float> smoothed;
    for (int i = 0; i < std::ssize(waypoints); ++i) {
        Vec2 sum = direction(i);
        for (const int way : {-1, 1}) {
            float run = 0;
            for (int k = i + way; GetWaypoint(k); k += way) {
                // The distance between two neighbours is stored at the lower index, whichever way
                // the walk goes.
                run += waypoints[std::min(k, k - way)].*line.distanceToNext;
                if (run > SMOOTHING_WINDOW) break;
                sum += direction(k) * std::exp(-Square(run) / (2 * Square(SMOOTHING_SIGMA)));
            }
        }
        smoothed.push_back(std::atan2(sum.y, sum.x) * RAD_TO_DEG);
    }
    return smoothed;
}

void CarAIWaypointSystem::UpdateRadii(const Line& line) {
    for (CarAIWaypoint& waypoint : waypoints) {
        const CarAIWaypoint* previous = GetPreviousWaypoint(waypoint);
        const float span = waypoint.*line.distanceToNext + (previous ? previous->*line.distanceToNext : 0);
        const float sine = std::sin(waypoint.*line.angle * DEG_TO_RAD / (previous ? 2.f : 4.f));
        // A line that does not turn has a sine of 0, which cannot be divided by. Left and right
        // bends give the same radius, as the sign is dropped.
        waypoint.*line.radius = sine == 0 ? CarAIWaypoint::STRAIGHT_RADIUS : std::abs(span / (2 * sine));
    }
}

// `run` is the distance along the racing line to the candidate after `limit`, not to `limit`
// itself. With waypoints 25 metres apart on a straight road, 25 and 50 pass but 75 exceeds 60, so
// the limit lies two waypoints on. The first candidate that fails ends the search, even if a later
// one would pass.
void CarAIWaypointSystem::UpdateMaxNextIndicesWithoutCuttingRoad() {
    for (CarAIWaypoint& waypoint : waypoints) {
        int limit = waypoint.index;
        float run = waypoint.racelineDistanceToNext;
        while (run <= LONGEST_LOOK_AHEAD && GetNextWaypoint(limit) && StaysOnRoad(waypoint.index, limit + 1))
            run += waypoints[++limit].racelineDistanceToNext;
        waypoint.maxNextIndexWithoutCuttingRoad = limit;
    }
}

// The straight line must cut the cross-section of each waypoint after `from`, up to and including
// `to`. It is drawn to twice the distance so that it passes through the last cross-section instead
// of ending on it, where rounding could lose the crossing.
bool CarAIWaypointSystem::StaysOnRoad(int from, int to) const {
    const Vec2 start = GroundPlane(waypoints[from].racelinePosition);
    const Vec2 reach = 2.f * (GroundPlane(waypoints[to].racelinePosition) - start);
    return std::all_of(&waypoints[from] + 1, &waypoints[to] + 1, [&](const CarAIWaypoint& at) {
        return CrossRoad(start - reach, start + reach, at, Normalize(GroundPlane(at.centerRight)) * at.halfWidth)
            .has_value();
    });
}

const CarAIWaypoint* CarAIWaypointSystem::GetWaypoint(int index) const {
    return index >= 0 && index < std::ssize(waypoints) ? &waypoints[index] : nullptr;
}

const CarAIWaypoint* CarAIWaypointSystem::GetNearestWaypointFromCenter(Vec3 position) const {
    return _kdTree.FindClosestWaypointXYZ(position);
}

// At an end of the route the only neighbour is the answer, however far away. A tie goes to the
// next one.
const CarAIWaypoint* CarAIWaypointSystem::NearerNeighbour(Vec3 position, int index, const Line& line) const {
    const CarAIWaypoint *previous = GetPreviousWaypoint(index), *next = GetNextWaypoint(index);
    if (!previous || !next) return next ? next : previous;
    return LengthSquared(previous->*line.position - position) < LengthSquared(next->*line.position - position)
               ? previous
               : next;
}

const CarAIWaypoint* CarAIWaypointSystem::GetNearestNeighbourWaypointFromCenter(Vec3 position,
                                                                                int currentWaypointIndex) const {
    return NearerNeighbour(position, currentWaypointIndex, CENTER);
}

const CarAIWaypoint* CarAIWaypointSystem::GetNearestNeighbourWaypointFromRaceline(Vec3 position,
                                                                                  int currentWaypointIndex) const {
    return NearerNeighbour(position, currentWaypointIndex, RACELINE);
}

const CarAIWaypoint* CarAIWaypointSystem::GetNearestSegmentedNeighbourWaypointFromCenter(
    Vec3 position, int currentWaypointIndex) const {
    const CarAIWaypoint *previous = GetPreviousWaypoint(currentWaypointIndex),
                        *next = GetNextWaypoint(currentWaypointIndex);
    // Past this line both neighbours exist, so the index itself is in range.
    if (!previous || !next) return next ? next : previous;

    const CarAIWaypoint& current = waypoints[currentWaypointIndex];
    const auto distanceTo = [&](const CarAIWaypoint& neighbour) {
        return DistanceAbreast(GroundPlane(position), GroundPlane(current.centerRight),
                               GroundPlane(current.centerPosition), GroundPlane(neighbour.centerPosition));
    };
    // Abreast of both segments, the position belongs to the nearer; abreast of neither, it falls
    // to the next waypoint.
    const std::optional<float> behind = distanceTo(*previous), ahead = distanceTo(*next);
    return behind && (!ahead || *behind < *ahead) ? previous : next;
}

// Starts from the speed that `index` itself allows and lowers it for slower waypoints ahead, using
// v² = u² + 2 * braking * distance. At 30 m/s with braking 10 the search reaches 45 metres. A
// radius of 10 with lateral 10, found 20 metres on, gives 100 + 400 = 500, so the speed drops to
// about 22.4 and the search now ends at 25 metres.
float CarAIWaypointSystem::PlanSpeed(int index, float lateral, float braking, const Line& line) const {
    if (lateral <= 0 || braking <= 0 || !GetWaypoint(index)) return 0;
    float speed = (waypoints[index].*line.safeSpeed)(lateral);
    float run = 0;
    // Nothing slows the car that lies beyond where it could stop from the speed found so far.
    for (size_t k = index + 1; k < waypoints.size() && 2 * braking * run < Square(speed); ++k) {
        run += waypoints[k - 1].*line.distanceToNext;
        const float squared = waypoints[k].*line.radius * lateral + 2 * braking * run;
        if (squared > 0 && squared < Square(speed)) speed = std::sqrt(squared);
    }
    return speed;
}

float CarAIWaypointSystem::CalcMaxSpeedAtRacelineMS(int wIndex, float maxLateralAccelerationMS,
                                                    float maxBrakeAccelerationMS) const {
    return PlanSpeed(wIndex, maxLateralAccelerationMS, maxBrakeAccelerationMS, RACELINE);
}

// One answer is kept, and a change in any of the four inputs replaces it. The route is recognised
// by its address alone, so this relies on a built route not changing.
float CarAIPlannedSpeed::AtRaceline(const CarAIWaypointSystem& route, int index, float lateral, float braking) {
    if (_route != &route || _index != index || _lateral != lateral || _braking != braking) {
        _speed = route.CalcMaxSpeedAtRacelineMS(index, lateral, braking);
        _route = &route;
        _index = index;
        _lateral = lateral;
        _braking = braking;
    }
    return _speed;
}

float CarAIWaypointSystem::CalcMaxSpeedAtCenterMS(int wIndex, float maxLateralAccelerationMS,
                                                  float maxBrakeAccelerationMS) const {
    return PlanSpeed(wIndex, maxLateralAccelerationMS, maxBrakeAccelerationMS, CENTER);
}

// The line runs only forwards, for 1000 metres if the direction has length 1 on the ground. The y
// of the ground plane is the world's z.
std::optional<Vec3> CarAIWaypointSystem::IntersectWaypointWithTangent(const CarAIWaypoint& fromWaypoint,
                                                                      const CarAIWaypoint& toWaypoint,
                                                                      Vec3 withDirection, float tangentHalfWidth) {
    const Vec2 from = GroundPlane(fromWaypoint.centerPosition);
    const std::optional<Vec2> crossing = CrossRoad(from, from + GroundPlane(withDirection) * 1000.f, toWaypoint,
                                                   GroundPlane(toWaypoint.centerRight) * tangentHalfWidth);
    if (!crossing) return std::nullopt;
    return Vec3(crossing->x, 0, crossing->y);
}

}  // namespace vantrel
