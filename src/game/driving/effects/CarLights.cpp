#include "game/driving/effects/CarLights.h"

#include "game/car/model/CarModel.h"
#include "game/car/model/lights/CarModelRearLights.h"
#include "game/car/model/parts/CarModelBodywork.h"
#include "game/driving/CarPhysics.h"

namespace vantrel {

REGISTER_TYPE(CarLights);

void CarLights::OnStart() {
    _physics = GetNode().InParents<CarPhysics>();
}

void CarLights::OnFrame() {
    if (!_physics->IsInitialized()) return;
    // The garage takes the body off for some frames while it changes cars.
    const Ref<CarModelBodywork> bodywork = _physics->GetModel()->bodywork;
    if (!bodywork) return;
    bodywork->tailLights->EnableBrakeLights(_physics->GetBrakeInput() > 0.1f);
    bodywork->reverseLights->EnableLights(_physics->GetStats().gear == -1);
}

}  // namespace vantrel
