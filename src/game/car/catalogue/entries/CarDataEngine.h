#pragma once

#include <string>

#include "engine/content/Content.h"
#include "engine/math/Curve.h"

namespace vantrel {

/// The character of an engine. How strong it is belongs to the tune.
class CarDataEngine : public Asset {
public:
    std::string ident;
    Curve torqueCurveNormalized;  ///< The share of the peak torque over the share of the greatest rpm.
    bool isTurbocharged = true;
    ContentRef engineSoundAsset;
    ContentRef engineSoundAssetLowQuality;  ///< For every car but the player's.
    ContentRef turboSoundAsset;
    ContentRef shiftingSoundAssset;

    /// The same keys, level at a peak and otherwise with the lower of the slopes to their neighbours.
    static Curve CreateCurveWithSmoothTangents(const Curve& curve);

    void Describe(Fields& fields) override;

    /// Newton-metres over rpm.
    Curve CreateTorqueCurve(float maxTorqueNM, float maxRPM) const;
};

}  // namespace vantrel
