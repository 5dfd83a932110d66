/*
 * Evaluates curves of numbers and of colors over time. Curves sort their keys when built, as the
 * binary search in Evaluate needs; gradient stops are searched as they stand, so they must already
 * be in order of time. Outside the keys the nearest end value holds.
 */
#include "engine/math/Curve.h"

namespace vantrel {

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    // Stable, so two keys at one time keep their given order and form a step.
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

Curve Curve::Linear(std::vector<Vec2> points) {
    std::vector<Key> keys;
    for (const Vec2 point : points) keys.push_back({point.x, point.y});

    Curve curve(std::move(keys));
    for (size_t i = 1; i < curve._keys.size(); ++i) {
        Key& from = curve._keys[i - 1];
        Key& to = curve._keys[i];
        from.outSlope = to.inSlope = to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
    }
    return curve;
}

Curve Curve::Smooth(std::vector<Vec2> points) {
    Curve curve = Linear(std::move(points));
    for (size_t i = 1; i + 1 < curve._keys.size(); ++i) {
        Key& key = curve._keys[i];
        const float product = key.inSlope * key.outSlope;
        // The harmonic mean: slopes 1 and 3 give 1.5. At a peak, a dip or a flat side the slope is
        // 0, which avoids overshoot.
        key.inSlope = key.outSlope = product > 0 ? 2 * product / (key.inSlope + key.outSlope) : 0;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Finds the first key later than time, so span below is above zero.
    const auto to = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (to == _keys.begin()) return to->value;
    const Key& from = to[-1];
    if (to == _keys.end()) return from.value;

    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    const float rise = to->value - from.value;
    // A straight line plus a cubic correction that vanishes at both ends. With slopes 0 and a rise
    // of 1, t = 0.25 gives 0.15625.
    return from.value + rise * t +
           t * (1 - t) * ((from.outSlope * span - rise) * (1 - t) + (rise - to->inSlope * span) * t);
}

Color Gradient::Evaluate(float time) const {
    if (stops.empty()) return Color::WHITE;
    const auto to = std::ranges::upper_bound(stops, time, {}, &Stop::time);
    if (to == stops.begin()) return to->color;
    const Stop& from = to[-1];
    return to == stops.end() ? from.color : Lerp(from.color, to->color, InverseLerp(from.time, to->time, time));
}

}  // namespace vantrel
