/*
 * Swings a computer car's throttle between full and nothing, from shortly after the mission's
 * intro until the mission starts.
 */
#include "game/driving/behaviours/CarRevving.h"

#include "engine/math/Random.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/MissionManager.h"

namespace vantrel {

REGISTER_TYPE(CarRevving);

void CarRevving::OnCreate() {
    _car = Get<CarPhysics>();
}

void CarRevving::OnEnable() {
    Listen(MissionManager::onMissionIntroFinished, &CarRevving::OnMissionIntroFinished);
    Listen(MissionManager::onMissionStarted, [this] { SetEnabled(false); });
}

void CarRevving::OnMissionIntroFinished() {
    if (_car->IsPlayer()) return SetEnabled(false);
    Start(BeginAfterAMoment());
}

Routine CarRevving::BeginAfterAMoment() {
    // A random delay of up to half a second keeps the cars from revving in step.
    co_await Seconds(Random::Shared().Between(0, 0.5f));
    _isRevving = true;
}

void CarRevving::OnFrame() {
    if (!_isRevving) return;
    const CarStats& stats = _car->GetStats();
    _car->SetGasInput(_isUpRev ? 1 : 0);
    // Two thresholds keep the throttle from flickering: with a maximum of 8000, gas stays on until
    // above 6400 rpm, then off until below 2000.
    _isUpRev = _isUpRev ? stats.rpm <= 0.8f * stats.maxRPM : stats.rpm < 0.25f * stats.maxRPM;
}

}  // namespace vantrel
