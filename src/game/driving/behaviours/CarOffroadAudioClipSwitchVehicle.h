#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Sound;
class SoundSource;
class VehicleSounds;

/// Gives a sound source another sound while a wheel of the car is off the road.
class CarOffroadAudioClipSwitchVehicle : public Component {
public:
    Ref<SoundSource> source;
    std::shared_ptr<Sound> clipOffroad, clipNonOffroad;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<VehicleSounds> _audio;
};

}  // namespace vantrel
