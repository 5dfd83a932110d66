/*
 * Blends two camera states and shakes one with smooth noise, read at a phase that each CameraNoise
 * keeps and moves on with every Apply.
 */
#include "kit/camera_rig/CameraState.h"

#include "engine/math/Noise.h"

namespace vantrel {

CameraState CameraState::Between(const CameraState& from, const CameraState& to, float share) {
    return {Lerp(from.position, to.position, share), Slerp(from.rotation, to.rotation, share),
            Lerp(from.fieldOfView, to.fieldOfView, share)};
}

void CameraNoise::Describe(Fields& fields) {
    fields("positionAmplitude", positionAmplitude);
    fields("rotationAmplitude", rotationAmplitude);
    fields("frequency", frequency);
    fields("amplitudeGain", amplitudeGain);
    fields("frequencyGain", frequencyGain);
}

void CameraNoise::Apply(CameraState& state, float delta) {
    // Adding up steps, rather than multiplying a clock by the frequency, keeps the phase
    // continuous: a new frequencyGain changes only the pace from here on.
    _phase += frequency * frequencyGain * delta;
    const auto channels = [this](uint32_t seed) {
        const Vec2 place(_phase, 0.37f);
        return Vec3(Noise::At(place, seed), Noise::At(place, seed + 1), Noise::At(place, seed + 2)) * amplitudeGain;
    };
    // The shift goes along the camera's undisturbed axes, so it comes before the rotation changes.
    state.position += state.rotation * (channels(0) * positionAmplitude);
    state.rotation = state.rotation * FromEuler(channels(3) * rotationAmplitude);
}

}  // namespace vantrel
