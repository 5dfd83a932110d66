/*
 * Remembers the spoiler of the model that last finished loading, and opens it when the mission's
 * intro ends.
 */
#include "game/driving/behaviours/CarRetractileSpoilerHandler.h"

#include "game/car/model/CarModel.h"
#include "game/car/model/CarModelLoader.h"
#include "game/car/model/parts/CarModelSpoiler.h"
#include "game/missions/MissionManager.h"

namespace vantrel {

REGISTER_TYPE(CarRetractileSpoilerHandler);

void CarRetractileSpoilerHandler::OnEnable() {
    Listen(Get<CarModelLoader>()->onCarModelLoadFinished, [this](CarModel& model) { _carSpoiler = model.spoiler; });
    Listen(MissionManager::onMissionIntroFinished, &CarRetractileSpoilerHandler::OnMissionIntroFinished);
}

void CarRetractileSpoilerHandler::OnMissionIntroFinished() {
    // A model may have no spoiler, or a fixed one; both are left alone.
    if (_carSpoiler && _carSpoiler->isRetractile) _carSpoiler->OpenRetractile();
}

}  // namespace vantrel
