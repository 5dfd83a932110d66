/*
 * Builds and measures lines over the ground. Through turns corners into straights and arcs and
 * hands that path to the constructor, which respaces it evenly, so that a point's index and its
 * distance convert by the one factor _step. Direction, grade, curvature and Beside all rest on At,
 * while Nearest goes the other way, from a place to a distance.
 */
#include "tools/bake/stage/authoring/CenterLine.h"

namespace vantrel {
namespace {

/// Metres over which a straight eases into an arc.
constexpr float EASING = 2.5f;
/// Metres to either side over which a bend is measured.
constexpr float BASELINE = 3;

// The spoke points from the arc's centre to `from`, and turning it by equal shares of `turn`
// sweeps out the arc. A step is at most a metre long: 90 degrees at a radius of 10 is 15.7 m,
// hence 16 steps and 17 points.
void AddArc(std::vector<Vec3>& path, Vec3 from, Vec3 heading, float turn, float radius) {
    const Vec3 spoke = Cross(heading, UP) * (radius * Sign(turn));
    const int steps = std::max(CeilToInt(std::abs(turn) * DEG_TO_RAD * radius), 1);
    for (int i = 0; i <= steps; ++i) {
        path.push_back(from - spoke + AroundAxis(UP, turn * static_cast<float>(i) / static_cast<float>(steps)) * spoke);
    }
}

}  // namespace

CenterLine::CenterLine(std::span<const Vec3> path, bool isClosed) : _isClosed(isClosed) {
    if (path.empty()) throw DataError("a line needs points");
    std::vector<Vec3> corners(path.begin(), path.end());
    if (isClosed || corners.size() == 1) corners.push_back(corners.front());
    std::vector<double> reached{0.0};
    for (size_t i = 1; i < corners.size(); ++i) {
        reached.push_back(reached.back() + vantrel::Length(Flatten(corners[i] - corners[i - 1])));
    }

    _length = static_cast<float>(reached.back());
    // A length of 10.4 m gives 10 steps of 1.04 m. The lower bound on _step keeps At from dividing
    // by zero when the line has no length.
    const int steps = std::max(RoundToInt(_length), 1);
    _step = std::max(_length / static_cast<float>(steps), 0.0001f);
    size_t piece = 1;
    for (int i = 0; i <= steps; ++i) {
        const double distance = reached.back() * i / steps;
        while (piece + 1 < corners.size() && reached[piece] < distance) ++piece;
        const double share = (distance - reached[piece - 1]) / std::max(reached[piece] - reached[piece - 1], 1e-9);
        points.push_back(Lerp(corners[piece - 1], corners[piece], static_cast<float>(share)));
    }
}

CenterLine CenterLine::Through(std::span<const Corner> corners, bool isClosed) {
    const size_t count = corners.size();
    const auto pointOf = [&](size_t i) { return AtHeight(corners[i % count].point, 0); };
    std::vector<float> turns(count), reaches(count);
    for (size_t i = 0; i < count; ++i) {
        if (!isClosed && (i == 0 || i + 1 == count)) continue;
        turns[i] = SignedAngle(pointOf(i) - pointOf(i + count - 1), pointOf(i + 1) - pointOf(i), UP);
        // The arc leaves its straights this far from the corner, which is 10 m for a right angle
        // rounded by 10.
        reaches[i] = std::max(corners[i].rounding, 0.f) * std::tan(std::abs(turns[i]) * DEG_TO_RAD / 2);
    }

    std::vector<Vec3> path;
    for (size_t i = 0; i < count; ++i) {
        if (reaches[i] < 0.01f) {
            path.push_back(pointOf(i));
            continue;
        }
        const auto roomTowards = [&](size_t other) {
            return Distance(pointOf(i), pointOf(other)) / (reaches[i] + reaches[other % count]);
        };
        // Neighbouring corners share the straight between them in proportion to their reaches: 15
        // m for reaches of 10 and 20 gives a fit of 0.5, so they take 5 and 10. Radius and reach
        // shrink alike, so the arc still meets both straights.
        const float fit = std::min({1.f, roomTowards(i + 1), roomTowards(i + count - 1)});
        const Vec3 heading = Normalize(pointOf(i) - pointOf(i + count - 1));
        AddArc(path, pointOf(i) - heading * (reaches[i] * fit), heading, turns[i], corners[i].rounding * fit);
    }

    CenterLine line(path, isClosed);
    if (std::ranges::any_of(reaches, [](float reach) { return reach > 0; })) line.Smooth(line.points, EASING);
    return line;
}

float CenterLine::Gap(float from, float to) const {
    const float gap = std::abs(to - from);
    // On a loop of 100 m, 10 and 90 are 80 apart one way, which folds back to 20.
    return _isClosed ? PingPong(gap, _length / 2) : gap;
}

Vec3 CenterLine::At(float distance, float offset) const {
    const float place = (_isClosed ? Wrap(distance, _length) : distance) / _step;
    const int index = Clamp(FloorToInt(place), 0, static_cast<int>(points.size()) - 2);
    const Vec3 point = Lerp(points[index], points[index + 1], place - static_cast<float>(index));
    return offset == 0 ? point : point + RightAt(distance) * offset;
}

Vec3 CenterLine::DirectionAt(float distance) const {
    if (!_isClosed) distance = Clamp(distance, 0, _length);
    return Normalize(Flatten(At(distance + 1) - At(distance - 1)));
}

float CenterLine::GradeAt(float distance) const {
    return (At(distance + 1).y - At(distance - 1).y) / 2;
}

float CenterLine::CurvatureAt(float distance) const {
    const Vec3 before = DirectionAt(distance - BASELINE), after = DirectionAt(distance + BASELINE);
    // The angle between the two directions over the 6 m between them. On a radius of 30 the
    // heading turns by 0.2 radians, which gives 1/30.
    return std::atan2(Cross(before, after).y, Dot(before, after)) / (2 * BASELINE);
}

float CenterLine::Nearest(Vec2 place) const {
    const auto nearest =
        std::ranges::min_element(points, {}, [&](Vec3 point) { return LengthSquared(GroundPlane(point) - place); });
    const float distance = DistanceOf(nearest - points.begin());
    // Adds how far the place lies ahead of the closest point along the line, so the result can
    // fall between points.
    return Clamp(distance + Dot(AtHeight(place, 0) - Flatten(*nearest), DirectionAt(distance)), 0, _length);
}

// When `from` exceeds `to` the part runs backwards, but the offset stays to the right of the
// original direction. The result is open even if this line is closed.
CenterLine CenterLine::Beside(float from, float to, float offset) const {
    std::vector<Vec3> path;
    const int steps = std::max(CeilToInt(std::abs(to - from)), 1);
    for (int i = 0; i <= steps; ++i) {
        path.push_back(At(Mix(from, to, static_cast<float>(i) / static_cast<float>(steps)), offset));
    }
    return {path, false};
}

}  // namespace vantrel
