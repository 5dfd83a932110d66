#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/Color.h"

namespace vantrel {

/// A value over time, as cubic pieces between keys. Outside the keys it holds the first or the last value.
class Curve {
public:
    struct Key {
        float time = 0, value = 0, inSlope = 0, outSlope = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    /// Straight lines through (time, value) points.
    static Curve Linear(std::vector<Vec2> points);
    /// A smooth curve through the points that never overshoots them. It is level at a peak and follows the line to its
    /// neighbour at either end.
    static Curve Smooth(std::vector<Vec2> points);

    /// 0 without keys.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

/// A colour over time, blended between stops.
struct Gradient {
    struct Stop {
        float time = 0;
        Color color;
    };

    std::vector<Stop> stops;  ///< In order of time.

    /// White without stops.
    Color Evaluate(float time) const;
};

}  // namespace vantrel
