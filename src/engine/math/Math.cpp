/*
 * Works on numbers, vectors and rotations in free functions that keep no state. Conversions to
 * whole numbers share one saturating cast, and the vector forms of `MoveTowards` share one step.
 * `AroundAxis` and `LookRotation` test for the zero vector that `Normalize` gives for a negligible
 * length, and answer it with the identity. The stepped turn measures the way left with `Angle` and
 * hands `Slerp` the share to cover.
 */
#include "engine/math/Math.h"

#include <limits>

namespace vantrel {
namespace {

// The limits are compared as doubles because the greatest int has no exact float: it would round
// up to 2^31, and casting that is undefined. NaN passes through `Clamp`, so it is caught first.
int SaturateToInt(float whole) {
    if (std::isnan(whole)) return 0;
    return static_cast<int>(Clamp<double>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

template <class Vector>
Vector StepTowards(Vector current, Vector target, float step) {
    const float distance = Distance(current, target);
    // With a negative step the first test fails even at distance 0, so the second one keeps the
    // division from meeting zero.
    return distance <= step || distance == 0 ? target : current + (target - current) * (step / distance);
}

// Expects a unit vector. Close to the vertical, `UP` would leave hardly any cross product, so
// forward or back stands in. Straight up and straight down both give +x, as does looking along +z.
Vec3 AnyPerpendicular(Vec3 direction) {
    return Normalize(Cross(std::abs(direction.y) > 0.9f ? -FORWARD * Sign(direction.y) : UP, direction));
}

float ToPositiveDegrees(double radians) {
    // Rounding noise just below zero must not read as a whole turn.
    const double degrees = radians * 180 / std::numbers::pi;
    return std::abs(degrees) < 0.0001 ? 0 : Wrap(static_cast<float>(degrees), 360);
}

}  // namespace

int RoundToInt(float value) {
    return SaturateToInt(std::nearbyint(value));
}

int FloorToInt(float value) {
    return SaturateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return SaturateToInt(std::ceil(value));
}

bool IsClose(float a, float b) {
    // The tiny absolute floor lets two zeros count as equal, since 0 < 0 would fail. It is no
    // wider tolerance near zero: 0 and 0.0000001 still differ.
    return std::abs(a - b) <
           std::max(0.000001f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

float Wrap(float value, float length) {
    // `floor` rounds downwards, so -90 in 360 gives -90 + 360 = 270. A tiny negative value can
    // round up to `length` itself, and a zero length gives NaN; both end as 0.
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // With length 3, the value 4 stays 4 in the doubled range, lies 1 past the turning point and
    // comes back as 2.
    return length - std::abs(Wrap(value, 2 * length) - length);
}

float AngleDifference(float from, float to) {
    // From 350 to 10 the remainder of -340 is 20. A half turn may come out with either sign, as
    // 540 does with -180, so the negative one is folded over.
    const float turn = std::remainder(to - from, 360.f);
    return turn == -180 ? 180 : turn;
}

float MoveTowards(float current, float target, float step) {
    return std::abs(target - current) <= step ? target : current + Sign(target - current) * step;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float step) {
    return StepTowards(current, target, step);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float step) {
    return StepTowards(current, target, step);
}

Vec3 Project(Vec3 v, Vec3 direction) {
    const Vec3 unit = Normalize(direction);
    return unit * Dot(v, unit);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}

Vec3 ClosestOnSegment(Vec3 point, Vec3 from, Vec3 to) {
    const float lengthSquared = LengthSquared(to - from);
    return lengthSquared > 0 ? Lerp(from, to, Dot(point - from, to - from) / lengthSquared) : from;
}

float Angle(Vec3 from, Vec3 to) {
    const float sine = Length(Cross(from, to));
    const float cosine = Dot(from, to);
    // Both terms carry the same product of lengths, which cancels, so the inputs need not be unit
    // vectors. A zero vector can give a cosine of -0, for which `atan2` would answer a half turn.
    return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * RAD_TO_DEG;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Quat FromEuler(Vec3 degrees) {
    return AroundAxis(UP, degrees.y) * AroundAxis(RIGHT, degrees.x) * AroundAxis(FORWARD, degrees.z);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = ToPositiveDegrees(std::atan2(-axes[2].y, level));

    // Looking straight up or down, yaw and roll are the same turn.
    if (level < 0.00001) return {pitch, ToPositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    // The heights of the turned x and y axes both hold the cosine of the pitch as a factor. It
    // cancels here, but vanishes in the vertical case above.
    return {pitch, ToPositiveDegrees(std::atan2(axes[2].x, axes[2].z)),
            ToPositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AroundAxis(Vec3 axis, float degrees) {
    const Vec3 unit = Normalize(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(degrees * DEG_TO_RAD, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalize(forward);
    if (z == Vec3()) return {};
    Vec3 x = Normalize(Cross(Normalize(up), z));
    // Reached when `up` is parallel to `forward` or is itself zero.
    if (x == Vec3()) x = AnyPerpendicular(z);
    return glm::normalize(glm::quat_cast(Mat3(x, Cross(z, x), z)));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    const Vec3 a = Normalize(from);
    const Vec3 b = Normalize(to);
    // Opposite directions would leave a quaternion close to zero below, with no axis to normalise,
    // so any perpendicular one serves.
    if (Dot(a, b) < -0.999999f) return AroundAxis(AnyPerpendicular(a), 180);
    // One plus the cosine, beside the cross product, is the half-angle quaternion before scaling:
    // for a right angle, 1 and a unit axis normalise to 0.707 each.
    return glm::normalize(Quat(1 + Dot(a, b), Cross(a, b)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Saturate(t)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same turn; the absolute `w` picks the shorter reading,
    // so the result stays within 0 to 180.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RAD_TO_DEG;
}

Quat MoveTowards(Quat current, Quat target, float degrees) {
    const float angle = Angle(current, target);
    return angle <= degrees || angle == 0 ? target : Slerp(current, target, degrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace vantrel
