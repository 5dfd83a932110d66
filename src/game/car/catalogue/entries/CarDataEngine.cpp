/*
 * Turns an engine's normalized torque curve into one in real units, with tangents worked out
 * afresh from the keys.
 */
#include "game/car/catalogue/entries/CarDataEngine.h"

namespace vantrel {

REGISTER_TYPE(CarDataEngine);

namespace {

// Two keys at the same time would divide by zero, so they count as level.
float Slope(const Curve::Key& from, const Curve::Key& to) {
    return to.time == from.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

float SmoothSlope(const std::vector<Curve::Key>& keys, size_t index) {
    const Curve::Key& key = keys[index];
    if (index == 0) return Slope(key, keys.size() > 1 ? keys[1] : Curve::Key());

    const Curve::Key& previous = keys[index - 1];
    if (index + 1 == keys.size()) return Slope(previous, key);

    const Curve::Key& next = keys[index + 1];
    // Level at a peak or on a plateau, so that the curve does not rise above the key.
    if (key.value >= previous.value && key.value >= next.value) return 0;
    // The lower one by sign: 2 and 0.5 give 0.5, while -1 and -3 give -3.
    return std::min(Slope(previous, key), Slope(key, next));
}

}  // namespace

Curve CarDataEngine::CreateCurveWithSmoothTangents(const Curve& curve) {
    // A copy, so the given curve stays as it is. Slopes depend on times and values alone, so
    // setting them in place does not disturb later keys.
    std::vector<Curve::Key> keys = curve.Keys();
    for (size_t i = 0; i < keys.size(); ++i) keys[i].inSlope = keys[i].outSlope = SmoothSlope(keys, i);
    return Curve(std::move(keys));
}

void CarDataEngine::Describe(Fields& fields) {
    fields("ident", ident, Required);
    fields("torqueCurveNormalized", torqueCurveNormalized);
    fields("isTurbocharged", isTurbocharged);
    fields("engineSoundAsset", engineSoundAsset);
    fields("engineSoundAssetLowQuality", engineSoundAssetLowQuality);
    fields("turboSoundAsset", turboSoundAsset);
    fields("shiftingSoundAssset", shiftingSoundAssset);
}

// Scales first, since slopes change with both axes. For 400 Nm and 8000 rpm, the key (0.5, 1)
// becomes (4000, 400).
Curve CarDataEngine::CreateTorqueCurve(float maxTorqueNM, float maxRPM) const {
    std::vector<Curve::Key> keys;
    for (const Curve::Key& key : torqueCurveNormalized.Keys())
        keys.push_back({key.time * maxRPM, key.value * maxTorqueNM});
    return CreateCurveWithSmoothTangents(Curve(std::move(keys)));
}

}  // namespace vantrel
