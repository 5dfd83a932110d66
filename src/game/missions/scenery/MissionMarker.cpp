/*
 * Shows a mission's title, type and saved stars at its place in the world and announces when the
 * player's car enters or leaves. The trigger starts disabled; the initialized mission then decides
 * whether the marker, its trigger and its minimap icon come into use. The visible root is separate
 * from the marker's node, so it can turn and hide without affecting the trigger or the stored
 * return direction.
 */
#include "game/missions/scenery/MissionMarker.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/data/MissionInventory.h"
#include "game/save/missions/SaveMission.h"
#include "game/world/cameras/GameCamera.h"

namespace vantrel {
namespace {

// The collider may sit on a part of the car, so the car is looked up through the parents. Traffic,
// opponents and loose props fail one of the two tests.
bool IsOfPlayer(const Collider& collider) {
    const Ref<CarPhysics> car = collider.GetNode().InParents<CarPhysics>();
    return car && car->IsPlayer();
}

}  // namespace

REGISTER_TYPE(MissionMarker);
REGISTER_TYPE(MissionMarkersActivator);

void MissionMarker::Describe(Fields& fields) {
    fields("data", data);
    fields("root", root, Required);
    fields("trigger", trigger, Required);
    fields("itemRaceStars", itemRaceStars);
    fields("itemDragStars", itemDragStars);
    fields("itemTimeAttackStars", itemTimeAttackStars);
    fields("itemReachScoreStars", itemReachScoreStars);
    fields("itemReachTargetsStars", itemReachTargetsStars);
    fields("star1", star1, Required);
    fields("star2", star2, Required);
    fields("star3", star3, Required);
    fields("starOnMaterial", starOnMaterial, Required);
    fields("starOffMaterial", starOffMaterial, Required);
    fields("rendererIcon", rendererIcon, Required);
    fields("textType", textType, Required);
    fields("textTitle", textTitle, Required);
}

void MissionMarker::OnCreate() {
    // Stays off until `OnMissionInitialized`, so a car already standing here cannot set off an
    // offer that the running mission may not allow.
    trigger->SetEnabled(false);
}

void MissionMarker::OnEnable() {
    Listen(MissionManager::onMissionInitialized, &MissionMarker::OnMissionInitialized);
}

void MissionMarker::OnStart() {
    if (!data) {
        Log::Error("Data is null in MissionMark {}", GetNode().Name());
        return GetNode().Destroy();
    }
    textTitle->SetKey(data->localization);
    if (const MissionDataMeta* meta = data->config.GetMeta()) {
        textType->SetKey(meta->localizedName);
        rendererIcon->OwnMaterial().Set(Material::MAIN_TEXTURE, meta->texture);
    }
    const int stars = SavedStars();
    // The stars light up from the first: with 2 saved, `star1` and `star2` get the lit material
    // and `star3` the dark one.
    star1->SetMaterial(stars >= 1 ? starOnMaterial : starOffMaterial);
    star2->SetMaterial(stars >= 2 ? starOnMaterial : starOffMaterial);
    star3->SetMaterial(stars >= 3 ? starOnMaterial : starOffMaterial);
}

void MissionMarker::OnMissionInitialized(Mission& mission) {
    // `data` is tested here too, as this event does not depend on `OnStart` having removed a
    // marker without a mission.
    const bool isShown = mission.IsOtherMissionMarkersAllowed() && data && data->IsUnlocked();
    root->SetActive(isShown);
    trigger->SetEnabled(isShown);
    if (isShown) RefreshMiniMap();
}

// Leaves at most one icon active: the one in the list of the mission's type at the index of its
// stars. A race with 2 stars shows `itemRaceStars[2]` and turns off the others in all five lists.
// Needs `data`.
void MissionMarker::RefreshMiniMap() {
    const int stars = SavedStars();
    for (const MapItems* items :
         {&itemRaceStars, &itemDragStars, &itemTimeAttackStars, &itemReachScoreStars, &itemReachTargetsStars}) {
        for (int count = 0; const Ref<Node>& item : *items) {
            if (item) item->SetActive(items == OwnMapItems() && count == stars);
            // Empty places are counted as well, so that an icon's index keeps matching its number
            // of stars.
            ++count;
        }
    }
}

void MissionMarker::OnFrame() {
    const Ref<Camera> camera = GameCamera::instance ? GameCamera::instance->camera : nullptr;
    // Only the root turns. The marker's own node must keep its heading, which `OnTriggerEnter`
    // records.
    if (camera && root->IsActiveSelf())
        root->SetRotation(LookRotation(Flatten(root->Position() - camera->GetNode().Position())));
}

void MissionMarker::OnTriggerEnter(Collider& other) {
    if (!IsOfPlayer(other)) return;
    // Kept in statics, so the place and heading outlast this marker when another scene replaces
    // its own. They are written before the event, whose listeners can already read them.
    lastTriggeredMarkerPosition = GetNode().Position();
    lastTriggeredMarkerForward = GetNode().Forward();
    MissionManager::onMissionTriggerEntered(data);
    root->SetActive(false);
}

void MissionMarker::OnTriggerExit(Collider& other) {
    if (!IsOfPlayer(other)) return;
    MissionManager::onMissionTriggerExited(data);
    root->SetActive(true);
}

int MissionMarker::SavedStars() const {
    // A mission never played gets its record created in this copy, which is not saved here, so
    // looking up the stars leaves the save as it was.
    return SaveMission::Load(PrivateCopy)->GetOrCreateMission(data->ident)->stars;
}

// The result points at one of this marker's own lists, and `RefreshMiniMap` compares it by
// address. Null matches none of them, so free roam has no icon lit.
const MissionMarker::MapItems* MissionMarker::OwnMapItems() const {
    switch (data->config.missionType) {
        case MissionType::Race: return &itemRaceStars;
        case MissionType::Drag: return &itemDragStars;
        case MissionType::TimeAttack:
        case MissionType::TimeAttackWithCheckpoints: return &itemTimeAttackStars;
        case MissionType::ReachScore: return &itemReachScoreStars;
        case MissionType::ReachTargets: return &itemReachTargetsStars;
        case MissionType::Sandbox: break;
    }
    return nullptr;
}

}  // namespace vantrel
