/*
 * Turns a car's road light on and off by following the headlights' lamp events rather than the
 * switch, so with pop-up units it waits for the swing to end. Those events are static and reach
 * the lights of all cars, which is why each handler first checks that the sender is its own.
 */
#include "game/car/model/lights/CarModelLight.h"

#include "game/car/model/CarModel.h"
#include "game/car/model/lights/CarModelHeadlight.h"
#include "game/car/model/parts/CarModelBodywork.h"
#include "game/driving/CarPhysics.h"

namespace vantrel {

REGISTER_TYPE(CarModelLight);

namespace {

/// Metres.
constexpr float HEIGHT = 1;
constexpr float BEHIND_NOSE = 2;

}  // namespace

void CarModelLight::Describe(Fields& fields) {
    fields("root", root, Required);
}

void CarModelLight::OnCreate() {
    _car = GetNode().InParents<CarPhysics>();
    _model = GetNode().InParents<CarModel>();
}

void CarModelLight::OnEnable() {
    Listen(CarPhysics::onInitialized, &CarModelLight::OnCarInitialized);
    Listen(CarModelHeadlight::onBillboardsAndBeamsEnabled, &CarModelLight::OnBeamsEnabled);
    Listen(CarModelHeadlight::onBillboardsAndBeamsDisabled, &CarModelLight::OnBeamsDisabled);
}

void CarModelLight::OnCarInitialized(CarPhysics& car) {
    if (_car != &car) return;
    // A body whose colliders end at z = 2.2 gets its light at z = 0.2.
    GetNode().SetLocalPosition({0, HEIGHT, _model->bodywork->GetCollidersLocalBounds().max.z - BEHIND_NOSE});
    _initialized = true;
}

void CarModelLight::OnBeamsEnabled(CarModelHeadlight& headlight) {
    if (IsOwn(headlight) && _car->IsPlayer()) root->SetActive(true);
}

// Does not ask for the player, so the light also goes out on a car that is no longer the player's.
void CarModelLight::OnBeamsDisabled(CarModelHeadlight& headlight) {
    if (IsOwn(headlight)) root->SetActive(false);
}

bool CarModelLight::IsOwn(const CarModelHeadlight& headlight) const {
    // Until OnCarInitialized has placed the light, events from the car's own headlights are
    // ignored too.
    return _initialized && _model->bodywork && _model->bodywork->headlights == &headlight;
}

}  // namespace vantrel
