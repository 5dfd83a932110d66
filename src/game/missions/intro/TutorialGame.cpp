/*
 * Leads the player to a target mission in free roam, and scales a marker by the distance of the
 * player's car. Once a mission is initialised, the path component checks the target's saved
 * progress, switches on its root and starts a routine. That routine waits for a path from the car
 * to the target and sets up a renderer to draw it. The cylinder works by itself on each frame.
 */
#include "game/missions/intro/TutorialGame.h"

#include "game/ai/CarAIControllerRace.h"
#include "game/ai/CarAIWaypointDrivingLineRenderer.h"
#include "game/ai/CarAIWaypointSystem.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/CurrentMission.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/scenery/MissionMarker.h"
#include "game/road/WaypointSystem.h"
#include "game/road/navigation/WaypointNavigator.h"
#include "game/save/missions/SaveMission.h"

namespace vantrel {

REGISTER_TYPE(TutorialGameFirstMissionMarkerPath);
REGISTER_TYPE(TutorialGameCylinder);

void TutorialGameFirstMissionMarkerPath::Describe(Fields& fields) {
    fields("target", target, Required);
    fields("root", root, Required);
}

bool TutorialGameFirstMissionMarkerPath::IsTutorialAvailable() const {
    const std::shared_ptr<MissionData> loaded = CurrentMission::Data();
    // Two missions are involved: the loaded one must be free roam, while the progress checked
    // below is that of the target. A target without data rules the tutorial out.
    if (!loaded || loaded->config.missionType != MissionType::Sandbox || !target || !target->data) return false;
    return !SaveMission::Load(PrivateCopy)->GetOrCreateMission(target->data->ident)->HasAnyProgress();
}

void TutorialGameFirstMissionMarkerPath::OnEnable() {
    Listen(MissionManager::onMissionInitialized, &TutorialGameFirstMissionMarkerPath::OnMissionInitialized);
}

void TutorialGameFirstMissionMarkerPath::OnMissionInitialized() {
    if (!IsTutorialAvailable()) return;
    // Stays on even if `DrawLine` gives up for want of a car, a waypoint system or a path.
    root->SetActive(true);
    Start(DrawLine());
}

Routine TutorialGameFirstMissionMarkerPath::DrawLine() {
    const Ref<CarPhysics> car = CarPhysics::player;
    if (!car || !WaypointSystem::instance) co_return;
    // Both positions are read once, so the path begins where the car stood at this moment, not
    // where it has driven since.
    const std::array ends{car->GetNode().Position(), target->GetNode().Position()};
    const Ref<WaypointNavigator> navigator = WaypointNavigator::CreatePath(WaypointSystem::instance, ends);
    while (!navigator->IsResolved()) co_await NextFrame();
    // A resolved search may still have found no path.
    if (!navigator->currentPath()) co_return;

    CarAIWaypointSystem& route = CarAIWaypointSystem::CreateSystem(*navigator->currentPath());
    CarAIController& tracker = CarAIController::AddControllerRaceComponent(*car, {.cars = {car}}, route);
    // The controller sits on the car that the player drives, so its car handler is switched off
    // before the renderer gets it.
    tracker.enableCarHandler = false;
    route.GetNode().Add<CarAIWaypointDrivingLineRenderer>().controller = tracker;
}

void TutorialGameCylinder::Describe(Fields& fields) {
    fields("minScaleZ", minScaleZ);
    fields("maxScaleZ", maxScaleZ);
    fields("minDistance", minDistance);
    fields("maxDistance", maxDistance);
}

void TutorialGameCylinder::OnFrame() {
    if (!CarPhysics::player) return;
    // Height is left out, so a marker above or below the car counts as near.
    const float distance = Length(GroundPlane(CarPhysics::player->GetNode().Position() - GetNode().Position()));
    Vec3 scale = GetNode().LocalScale();
    // With the default values a distance of 10.5 lies halfway between 1 and 20, which gives a
    // scale of 0.8, halfway between 0.1 and 1.5.
    scale.z = Lerp(minScaleZ, maxScaleZ, InverseLerp(minDistance, maxDistance, distance));
    GetNode().SetLocalScale(scale);
}

}  // namespace vantrel
