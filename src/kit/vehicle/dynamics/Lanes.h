#pragma once

#include "engine/math/Math.h"

namespace vantrel {

/// A vector in four lanes of which the last is left at 0, for the solvers' inner loops: each sum over a vector takes
/// one instruction. Every lane works out exactly what the `Vec3` arithmetic does for its axis, in the same order, so
/// the answers are the same to the last bit.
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

/// A chassis's velocity and spin, and how an impulse changes them, while a solver pushes it many times over.
struct LanesBody {
    Lanes velocity, spin, inverseMass;
    LanesMatrix inverseInertia;

    /// As `Chassis::VelocityAt`.
    Lanes VelocityAt(Lanes arm) const { return velocity + Cross(spin, arm); }
    /// As `Chassis::Push`.
    void Push(Lanes arm, Lanes impulse) {
        velocity += impulse * inverseMass;
        spin += inverseInertia * Cross(arm, impulse);
    }
};

}  // namespace vantrel
