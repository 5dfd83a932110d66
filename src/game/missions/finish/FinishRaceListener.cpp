/*
 * Records when cars cross the finish lane and, once the mission is finished, replaces the game's
 * view with the finish set. The crossing event adds to a static list of times and keeps the
 * player's lane. The finished event then starts a routine that reads this lane to place the set
 * and to choose the sound. The list is emptied when a listener starts, so the times stay readable
 * until then.
 */
#include "game/missions/finish/FinishRaceListener.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/stats/CarPhysicsRecord.h"
#include "game/missions/MissionManager.h"
#include "game/missions/intro/UIBlackBars.h"
#include "game/road/track/FinishLane.h"
#include "game/world/cameras/GameCamera.h"

namespace vantrel {
namespace {

/// Seconds: long enough to record the car beyond the line, and to read the message of a mission that has none.
constexpr float RUN_OUT = 0.35f, MESSAGE_TIME = 2;

}  // namespace

REGISTER_TYPE(FinishRaceListener);

std::optional<float> FinishRaceListener::GetFinishTime(const CarPhysics& car) {
    for (const FinishTime& finish : carPlayerFinishTimes) {
        // Compares addresses, so it finds this very car. The empty result also tells
        // `OnCarCrossedFinishLane` that the car has no time yet.
        if (finish.car == &car) return finish.time;
    }
    return std::nullopt;
}

void FinishRaceListener::Describe(Fields& fields) {
    fields("root", root, Required);
    fields("rootPivot", rootPivot, Required);
    fields("finishRaceLong", finishRaceLong, Required);
    fields("finishRaceShort", finishRaceShort, Required);
}

void FinishRaceListener::OnEnable() {
    Listen(MissionManager::onMissionCarCrossedFinishLane, &FinishRaceListener::OnCarCrossedFinishLane);
    Listen(MissionManager::onMissionFinished, [this] { Start(TakeOver()); });
}

void FinishRaceListener::OnCarCrossedFinishLane(CarPhysics& car, FinishLane& lane) {
    if (car.IsPlayer()) _finishLane = lane;
    if (!GetFinishTime(car)) carPlayerFinishTimes.push_back({car, Time::Now()});
}

Routine FinishRaceListener::TakeOver() {
    const Ref<CarPhysics> car = CarPhysics::player;
    const bool hasLane = static_cast<bool>(_finishLane);
    // Done before the wait, because the car may move on during `RUN_OUT` and its later position
    // would put the set beyond the crossing.
    if (hasLane) PlaceSet(car->GetNode().Position());
    UIBlackBars::Show();
    co_await Seconds(RUN_OUT);

    car->Get<CarPhysicsRecord>()->SetEnabled(false);
    finishRaceLong->SetEnabled(hasLane);
    finishRaceShort->SetEnabled(!hasLane);
    // Without a lane the scenes are hidden after 0.35 + 2 = 2.35 seconds, with one after 0.35.
    if (!hasLane) co_await Seconds(MESSAGE_TIME);

    HideOtherScenes();
    Scenes::SetActive(*GetNode().GetScene());
    co_await NextFrame();
    root->SetActive(true);
}

void FinishRaceListener::PlaceSet(Vec3 carPosition) {
    const Node& lane = _finishLane->GetNode();
    const auto ground = Physics::Raycast({carPosition + UP * 100.f, -UP}, 1000, {LayerSet::Of({"Road", "Terrain"})});
    // The fallback when the ray meets no ground: the car's position moved along the lane's forward
    // axis into its plane, at the lane's height. With a lane at (0, 5, 0) facing z and a car at
    // (3, 6, 2) it gives (3, 5, 0).
    Vec3 onLine = lane.Position() + ProjectOnPlane(carPosition - lane.Position(), lane.Forward());
    onLine.y = lane.Position().y;
    rootPivot->SetPose(ground ? ground->point : onLine, lane.Rotation());
}

void FinishRaceListener::HideOtherScenes() const {
    const Ref<Canvas> bars = UIBlackBars::GetCanvas();
    for (const Scene* scene : Scenes::Loaded()) {
        if (scene == GetNode().GetScene()) continue;
        for (const Ref<Node>& top : scene->Roots()) {
            // A top node that holds the bars' canvas stays on, or the bars would vanish with it.
            if (top && !(bars && bars->GetNode().IsWithin(*top))) top->SetActive(false);
        }
    }
    // Comes after the loop, which may have switched this node off.
    if (GameCamera::instance) GameCamera::instance->GetNode().SetActive(true);
}

}  // namespace vantrel
