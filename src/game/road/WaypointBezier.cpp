/*
 * Keeps a cubic curve between two waypoints together with its measures: length, total turn and
 * apex. The end points are the waypoints' positions and the inner control points are offsets from
 * them, so `CreateBezier` assembles the curve afresh from both. The `Build` methods all end in
 * `BuildCurve`, which moves the waypoints, sets the offsets and lets `UpdateAngleAndLength`
 * refresh the stored measures. If a waypoint is moved in any other way, the measures stay as they
 * were until that update runs again.
 */
#include "game/road/WaypointBezier.h"

#include "game/road/Waypoint.h"
#include "game/road/WaypointContainer.h"

namespace vantrel {
namespace {

constexpr int ITERATIONS = 20;
/// Degrees. A gentler curve has its apex in the middle.
constexpr float MIN_APEX_ANGLE = 4;

Vec3 OriginOf(const Ref<Waypoint>& waypoint) {
    return waypoint ? waypoint->position() : Vec3();
}

/// `turned` is how far the curve has turned by each of its evenly spaced samples.
float FindHalfwayTime(const std::vector<float>& turned) {
    const float half = turned.back() / 2;
    // The first turn lies between the first two steps, so it is not known before sample 2.
    for (size_t k = 2; k < turned.size(); ++k) {
        if (turned[k] < half) continue;
        // For {0, 0, 10, 20, 30} half is 15, which falls midway between samples 2 and 3, so the
        // time is 2.5 / 4 = 0.625.
        const float sample = static_cast<float>(k - 1) + InverseLerp(turned[k - 1], turned[k], half);
        return sample / static_cast<float>(turned.size() - 1);
    }
    return 0.5f;
}

}  // namespace

REGISTER_TYPE(WaypointBezier);

WaypointBezier& WaypointBezier::CreateCurveWithWaypoints(Waypoint& start, Waypoint& end) {
    auto& curve = Node::Create("Bezier").Add<WaypointBezier>();
    curve.waypointStart = start;
    curve.waypointEnd = end;
    // Reads the positions and widths of both waypoints, so they have to be assigned first.
    curve.UpdateAngleAndLength(ITERATIONS);
    return curve;
}

void WaypointBezier::Describe(Fields& fields) {
    fields("waypointStart", waypointStart);
    fields("waypointEnd", waypointEnd);
    fields("cpLocalStart", cpLocalStart);
    fields("cpLocalEnd", cpLocalEnd);
    fields("container", container);
    fields("angle", angle);
    fields("length", length);
    fields("lengthOnFloor", lengthOnFloor);
    fields("apexTime", apexTime);
    fields("apexPosition", apexPosition);
    fields("apexTangent", apexTangent);
    fields("apexNormal", apexNormal);
}

Vec3 WaypointBezier::cpWorldStart() const {
    return OriginOf(waypointStart) + cpLocalStart;
}
Vec3 WaypointBezier::cpWorldEnd() const {
    return OriginOf(waypointEnd) + cpLocalEnd;
}
void WaypointBezier::SetCpWorldStart(Vec3 point) {
    cpLocalStart = point - OriginOf(waypointStart);
}
void WaypointBezier::SetCpWorldEnd(Vec3 point) {
    cpLocalEnd = point - OriginOf(waypointEnd);
}

float WaypointBezier::GetInterpolatedWidth(float t) const {
    return Lerp(waypointStart->width, waypointEnd->width, t);
}

void WaypointBezier::GetTangentAndNormal(float t, Vec3& tangent, Vec3& normal) const {
    tangent = Normalize(GetInterpolatedFirstDerivative(t));
    // A quarter turn in the ground plane, to the left for a positive `angle` and to the right
    // otherwise. The side therefore depends on the stored angle, not on the bend at `t`.
    normal = angle > 0 ? Vec3(-tangent.z, tangent.y, tangent.x) : Vec3(tangent.z, tangent.y, -tangent.x);
}

BezierCubic WaypointBezier::CreateBezier(bool reverse) const {
    const Vec3 start = waypointStart->position(), end = waypointEnd->position();
    // Swapping both pairs keeps the shape, and time t of the one direction is 1 - t of the other.
    if (reverse) return {end, cpWorldEnd(), cpWorldStart(), start};
    return {start, cpWorldStart(), cpWorldEnd(), end};
}

void WaypointBezier::UpdateAngleAndLength(int numIterations) {
    const BezierCubic curve = CreateBezier(false);
    angle = length = lengthOnFloor = 0;
    std::vector<float> turned{0.f};
    Vec3 previous = curve.p0, previousStep;
    for (int k = 1; k < numIterations; ++k) {
        const Vec3 point = curve.GetPoint(static_cast<float>(k) / static_cast<float>(numIterations - 1));
        const Vec3 step = Flatten(point - previous);
        length += Distance(previous, point);
        lengthOnFloor += Length(step);
        // Subtracting makes left turns positive. Turns are summed with their sign, so the two
        // halves of an S-bend cancel out.
        angle -= SignedAngle(Normalize(previousStep), Normalize(step), UP);
        turned.push_back(std::abs(angle));
        previous = point;
        previousStep = step;
    }

    apexTime = std::abs(angle) > MIN_APEX_ANGLE ? FindHalfwayTime(turned) : 0.5f;
    // Has to follow the loop, because the side of the normal comes from the finished `angle`.
    GetTangentAndNormal(apexTime, apexTangent, apexNormal);
    apexPosition = curve.GetPoint(apexTime) + apexNormal * (GetInterpolatedWidth(apexTime) / 2);
}

void WaypointBezier::BuildCurve(const BezierCubic& curve) {
    // The waypoints move before the control points are set, since these are stored relative to
    // them; the other way round, the move would carry the control points along.
    waypointStart->GetNode().SetPosition(curve.p0);
    waypointEnd->GetNode().SetPosition(curve.p3);
    SetCpWorldStart(curve.p1);
    SetCpWorldEnd(curve.p2);
    UpdateAngleAndLength(ITERATIONS);
}

void WaypointBezier::BuildStraight(Vec3 p0, Vec3 p3) {
    BezierCubic curve;
    curve.BuildStraight(p0, p3);
    BuildCurve(curve);
}

float WaypointBezier::BuildCurveWithRoughPoints(std::span<const Vec3> points) {
    BezierCubic curve;
    const float error = curve.BuildWithRoughPoints(points, ITERATIONS);
    BuildCurve(curve);
    return error;
}

float WaypointBezier::BuildCurveWithRoughPoints(std::span<const Vec3> points, Vec3 cpStartDirection,
                                                Vec3 cpEndDirection) {
    BezierCubic curve;
    const float error = curve.BuildWithRoughPoints(points, cpStartDirection, cpEndDirection, ITERATIONS);
    BuildCurve(curve);
    return error;
}

}  // namespace vantrel
