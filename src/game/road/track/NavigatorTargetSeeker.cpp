/*
 * Turns an arrow towards the current target of a reach-targets mission. Initialization hangs it on
 * the camera with its visible part hidden, the start of the mission shows that part, and the end
 * hides the whole node. Target events just store the node, and the frame update does the turning.
 */
#include "game/road/track/NavigatorTargetSeeker.h"

#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/data/MissionDataManager.h"
#include "game/missions/kinds/MissionReachTargets.h"
#include "game/road/track/NavigatorTargetEntity.h"
#include "game/world/cameras/GameCamera.h"

namespace vantrel {

REGISTER_TYPE(NavigatorTargetSeeker);

void NavigatorTargetSeeker::Describe(Fields& fields) {
    fields("rotationSpeed", rotationSpeed);
    fields("onlyPlaneXZ", onlyPlaneXZ);
    fields("cameraOffset", cameraOffset);
    fields("root", root, Required);
}

void NavigatorTargetSeeker::OnEnable() {
    Listen(MissionManager::onMissionInitialized, &NavigatorTargetSeeker::OnMissionInitialized);
    Listen(MissionManager::onMissionStarted, [this] { root->SetActive(true); });
    Listen(MissionManager::onMissionAborted, &NavigatorTargetSeeker::Hide);
    Listen(MissionManager::onMissionFailed, &NavigatorTargetSeeker::Hide);
    Listen(MissionManager::onMissionFinished, &NavigatorTargetSeeker::Hide);
    Listen(MissionReachTargets::onNavigatorTargetNext,
           [this](NavigatorTargetEntity& target) { _targetObj = target.GetNode(); });
}

void NavigatorTargetSeeker::OnMissionInitialized() {
    const Ref<MissionDataManager>& holder = MissionDataManager::instance;
    if (!holder || !holder->missionData || holder->missionData->config.missionType != MissionType::ReachTargets)
        return Hide();
    // Stays hidden until `onMissionStarted`, so no arrow shows before the mission runs.
    root->SetActive(false);
    _cameraObj = GameCamera::instance->GetNode();
    GetNode().SetParent(_cameraObj);
}

void NavigatorTargetSeeker::OnFrame() {
    Node& node = GetNode();
    if (_cameraObj && _targetObj) {
        // Measured from the camera, not from the arrow, so the arrow's offset does not skew the
        // direction.
        const Vec3 way = _targetObj->Position() - _cameraObj->Position();
        // The rotation is set in world space each frame, because the arrow would otherwise swing
        // with its parent, the camera. At a speed of 2 and a frame of 0.02 s it makes 4% of the
        // remaining turn.
        node.SetRotation(
            Slerp(node.Rotation(), LookRotation(onlyPlaneXZ ? Flatten(way) : way), Time::Delta() * rotationSpeed));
    }
    node.SetLocalPosition(cameraOffset);
}

}  // namespace vantrel
