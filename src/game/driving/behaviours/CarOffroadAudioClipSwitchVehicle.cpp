/*
 * Picks the sound of a source anew each frame from the number of wheels off the road.
 */
#include "game/driving/behaviours/CarOffroadAudioClipSwitchVehicle.h"

#include "engine/audio/SoundSource.h"
#include "kit/vehicle/effects/VehicleSounds.h"

namespace vantrel {

REGISTER_TYPE(CarOffroadAudioClipSwitchVehicle);

void CarOffroadAudioClipSwitchVehicle::Describe(Fields& fields) {
    fields("source", source, Required);
    fields("clipOffroad", clipOffroad, Required);
    fields("clipNonOffroad", clipNonOffroad, Required);
}

void CarOffroadAudioClipSwitchVehicle::OnStart() {
    // Looks upwards, inactive nodes included, so this belongs below the node with the sounds.
    _audio = GetNode().InParents<VehicleSounds>(Inactive::Include);
}

void CarOffroadAudioClipSwitchVehicle::OnFrame() {
    // One wheel off the road is enough.
    source->sound = _audio->OffRoadWheelCount() > 0 ? clipOffroad : clipNonOffroad;
}

}  // namespace vantrel
