/*
 * Plays the shots that lead into a mission and announces when they are over. When a mission is
 * initialised, each intro asks its subclass whether the kind suits it. If so, it raises the
 * started event, shows the bars, and places and switches on its set piece, with the second shot a
 * frame later. `OnFinishIntro` clears this away and raises the finished event, which free roam
 * raises straight away.
 */
#include "game/missions/intro/MissionIntros.h"

#include "game/driving/CarPhysics.h"
#include "game/missions/CurrentMission.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"
#include "game/missions/intro/UIBlackBars.h"
#include "game/missions/scenery/StartingPlaces.h"
#include "game/world/cameras/GameCamera.h"

namespace vantrel {

REGISTER_TYPE(RaceIntro);
REGISTER_TYPE(TimeAttackIntro);
REGISTER_TYPE(DragIntro);
REGISTER_TYPE(SandboxIntro);

void MissionIntro::Describe(Fields& fields) {
    fields("shotB", shotB, Required);
    fields.Method("OnFinishIntro", this, &MissionIntro::OnFinishIntro);
}

void MissionIntro::OnEnable() {
    Listen(MissionManager::onMissionInitialized, [this](Mission& mission) {
        // The kinds that the subclasses accept don't overlap, so two different intros never answer
        // the same mission.
        if (SuitsMission()) Start(Play(mission));
    });
}

Routine MissionIntro::Play(Ref<Mission> mission) {
    MissionManager::onMissionIntroStarted(*mission);
    UIBlackBars::Show();
    // Comes before the set piece is switched on, so that it first appears in its new place.
    PlaceSetPiece();
    SetPiece().SetActive(true);
    co_await NextFrame();
    shotB->SetActive(true);
}

void MissionIntro::OnFinishIntro() {
    // With no game camera to go back to, the set piece stays on. The bars and the finished event
    // don't depend on it.
    if (GameCamera::instance) {
        SetPiece().SetActive(false);
        GameCamera::instance->ResetController();
    }
    UIBlackBars::Hide();
    if (const Ref<Mission> mission = CurrentMission::Get()) MissionManager::onMissionIntroFinished(*mission);
}

void RaceIntro::Describe(Fields& fields) {
    fields("frontGrid", frontGrid, Required);
    MissionIntro::Describe(fields);
}

bool RaceIntro::SuitsMission() const {
    return CurrentMission::IsOneOf({MissionType::Race});
}

void RaceIntro::PlaceSetPiece() {
    const MissionConfig& config = *CurrentMission::Config();
    // The checkpoint gives the place and the first car of the config the direction, so a race must
    // list at least one car.
    frontGrid->SetPose(config.race.firstCheckpoint(), LookRotation(config.cars.at(0).forward));
}

void TimeAttackIntro::Describe(Fields& fields) {
    fields("frontGrid", frontGrid, Required);
    MissionIntro::Describe(fields);
}

bool TimeAttackIntro::SuitsMission() const {
    using enum MissionType;
    return CurrentMission::IsOneOf({TimeAttack, TimeAttackWithCheckpoints, ReachScore, ReachTargets});
}

void TimeAttackIntro::PlaceSetPiece() {
    // Without a player's car the set piece stays where it is, and the intro still plays.
    if (!CarPhysics::player) return;
    const Node& car = CarPhysics::player->GetNode();
    frontGrid->SetPose(car.Position(), LookRotation(car.Forward()));
}

void DragIntro::Describe(Fields& fields) {
    fields("root", root, Required);
    MissionIntro::Describe(fields);
}

bool DragIntro::SuitsMission() const {
    return CurrentMission::IsOneOf({MissionType::Drag});
}

// The strip is fixed by the config, so the pose is set here once and `PlaceSetPiece` keeps its
// empty base version. If no setup has the wanted size, the root stays where it is.
void DragIntro::OnStart() {
    if (!SuitsMission()) return;
    const Ref<MissionDragstripSetup> strip = MissionDragstripSetup::FindSetup(CurrentMission::Config()->drag.size);
    if (strip) root->SetPose(strip->gridIntroRootTransform->Position(), strip->gridIntroRootTransform->Rotation());
}

void SandboxIntro::OnEnable() {
    Listen(MissionManager::onMissionInitialized, [](Mission& mission) {
        if (CurrentMission::IsOneOf({MissionType::Sandbox})) MissionManager::onMissionIntroFinished(mission);
    });
}

}  // namespace vantrel
