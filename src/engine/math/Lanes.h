#pragma once

#include "engine/math/Math.h"

namespace vantrel {

/// A vector in four lanes of which the last is left at 0, or four numbers side by side, for the inner loops of the
/// physics: each sum takes one instruction. Every lane works out exactly what the `Vec3` arithmetic does for its axis,
/// in the same order, so the answers are the same to the last bit.
using Lanes = float __attribute__((ext_vector_type(4)));

inline Lanes ToLanes(Vec3 v) {
    return Lanes{v.x, v.y, v.z, 0};
}
inline Vec3 FromLanes(Lanes v) {
    return {v.x, v.y, v.z};
}

/// As `Dot`: the lanes' products added from the first.
inline float Dot(Lanes a, Lanes b) {
    const Lanes product = a * b;
    return product.x + product.y + product.z;
}
/// As `Cross`.
inline Lanes Cross(Lanes a, Lanes b) {
    return a.yzxw * b.zxyw - b.yzxw * a.zxyw;
}

/// A 3x3 matrix by its columns, which turns a vector as `Mat3` does.
struct LanesMatrix {
    Lanes columns[3];

    explicit LanesMatrix(const Mat3& matrix) : columns{ToLanes(matrix[0]), ToLanes(matrix[1]), ToLanes(matrix[2])} {}

    Lanes operator*(Lanes v) const { return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z; }
};

/// As `rotation * v`: the same sums as for a quaternion and a `Vec3`.
inline Lanes Rotate(Quat rotation, Lanes v) {
    const Lanes axis{rotation.x, rotation.y, rotation.z, 0};
    const Lanes turned = Cross(axis, v);
    return v + (turned * rotation.w + Cross(axis, turned)) * 2.f;
}

/// `rotation * v` worked out in lanes, to the same bits.
inline Vec3 Turn(Quat rotation, Vec3 v) {
    return FromLanes(Rotate(rotation, ToLanes(v)));
}

/// Whichever of two lanes is the greater, with `best` kept where `candidate` is not greater, or either is not a number:
/// the choice that a loop makes that keeps the first of the greatest.
inline Lanes Greater(Lanes candidate, Lanes best) {
    using Bits = int __attribute__((ext_vector_type(4)));
    const Bits isGreater = candidate > best;
    return __builtin_bit_cast(
        Lanes, (isGreater & __builtin_bit_cast(Bits, candidate)) | (~isGreater & __builtin_bit_cast(Bits, best)));
}

}  // namespace vantrel
