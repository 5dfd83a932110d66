/*
 * Evaluates cubic curves, spaces points evenly along one curve or a chain of them, and fits a
 * curve to rough points. Lengths are measured on a polyline of samples taken at even steps of `t`,
 * and the even spacing walks that same polyline. For a chain, the points are first divided among
 * the curves by length, then each curve is sampled and the shared joints are dropped. Fitting
 * fixes the two ends and searches for the lengths of the handles along given directions.
 */
#include "game/common/geometry/BezierCubic.h"

#include <numeric>

#include "engine/core/Log.h"
#include "engine/data/Fields.h"

namespace vantrel {

namespace {

// Nine chords for each curve; the lengths serve only to divide the points in proportion.
constexpr int CHAIN_LENGTH_SAMPLES = 10;

// Maps the first index to 0 and the last to 1: index 2 of 5 gives 0.5. A single item gives 0
// instead of dividing by zero.
float Share(size_t index, size_t count) {
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0;
}

float PolylineLength(std::span<const Vec3> points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    return length;
}

std::vector<Vec3> Sample(const BezierCubic& curve, int count) {
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) points.push_back(curve.GetPoint(Share(i, count)));
    return points;
}

}  // namespace

void BezierCubic::Describe(Fields& fields) {
    fields("p0", p0);
    fields("p1", p1);
    fields("p2", p2);
    fields("p3", p3);
}

Vec3 BezierCubic::GetPoint(float t) const {
    t = Saturate(t);
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec3 BezierCubic::GetFirstDerivative(float t) const {
    t = Saturate(t);
    const float u = 1 - t;
    return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

Vec3 BezierCubic::GetSecondDerivative(float t) const {
    t = Saturate(t);
    return 6 * (1 - t) * (p2 - 2.f * p1 + p0) + 6 * t * (p3 - 2.f * p2 + p1);
}

float BezierCubic::GetCurvatureXZ(float t) const {
    const Vec3 d = GetFirstDerivative(t);
    const Vec3 e = GetSecondDerivative(t);
    const float divisor = std::pow(d.x * d.x + d.z * d.z, 1.5f);
    // The sign tells which way the curve turns. Height plays no part.
    return IsClose(divisor, 0) ? std::numeric_limits<float>::infinity() : (d.x * e.z - d.z * e.x) / divisor;
}

float BezierCubic::GetRadiusCurvatureXZ(float t) const {
    // The floor of 0.001 caps the radius on straight stretches; an infinite curvature gives a
    // radius of 0.
    return 1 / std::max(std::abs(GetCurvatureXZ(t)), 0.001f);
}

float BezierCubic::GetLength(int numIterations) const {
    return PolylineLength(Sample(*this, numIterations));
}

std::vector<Vec3> BezierCubic::GetPointsEvenlySpaced(int numPoints) const {
    if (numPoints < 2) return {};
    const std::vector<Vec3> samples = Sample(*this, numPoints);
    std::vector<float> lengths{0.f};
    for (int i = 1; i < numPoints; ++i) lengths.push_back(lengths.back() + Distance(samples[i - 1], samples[i]));

    std::vector<Vec3> points = samples;
    // The two ends keep their exact samples. `to` never goes back, because the wanted length only
    // grows. With lengths 0, 2 and 10 the middle point wants 5, which lies 0.375 of the way from
    // the second sample to the third.
    for (int i = 1, to = 1; i < numPoints - 1; ++i) {
        const float wanted = lengths.back() * Share(i, numPoints);
        while (to < numPoints - 1 && wanted > lengths[to]) ++to;
        points[i] = Lerp(samples[to - 1], samples[to], InverseLerp(lengths[to - 1], lengths[to], wanted));
    }
    return points;
}

std::vector<int> BezierCubic::GetNumPointsEvenlySpaced(std::span<const BezierCubic> beziers, int totalPoints) {
    std::vector<int> counts(beziers.size());
    if (std::ssize(beziers) >= totalPoints) Log::Error("Not enough total points");
    if (std::ssize(beziers) >= totalPoints || beziers.empty()) return counts;

    std::vector<float> lengths;
    for (const BezierCubic& curve : beziers) lengths.push_back(curve.GetLength(CHAIN_LENGTH_SAMPLES));
    const float total = std::accumulate(lengths.begin(), lengths.end(), 0.f);
    // Counts segments until the end, since neighbouring curves share a point but no segment.
    // Lengths of 30 and 10 with 9 points give 8 segments, split 6 and 2, and so 7 and 3 points.
    const int segments = totalPoints - 1;
    for (size_t i = 0; i < counts.size(); ++i) {
        counts[i] = std::max(FloorToInt(lengths[i] * static_cast<float>(segments) / total), 1);
    }

    // Rounding down leaves segments over; very short curves, which get one each all the same, may take too many.
    for (int given = std::reduce(counts.begin(), counts.end()); given != segments;) {
        const int change = given < segments ? 1 : -1;
        size_t best = counts.size();
        const auto merit = [&](size_t i) {
            // The length of a segment after the change, negated when taking away. Adding thus goes
            // to the curve whose segments stay longest, and taking away to the one whose segments
            // stay shortest: 10 with 1 segment beats 12 with 2, as 5 is more than 4.
            return static_cast<float>(change) * lengths[i] / static_cast<float>(counts[i] + change);
        };
        for (size_t i = 0; i < counts.size(); ++i) {
            // No curve drops below one segment. There are at least as many segments as curves by
            // now, so a curve that can give one up is found.
            if (counts[i] + change > 0 && (best == counts.size() || merit(i) > merit(best))) best = i;
        }
        counts[best] += change;
        given += change;
    }
    // From segments to points, both ends included.
    for (int& count : counts) ++count;
    return counts;
}

std::vector<Vec3> BezierCubic::GetPointsEvenlySpaced(std::span<const BezierCubic> beziers, int numPoints) {
    const std::vector<int> counts = GetNumPointsEvenlySpaced(beziers, numPoints);
    std::vector<Vec3> points;
    for (size_t i = 0; i < beziers.size() && counts[i] > 0; ++i) {
        const std::vector<Vec3> piece = beziers[i].GetPointsEvenlySpaced(counts[i]);
        // A later curve leaves out its first point, which the curve before it has already added.
        points.insert(points.end(), piece.begin() + (i > 0 ? 1 : 0), piece.end());
    }
    return points;
}

void BezierCubic::BuildStraight(Vec3 start, Vec3 end) {
    const Vec3 handle = Normalize(end - start) * (0.33f * Distance(start, end));
    *this = {start, start + handle, end - handle, end};
}

float BezierCubic::BuildWithRoughPoints(std::span<const Vec3> points, int iterations) {
    if (points.size() < 2) return 0;
    // The second direction runs from the last point to the one before it, backwards as SetHandles
    // expects.
    return BuildWithRoughPoints(points, Normalize(points[1] - points[0]), Normalize(points.rbegin()[1] - points.back()),
                                iterations);
}

float BezierCubic::BuildWithRoughPoints(std::span<const Vec3> points, Vec3 cpStartDirection, Vec3 cpEndDirection,
                                        int iterations) {
    if (points.size() < 2) return 0;
    p0 = points.front();
    p3 = points.back();
    const float chord = Distance(p0, p3);
    const Vec3 along = chord > 0.0001f ? (p3 - p0) / chord : cpStartDirection;

    float bulge = 0;
    for (const Vec3 point : points) bulge = std::max(bulge, Length(ProjectOnPlane(point - p0, along)));
    // Nearly straight input needs no search. A chord of 20 allows a bulge of 0.2, and a chord of 2
    // the minimum of 0.05.
    if (bulge <= std::max(0.01f * chord, 0.05f)) {
        p1 = p0 + 0.33f * chord * along;
        p2 = p0 + 0.66f * chord * along;
        return 0;
    }

    // At least 2, because the step of the grid divides by `iterations - 1`.
    const Vec2 lengths = SearchHandles(points, cpStartDirection, cpEndDirection, std::max(iterations, 2));
    float error = 0;
    for (size_t i = 0; i < points.size(); ++i) error = std::max(error, DistanceFromPoint(points, i));
    // Two negative lengths would turn both handles against their directions, so 0.3 of the chord
    // replaces them.
    SetHandles(lengths.x < 0 && lengths.y < 0 ? Vec2(0.3f * chord) : lengths, cpStartDirection, cpEndDirection);
    return error;
}

void BezierCubic::SetHandles(Vec2 lengths, Vec3 startDirection, Vec3 endDirection) {
    p1 = p0 + lengths.x * startDirection;
    p2 = p3 + lengths.y * endDirection;
}

/// Tries a grid of handle lengths around the best so far, in a window that halves with each pass.
Vec2 BezierCubic::SearchHandles(std::span<const Vec3> points, Vec3 startDirection, Vec3 endDirection, int iterations) {
    Vec2 best;
    float range = 4 * PolylineLength(points);
    // `iterations` sets both the passes and the grid's width, so the cost grows with its cube: 5
    // means 125 candidates, each measured against all the points.
    for (int pass = 0; pass < iterations; ++pass, range /= 2) {
        const Vec2 lowest = best - range / 2;
        const float step = range / static_cast<float>(iterations - 1);
        float leastDistance = std::numeric_limits<float>::max();
        best = lowest;
        for (int k = 0; k < iterations; ++k) {
            for (int l = 0; l < iterations; ++l) {
                const Vec2 candidate = lowest + step * Vec2(k, l);
                SetHandles(candidate, startDirection, endDirection);
                // A curve that folds back gets the least distance itself and so fails the next
                // test.
                const float distance = IsWellFormed() ? GetDistanceFromPoints(points) : leastDistance;
                if (distance >= leastDistance) continue;
                leastDistance = distance;
                best = candidate;
            }
        }
    }
    return best;
}

bool BezierCubic::IsWellFormed() const {
    const Vec3 middle = Normalize(p2 - p1);
    // A cosine of -0.25 allows each turn between the control lines up to about 104 degrees.
    return Dot(Normalize(p1 - p0), middle) > -0.25f && Dot(middle, Normalize(p3 - p2)) > -0.25f;
}

float BezierCubic::GetDistanceFromPoints(std::span<const Vec3> points) const {
    float sum = 0;
    for (size_t i = 0; i < points.size(); ++i) sum += DistanceFromPoint(points, i);
    return sum;
}

float BezierCubic::DistanceFromPoint(std::span<const Vec3> points, size_t index) const {
    // Pairs points with the curve by index, not by nearness: point 2 of 5 is measured against `t`
    // 0.5.
    return Distance(points[index], GetPoint(Share(index, points.size())));
}

}  // namespace vantrel
