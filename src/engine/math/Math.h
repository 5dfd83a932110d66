#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Left-handed: x right, y up, z forward. Angles are in degrees. A yaw of +90 turns +z to +x and positive pitch looks
/// down. Vectors start as zero, rotations and matrices as identity.
namespace vantrel {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float DEG_TO_RAD = PI / 180.f;
inline constexpr float RAD_TO_DEG = 180.f / PI;

inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};

/// Unlike `std::clamp` it accepts crossed limits: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Saturate(float value) {
    return Clamp(value, 0.f, 1.f);
}
/// Zero counts as positive.
constexpr float Sign(float value) {
    return value >= 0 ? 1.f : -1.f;
}
constexpr float Square(float value) {
    return value * value;
}

/// `t` is not limited.
template <class T>
constexpr T Mix(const T& from, const std::type_identity_t<T>& to, float t) {
    static_assert(!std::is_integral_v<T> && !std::is_same_v<T, Quat>);
    return from + (to - from) * t;
}
/// `t` is limited to 0..1.
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
    return Mix(from, to, Saturate(t));
}
/// Where `value` lies between the two, limited to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.f : Saturate((value - from) / (to - from));
}
/// An S-curve from 0 at `from` to 1 at `to`.
constexpr float SmoothStep(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

/// Halves go to the even neighbour. All three saturate, and give 0 for what is not a number.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// Equal within a relative 0.000001.
bool IsClose(float a, float b);
/// Into 0..length, going round.
float Wrap(float value, float length);
/// Into 0..length, going there and back.
float PingPong(float value, float length);
/// The shortest turn from one angle to the other, in (-180, 180].
float AngleDifference(float from, float to);

/// Lands exactly on the target when it is nearer than the step.
float MoveTowards(float current, float target, float step);
Vec2 MoveTowards(Vec2 current, Vec2 target, float step);
Vec3 MoveTowards(Vec3 current, Vec3 target, float step);

/// The share of the way to a target that a follower covers in `delta` seconds, whatever the frame rate.
inline float FollowShare(float ratePerSecond, float delta) {
    return 1 - std::exp(-ratePerSecond * delta);
}

/// A critically damped spring that reaches the target in about `smoothTime` seconds.
template <class T>
T SpringTowards(const T& current, const T& target, T& velocity, float smoothTime, float delta) {
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-omega * delta);
    const T offset = current - target;
    const T push = (velocity + offset * omega) * delta;
    velocity = (velocity - push * omega) * decay;
    return target + (offset + push) * decay;
}

template <glm::length_t N>
using Vec = glm::vec<N, float>;

template <glm::length_t N>
float Dot(const Vec<N>& a, const Vec<N>& b) {
    return glm::dot(a, b);
}
template <glm::length_t N>
float LengthSquared(const Vec<N>& v) {
    return glm::dot(v, v);
}
template <glm::length_t N>
float Length(const Vec<N>& v) {
    return std::sqrt(glm::dot(v, v));
}
template <glm::length_t N>
float Distance(const Vec<N>& a, const Vec<N>& b) {
    return Length(a - b);
}

/// The zero vector when the length is at most 0.00001.
template <glm::length_t N>
Vec<N> Normalize(const Vec<N>& v) {
    const float length = Length(v);
    return length > 0.00001f ? v / length : Vec<N>(0);
}
template <glm::length_t N>
Vec<N> LimitLength(const Vec<N>& v, float limit) {
    const float length = Length(v);
    return length > limit ? v * (limit / length) : v;
}

inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
/// The same vector at height 0.
inline Vec3 Flatten(Vec3 v) {
    return {v.x, 0, v.z};
}
inline Vec2 GroundPlane(Vec3 v) {
    return {v.x, v.z};
}
inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vec3 Project(Vec3 v, Vec3 direction);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
Vec3 ClosestOnSegment(Vec3 point, Vec3 from, Vec3 to);
/// 0 to 180; 0 when either is the zero vector.
float Angle(Vec3 from, Vec3 to);
/// Positive when the turn is clockwise, looking down on the tip of `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Applied z, x, y.
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float pitch, float yaw, float roll) {
    return FromEuler({pitch, yaw, roll});
}
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AroundAxis(Vec3 axis, float degrees);
/// Turns +z to `forward`. Identity for the zero vector; survives `forward` parallel to `up`.
Quat LookRotation(Vec3 forward, Vec3 up = UP);
/// The shortest turn from one direction to the other.
Quat RotationBetween(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
/// `t` is limited to 0..1.
Quat Slerp(Quat from, Quat to, float t);
float Angle(Quat a, Quat b);
Quat MoveTowards(Quat current, Quat target, float degrees);

/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) {
    return Vec3(matrix * Vec4(vector, 0));
}

}  // namespace vantrel
