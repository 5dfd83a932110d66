/*
 * Turns hand-drawn lines into lanes that traffic can follow: evenly spaced points, each with a
 * ground position, a heading and a planned speed. Lanes refer to one another by index into one
 * vector, and a crossing links the lane it leaves to the one it enters. Once all are added,
 * `Finish` lays them on the ground, plans speeds from the laid points, prunes ways that lead
 * nowhere and records which crossings get in each other's way. `Lane::At` then reads any place
 * between the points.
 */
#include "kit/traffic/LaneNetwork.h"

#include <optional>

#include "engine/physics/Physics.h"

namespace vantrel {
namespace {

/// Metres.
constexpr float SPACING = 2, GROUND_REACH = 1.5f;
/// Metres between the middles of two vehicles that pass. Those that turn swing out.
constexpr float CLEARANCE = 2.6f, TURNING_CLEARANCE = 4.2f;

std::vector<LanePoint> SpreadEvenly(std::span<const Vec3> line, float length) {
    // At least two steps, so even the shortest lane has three points and `Lane::At` can always
    // blend a pair. A line of 5 m gets 3 steps, with points at 0, 1.67, 3.33 and 5 m.
    const int steps = std::max(CeilToInt(length / SPACING), 2);
    std::vector<LanePoint> points;
    size_t to = 1;
    float walked = 0;
    for (int i = 0; i <= steps; ++i) {
        const float wanted = length * static_cast<float>(i) / static_cast<float>(steps);
        // `walked` is the length of the segments already left behind. The walk never leaves the
        // last segment, so rounding at the far end cannot run past the line.
        for (; to + 1 < line.size() && walked + Distance(line[to - 1], line[to]) < wanted; ++to)
            walked += Distance(line[to - 1], line[to]);
        points.push_back({MoveTowards(line[to - 1], line[to], wanted - walked)});
    }
    return points;
}

void LayOnGround(Lane& lane, LayerSet ground) {
    for (LanePoint& point : lane.points) {
        // The ray starts 1.5 m above the point and is 3 m long, so it finds ground up to 1.5 m
        // above or below the drawn line. Where it finds none, the point keeps its drawn position
        // and the default `up`. The lane's `length` stays that of the drawn line.
        if (const auto hit = Physics::Raycast({point.position + UP * GROUND_REACH, -UP}, 2 * GROUND_REACH, {ground})) {
            point.position = hit->point;
            point.up = hit->normal;
        }
    }
}

void PlanSpeeds(Lane& lane) {
    std::vector<LanePoint>& points = lane.points;
    const int last = static_cast<int>(points.size()) - 1;
    const float spacing = lane.length / static_cast<float>(last);
    // Each heading runs from the point before to the point after, which smooths corners; the two
    // ends use their single neighbour. All headings must be in place before the speeds, which
    // compare them on both sides of a point.
    for (int i = 0; i <= last; ++i)
        points[i].forward = Normalize(points[std::min(i + 1, last)].position - points[std::max(i - 1, 0)].position);

    // Runs backwards because each speed depends on the one after it. Only this lane is considered;
    // a driver allows for the start of the next lane itself.
    for (int i = last; i >= 0; --i) {
        const int before = std::max(i - 2, 0), after = std::min(i + 2, last);
        const float turn = Angle(Flatten(points[before].forward), Flatten(points[after].forward)) * DEG_TO_RAD;
        // Arc length divided by the angle turned gives the radius. With points 2 m apart and 0.5
        // rad between the outer two of five, that is 8 / 0.5 = 16 m, which allows sqrt(3 * 16),
        // about 6.9 m/s. The lower bound on `turn` keeps a straight from dividing by zero.
        const float radius = spacing * static_cast<float>(after - before) / std::max(turn, 0.0001f);
        points[i].speed = std::min(lane.speedLimit, std::sqrt(LaneNetwork::CORNERING * radius));
        if (i < last)
            points[i].speed =
                std::min(points[i].speed, std::sqrt(Square(points[i + 1].speed) + 2 * LaneNetwork::BRAKING * spacing));
    }
}

/// How far along `a` the last of its points lies that comes close to `b`; none when they keep apart.
std::optional<float> LastCloseOn(const Lane& a, const Lane& b) {
    // A cheap way out for crossings at different junctions, before every pair of points is
    // compared.
    if (Distance(a.points[0].position, b.points[0].position) > a.length + b.length + TURNING_CLEARANCE) return {};
    const float clearance = a.blinker == Blinker::Left && b.blinker == Blinker::Left ? TURNING_CLEARANCE : CLEARANCE;
    // Searched from the far end, so the first hit is the last close point.
    for (size_t i = a.points.size(); i-- > 0;) {
        const bool isClose = std::ranges::any_of(
            b.points, [&](const LanePoint& q) { return Distance(a.points[i].position, q.position) < clearance; });
        if (isClose) return a.length * static_cast<float>(i) / static_cast<float>(a.points.size() - 1);
    }
    return {};
}

}  // namespace

LanePoint Lane::At(float distance) const {
    const float place = Saturate(distance / length) * static_cast<float>(points.size() - 1);
    // The end of the lane falls on the last point, which has no successor, so the index stops one
    // short and `t` becomes 1. With six points over 10 m, 5 m gives index 2 and `t` 0.5, and 10 m
    // gives index 4 and `t` 1.
    const size_t index = std::min(static_cast<size_t>(place), points.size() - 2);
    const LanePoint &a = points[index], &b = points[index + 1];
    const float t = place - static_cast<float>(index);
    return {Mix(a.position, b.position, t), Mix(a.forward, b.forward, t), Mix(a.up, b.up, t), Mix(a.speed, b.speed, t)};
}

int LaneNetwork::AddLane(std::span<const Vec3> line, float speedLimit, Vec2 room, Vec2 ownRoom) {
    Lane& lane = _lanes.emplace_back();
    for (size_t i = 1; i < line.size(); ++i) lane.length += Distance(line[i - 1], line[i]);
    // `At` divides by the length, so a line whose points coincide still gets a small one.
    lane.length = std::max(lane.length, 0.01f);
    lane.points = SpreadEvenly(line, lane.length);
    lane.speedLimit = speedLimit;
    lane.room = room;
    lane.ownRoom = ownRoom;
    return static_cast<int>(_lanes.size()) - 1;
}

int LaneNetwork::AddCrossing(int from, int to, std::span<const Vec3> line, Blinker blinker) {
    // Both lanes must have been added already. Adding may move the whole vector, so work with
    // indices and keep no reference to a lane across this call.
    const int index = AddLane(line, std::min(_lanes[from].speedLimit, _lanes[to].speedLimit));
    _lanes[index].from = from;
    _lanes[index].next = {to};
    _lanes[index].blinker = blinker;
    _lanes[from].next.push_back(index);
    return index;
}

// The order matters: speeds and conflicts are measured on the laid points. Conflicts are appended,
// so a second call would list them again.
void LaneNetwork::Finish(LayerSet ground) {
    for (Lane& lane : _lanes) {
        LayOnGround(lane, ground);
        PlanSpeeds(lane);
    }
    CloseDeadEnds();
    FindConflicts();
}

void LaneNetwork::CloseDeadEnds() {
    // Closing one way can leave the lane before it without any, so passes repeat until one closes
    // nothing. If A leads through crossing X to B, and B leads nowhere, X loses B first and A then
    // loses X. The lanes themselves stay, which keeps the indices valid.
    for (size_t closed = 1; closed > 0;) {
        closed = 0;
        for (Lane& lane : _lanes) {
            // A copy, since `lane.next` shrinks during the loop.
            const std::vector<int> ways = lane.next;
            for (const int way : ways) {
                if (_lanes[way].next.empty()) closed += std::erase(lane.next, way);
            }
        }
    }
}

void LaneNetwork::FindConflicts() {
    for (int a = 0; a < std::ssize(_lanes); ++a) {
        // Each pair is met once, with `b` below `a`, and entered on both sides. `conflicts` and
        // `conflictEnds` must grow together, because they are matched by position.
        for (int b = 0; b < a && _lanes[a].IsCrossing(); ++b) {
            // Those that leave the same lane follow one another instead.
            if (!_lanes[b].IsCrossing() || _lanes[a].from == _lanes[b].from) continue;
            const std::optional<float> endOnA = LastCloseOn(_lanes[a], _lanes[b]);
            if (!endOnA) continue;
            _lanes[a].conflicts.push_back(b);
            _lanes[a].conflictEnds.push_back(*endOnA);
            _lanes[b].conflicts.push_back(a);
            _lanes[b].conflictEnds.push_back(LastCloseOn(_lanes[b], _lanes[a]).value_or(0));
        }
    }
}

}  // namespace vantrel
