#pragma once

#include "engine/data/Fields.h"

namespace vantrel {

/// What a camera of the rig shows at one moment.
struct CameraState {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60;

    /// `share` is 0 at `from` and 1 at `to`.
    static CameraState Between(const CameraState& from, const CameraState& to, float share);
};

/// The unsteadiness of a camera that is held by hand or rattled by speed.
class CameraNoise {
public:
    Vec3 positionAmplitude;  ///< Metres.
    Vec3 rotationAmplitude;  ///< Degrees of pitch, yaw and roll.
    float frequency = 1;     ///< Swings a second.
    /// Factors for code and clips. They may change at any time without a jump in the picture.
    float amplitudeGain = 1, frequencyGain = 1;

    void Describe(Fields& fields);

    /// Moves on by `delta` seconds and disturbs the state.
    void Apply(CameraState& state, float delta);

private:
    float _phase = 0;
};

}  // namespace vantrel
