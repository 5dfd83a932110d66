/*
 * Keeps the figure hidden from creation until the mission has been initialized, and hides it again
 * when the finish camera starts its last animation.
 */
#include "game/car/model/parts/CarDriver.h"

#include "game/missions/MissionManager.h"
#include "game/missions/finish/FinishRaceCamera.h"

namespace vantrel {

REGISTER_TYPE(CarDriver);

void CarDriver::Describe(Fields& fields) {
    fields("root", root, Required);
}

void CarDriver::OnCreate() {
    root->SetActive(false);
}

void CarDriver::OnEnable() {
    Listen(MissionManager::onMissionInitialized, [this] { root->SetActive(true); });
    Listen(FinishRaceCamera::onLastAnimationStarted, [this] { root->SetActive(false); });
}

}  // namespace vantrel
