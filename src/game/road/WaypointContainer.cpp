/*
 * Manages a stretch of road as a chain of curves and samples it into evenly spaced cross-sections,
 * cached once for each direction. `BuildCache` spreads points along the middle, spreads as many
 * along the racing line, adds the widths and then shifts the racing points sideways in line with
 * their cross-sections. The lookups go through `GetInterpolations`, which builds both caches on
 * demand. The number of points comes from `length`, so `UpdateLength` has to run after the curves
 * change and before the caches are built, and old caches have to be cleared by `ClearCache` or
 * rebuilt.
 */
#include "game/road/WaypointContainer.h"

#include "engine/physics/Physics.h"
#include "game/common/geometry/LineUtil.h"
#include "game/road/Waypoint.h"
#include "game/road/WaypointBezier.h"
#include "game/road/navigation/WaypointContainerRenderer.h"

namespace vantrel {
namespace {

constexpr float CACHE_SPACING = 4;
/// Degrees.
constexpr float STRAIGHT_ANGLE = 1;

/// Of each curve, when a racing line is spread along its whole length.
constexpr int RACELINE_SAMPLES = 16;

/// `count` points evenly spaced along a line through at least two points.
std::vector<Vec3> SpreadAlong(std::span<const Vec3> line, size_t count) {
    // Holds the distance from the start to each point of the line. With distances {0, 4, 10} and a
    // count of 3, the middle point is wanted at 5, which lies 1/6 of the way from the second point
    // to the third.
    std::vector<float> walked{0.f};
    for (size_t i = 1; i < line.size(); ++i) walked.push_back(walked.back() + Distance(line[i - 1], line[i]));
    std::vector<Vec3> points{line.front()};
    // `to` is the end of the current segment. It never has to go back, because `wanted` grows with
    // `k`.
    for (size_t k = 1, to = 1; k + 1 < count; ++k) {
        const float wanted = walked.back() * static_cast<float>(k) / static_cast<float>(count - 1);
        while (to + 1 < line.size() && wanted > walked[to]) ++to;
        points.push_back(Lerp(line[to - 1], line[to], InverseLerp(walked[to - 1], walked[to], wanted)));
    }
    points.push_back(line.back());
    return points;
}

/// Exactly `count` points, one for each point of the middle of the road. A racing line of as many curves as that, or
/// more, cannot give each curve its share, and is spread along its whole length instead.
std::vector<Vec3> Spread(const std::vector<WaypointRacelineBezier>& raceline, size_t count) {
    std::vector<BezierCubic> curves;
    for (const WaypointRacelineBezier& piece : raceline) curves.push_back(piece.bezier);
    if (curves.size() < count) return BezierCubic::GetPointsEvenlySpaced(curves, static_cast<int>(count));

    std::vector<Vec3> line{curves.front().p0};
    // Samples start at 1, as the start of each curve is taken to be the end of the one before.
    for (const BezierCubic& curve : curves) {
        for (int i = 1; i <= RACELINE_SAMPLES; ++i)
            line.push_back(curve.GetPoint(static_cast<float>(i) / RACELINE_SAMPLES));
    }
    return SpreadAlong(line, count);
}

/// Where the racing line crosses the road at an inner point of the cache.
Vec3 FindCrossing(const WaypointContainer::Interpolations& cache, size_t index, const RayFilter& road) {
    const WaypointContainerInterpolation& point = cache[index];
    const Vec2 center = GroundPlane(point.centerPosition);
    // The mean of the directions in and out, so that at a kink the cross-section halves the angle.
    // Both neighbours are needed, which rules out the first and last index.
    const Vec2 forward = Normalize(Normalize(center - GroundPlane(cache[index - 1].centerPosition)) +
                                   Normalize(GroundPlane(cache[index + 1].centerPosition) - center));
    // The full width to either side, twice as far as the edge of the road. If the racing line does
    // not cross even that, the point stays where it was.
    const Vec2 across = Vec2(forward.y, -forward.x) * point.width;

    Vec3 best = point.racelinePosition;
    float bestDistance = std::numeric_limits<float>::max();
    // Every segment is tried, since the line may have drifted by several points. Of several
    // crossings, such as where a road comes back close to itself, the one nearest to the old
    // racing point wins.
    for (size_t j = 0; j + 1 < cache.size(); ++j) {
        const std::optional<Vec2> crossing = LineUtil::IntersectLineSegments2D(
            GroundPlane(cache[j].racelinePosition), GroundPlane(cache[j + 1].racelinePosition), center - across,
            center + across);
        if (!crossing) continue;
        Vec3 candidate(crossing->x, point.centerPosition.y, crossing->y);
        // The ray starts 2 above the height of the middle. If it misses the road, the crossing
        // keeps that height.
        if (const auto hit = Physics::Raycast({candidate + UP * 2.f, -UP}, 10, road)) candidate.y = hit->point.y;
        const float distance = Distance(candidate, point.racelinePosition);
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

/// The two lines differ in length, so points that are evenly spaced along each drift apart.
void AlignRaceline(WaypointContainer::Interpolations& cache) {
    const RayFilter road{LayerSet::Of({"Road"})};
    // The crossings are sought in a copy, or the points already moved would bend the line for
    // those still to come.
    const WaypointContainer::Interpolations before = cache;
    for (size_t i = 1; i + 1 < cache.size(); ++i) cache[i].racelinePosition = FindCrossing(before, i, road);
}

}  // namespace

REGISTER_TYPE(WaypointContainer);

void WaypointRacelineBezier::Describe(Fields& fields) {
    fields("bezier", bezier);
    fields("length", length);
}

void WaypointContainerInterpolation::Describe(Fields& fields) {
    fields("centerPosition", centerPosition);
    fields("racelinePosition", racelinePosition);
    fields("width", width);
}

void WaypointContainer::Describe(Fields& fields) {
    fields("waypoints", waypoints);
    fields("beziers", beziers);
    fields("raceline", raceline);
    fields("racelineReverse", racelineReverse);
    fields("cachePoints", cachePoints);
    fields("cachePointsReverse", cachePointsReverse);
    fields("isOneWay", isOneWay);
    fields("numLanes", numLanes);
    fields("length", length);
    fields("lengthOnFloor", lengthOnFloor);
}

void WaypointContainer::OnCreate() {
    // `WaypointSystem::CreateContainer` adds the renderer to the node before this component, so
    // that it can be found here.
    containerRenderer = Get<WaypointContainerRenderer>();
}

Ref<Waypoint> WaypointContainer::GetOppositeExtremity(const Waypoint& waypoint) const {
    // On a stretch with a single waypoint this returns that same waypoint. One that is not at an
    // end gives null.
    if (firstWaypoint() == &waypoint) return lastWaypoint();
    return lastWaypoint() == &waypoint ? firstWaypoint() : nullptr;
}

Ref<Waypoint> WaypointContainer::GetNearestExtremity(Vec3 point) const {
    // Needs at least one waypoint. At equal distances the last one is returned.
    const bool isFirstNearer =
        LengthSquared(firstWaypoint()->position() - point) < LengthSquared(lastWaypoint()->position() - point);
    return isFirstNearer ? firstWaypoint() : lastWaypoint();
}

Ref<Waypoint> WaypointContainer::GetSharedExtremity(const WaypointContainer& other) const {
    // If the stretches share both ends, the result is the first waypoint of this one.
    for (const Ref<Waypoint>& end : {firstWaypoint(), lastWaypoint()}) {
        if (end && other.IsExtremity(*end)) return end;
    }
    return nullptr;
}

int WaypointContainer::GetIndexOfWaypoint(const Waypoint& waypoint) const {
    const auto found = std::find(waypoints.begin(), waypoints.end(), &waypoint);
    return found == waypoints.end() ? -1 : static_cast<int>(found - waypoints.begin());
}

const WaypointContainer::Interpolations& WaypointContainer::GetInterpolations(bool reverse) {
    // Both caches are filled together, whichever is asked for. A stretch whose caches stay empty
    // tries again on each call. The returned reference shows the cache itself, so its points last
    // only until the next build or clear.
    if (cachePoints.empty() || cachePointsReverse.empty()) BuildCache();
    return reverse ? cachePointsReverse : cachePoints;
}

WaypointContainer::Interpolations WaypointContainer::GetInterpolationsOnFloor(bool reverse) {
    // A copy, so that the cache keeps its heights.
    Interpolations points = GetInterpolations(reverse);
    for (WaypointContainerInterpolation& point : points) point.centerPosition.y = point.racelinePosition.y = 0;
    return points;
}

int WaypointContainer::FindNearestInterpolationIndex(Vec3 position, bool reverse) {
    const WaypointContainerInterpolation* nearest = FindNearestInterpolation(position, reverse);
    // The pointer points into the same vector that is fetched again here, so the difference is the
    // index.
    return nearest ? static_cast<int>(nearest - GetInterpolations(reverse).data()) : -1;
}

const WaypointContainerInterpolation* WaypointContainer::FindNearestInterpolation(Vec3 position, bool reverse) {
    const Interpolations& points = GetInterpolations(reverse);
    // Measured to the middle of the road, not to the racing line.
    const auto distance = [&](const auto& point) { return LengthSquared(point.centerPosition - position); };
    return points.empty() ? nullptr : &*std::ranges::min_element(points, {}, distance);
}

std::vector<float> WaypointContainer::SpreadWidths(std::span<const BezierCubic> curves, int count) const {
    const std::vector<int> shares = BezierCubic::GetNumPointsEvenlySpaced(curves, count);
    // One width for the very start, then each curve adds one fewer than its share, because its
    // first point is the last of the curve before. Shares of {3, 4} give 1 + 2 + 3 = 6 widths, at
    // times 1/2 and 1 of the first curve and 1/3, 2/3 and 1 of the second. A share of 1 adds
    // nothing, which also avoids dividing by zero.
    std::vector<float> widths{beziers[0]->GetInterpolatedWidth(0)};
    for (size_t i = 0; i < shares.size(); ++i) {
        for (int j = 1; j < shares[i]; ++j)
            widths.push_back(
                beziers[i]->GetInterpolatedWidth(static_cast<float>(j) / static_cast<float>(shares[i] - 1)));
    }
    return widths;
}

void WaypointContainer::BuildCache() {
    ClearCache();
    if (beziers.empty()) return;

    std::vector<BezierCubic> curves;
    for (const Ref<WaypointBezier>& bezier : beziers) curves.push_back(bezier->CreateBezier(false));
    // A length of 90 asks for 23 points, whose 22 gaps are about 4.09 long.
    const int count = CeilToInt(length / CACHE_SPACING);
    const std::vector<Vec3> centers = BezierCubic::GetPointsEvenlySpaced(curves, count);
    if (centers.empty()) return;

    // Both directions are needed. Otherwise the middle of the road stands in for both.
    const bool hasRaceline = !raceline.empty() && !racelineReverse.empty();
    const std::vector<Vec3> forwards = hasRaceline ? Spread(raceline, centers.size()) : centers;
    const std::vector<Vec3> backwards =
        hasRaceline ? Spread(racelineReverse, centers.size()) : std::vector(centers.rbegin(), centers.rend());

    // Takes the same curves and count as the centers, so that the widths match them index by
    // index.
    const std::vector<float> widths = SpreadWidths(curves, count);
    // `backwards` already starts at the far end, so only the centers and widths are mirrored: of
    // five points, the first reverse entry pairs `centers[4]` with `backwards[0]`. After the last
    // round `mirrored` wraps around, but it is not read again.
    for (size_t i = 0, mirrored = centers.size() - 1; i < centers.size(); ++i, --mirrored) {
        cachePoints.push_back({centers[i], forwards[i], widths[i]});
        cachePointsReverse.push_back({centers[mirrored], backwards[i], widths[mirrored]});
    }
    AlignRaceline(cachePoints);
    AlignRaceline(cachePointsReverse);
}

void WaypointContainer::ClearCache() {
    cachePoints.clear();
    cachePointsReverse.clear();
}

void WaypointContainer::UpdateLength() {
    length = lengthOnFloor = 0;
    // Sums what the curves have stored, so each must have had its own `UpdateAngleAndLength`
    // first.
    for (const Ref<WaypointBezier>& bezier : beziers) {
        length += bezier->length;
        lengthOnFloor += bezier->lengthOnFloor;
    }
}

std::vector<BezierCubic> WaypointContainer::CreateBeziers(bool reverse) const {
    std::vector<BezierCubic> curves;
    bool wasStraight = false;
    for (size_t i = 0; i < beziers.size(); ++i) {
        const WaypointBezier& bezier = *beziers[reverse ? beziers.size() - 1 - i : i];
        BezierCubic curve = bezier.CreateBezier(reverse);
        const bool isStraight = bezier.IsStraight(STRAIGHT_ANGLE);
        if (i > 0) {
            // A straight gives way to a bend, whose shape would suffer more.
            const float share = isStraight == wasStraight ? 0.5f : isStraight ? 0.f : 1.f;
            // Moves the end of the previous curve and the start of this one to a common point and
            // leaves the inner control points alone. With ends at 10 and 10.4, two bends meet at
            // 10.2, a bend followed by a straight at 10, and a straight followed by a bend at
            // 10.4.
            curve.p0 = curves.back().p3 = Mix(curves.back().p3, curve.p0, share);
        }
        curves.push_back(curve);
        wasStraight = isStraight;
    }
    return curves;
}

}  // namespace vantrel
