/*
 * Gives the headlights and rear position lights of the cars in the loaded scenes one common
 * setting when a mission is initialised. It runs once for each such event, so a car created
 * afterwards keeps its own state.
 */
#include "engine/scene/Scenes.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/lights/CarModelHeadlight.h"
#include "game/car/model/lights/CarModelRearLights.h"
#include "game/car/model/parts/CarModelBodywork.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/MissionManager.h"

namespace vantrel {

/// Switches the lights of a mission's cars to suit the stage.
class StageAutoCarLight : public Component {
public:
    // False is passed on as well, so it turns lights off instead of leaving them alone.
    bool enableLights = true;

    void Describe(Fields& fields) override { fields("enableLights", enableLights); }

private:
    void OnEnable() override { Listen(MissionManager::onMissionInitialized, &StageAutoCarLight::OnMissionInitialized); }

    void OnMissionInitialized() {
        for (const Ref<CarPhysics>& car : Scenes::FindAll<CarPhysics>()) {
            const Ref<CarModel> model = car->GetModel();
            // Model, bodywork and each set of lights may be missing; a car is then skipped or only
            // partly set.
            if (!model || !model->bodywork) continue;
            if (model->bodywork->headlights) model->bodywork->headlights->EnableLights(enableLights);
            if (model->bodywork->tailLights) model->bodywork->tailLights->EnablePositionLights(enableLights);
        }
    }
};

REGISTER_TYPE(StageAutoCarLight);

}  // namespace vantrel
