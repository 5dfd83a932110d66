#pragma once

#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace vantrel {

class Fields;

/// A cubic curve. `t` runs from 0 to 1 and is limited to that.
struct BezierCubic {
    Vec3 p0, p1, p2, p3;

    void Describe(Fields& fields);

    Vec3 GetPoint(float t) const;
    Vec3 GetFirstDerivative(float t) const;
    Vec3 GetSecondDerivative(float t) const;
    /// In the ground plane; infinite where the curve has no direction there.
    float GetCurvatureXZ(float t) const;
    /// At most 1000.
    float GetRadiusCurvatureXZ(float t) const;

    /// Of the line through that many points.
    float GetLength(int numIterations) const;
    /// None for fewer than two.
    std::vector<Vec3> GetPointsEvenlySpaced(int numPoints) const;
    /// How many points each curve of a chain gets, counting both of its ends. Zeros, and a logged error, when there are
    /// no more points than curves.
    static std::vector<int> GetNumPointsEvenlySpaced(std::span<const BezierCubic> beziers, int totalPoints);
    /// Exactly `numPoints`, with each joint once; none when they are too few.
    static std::vector<Vec3> GetPointsEvenlySpaced(std::span<const BezierCubic> beziers, int numPoints);

    void BuildStraight(Vec3 start, Vec3 end);
    /// Fits the curve through the points and returns how far it misses the worst of them.
    float BuildWithRoughPoints(std::span<const Vec3> points, int iterations);
    /// The end's direction points back along the curve.
    float BuildWithRoughPoints(std::span<const Vec3> points, Vec3 cpStartDirection, Vec3 cpEndDirection,
                               int iterations);

    /// Whether the control points go on without folding back.
    bool IsWellFormed() const;
    /// The sum of the distances from points that are taken to be evenly spaced in `t`.
    float GetDistanceFromPoints(std::span<const Vec3> points) const;

private:
    void SetHandles(Vec2 lengths, Vec3 startDirection, Vec3 endDirection);
    Vec2 SearchHandles(std::span<const Vec3> points, Vec3 startDirection, Vec3 endDirection, int iterations);
    float DistanceFromPoint(std::span<const Vec3> points, size_t index) const;
};

}  // namespace vantrel
