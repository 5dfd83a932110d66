#pragma once

#include "engine/scene/Component.h"
#include "game/common/geometry/BezierCubic.h"

namespace vantrel {

class Waypoint;
class WaypointContainer;

/// The curve between two consecutive waypoints of a stretch.
class WaypointBezier : public Component {
public:
    Ref<Waypoint> waypointStart, waypointEnd;
    Vec3 cpLocalStart, cpLocalEnd;  ///< Offsets from the two waypoints, so that the curve follows them.
    Ref<WaypointContainer> container;

    /// `UpdateAngleAndLength` works these out.
    float angle = 0;  ///< Degrees in all, positive to the left.
    float length = 0, lengthOnFloor = 0;
    float apexTime = 0.5f;
    Vec3 apexPosition;  ///< On the inner edge of the road.
    Vec3 apexTangent{1}, apexNormal{1};

    static WaypointBezier& CreateCurveWithWaypoints(Waypoint& start, Waypoint& end);

    void Describe(Fields& fields) override;

    Vec3 cpWorldStart() const;
    Vec3 cpWorldEnd() const;
    void SetCpWorldStart(Vec3 point);
    void SetCpWorldEnd(Vec3 point);

    Vec3 GetInterpolatedPosition(float t) const { return CreateBezier(false).GetPoint(t); }
    Vec3 GetInterpolatedFirstDerivative(float t) const { return CreateBezier(false).GetFirstDerivative(t); }
    float GetInterpolatedRadiusOfCurvatureXZ(float t) const { return CreateBezier(false).GetRadiusCurvatureXZ(t); }
    float GetInterpolatedWidth(float t) const;
    bool IsStraight(float angleThreshold) const { return std::abs(angle) <= angleThreshold; }
    /// The normal points to the inside of the curve.
    void GetTangentAndNormal(float t, Vec3& tangent, Vec3& normal) const;
    BezierCubic CreateBezier(bool reverse) const;

    void UpdateAngleAndLength(int numIterations);

    /// These move the waypoints too. The fits return how far they miss the worst of the points.
    void BuildCurve(const BezierCubic& curve);
    void BuildStraight(Vec3 p0, Vec3 p3);
    float BuildCurveWithRoughPoints(std::span<const Vec3> points);
    float BuildCurveWithRoughPoints(std::span<const Vec3> points, Vec3 cpStartDirection, Vec3 cpEndDirection);
};

}  // namespace vantrel
