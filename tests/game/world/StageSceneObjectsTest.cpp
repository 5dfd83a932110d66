/*
 * Checks scenery that reacts to the start of a mission, and a plane that flies by itself. Most
 * tests announce a mission through onMissionInitialized and then look at the nodes, lights or
 * planes, whose state depends on the kind of mission and on whether it allows traffic. The single
 * flight needs no mission: the game runs for set times, and the plane's place and engine pitch are
 * compared with the motion worked out from its settings.
 */
#include "engine/audio/SoundSource.h"
#include "engine/scene/Scenes.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/lights/CarModelHeadlight.h"
#include "game/car/model/lights/CarModelRearLights.h"
#include "game/car/model/parts/CarModelBodywork.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/MissionManager.h"
#include "game/world/scenery/StagePlane.h"
#include "tests/support/IdleMission.h"
#include "tests/support/RoadTest.h"

namespace vantrel {
namespace {

class StageSceneObjects : public RoadTest {
protected:
    /// A free roam allows other markers; the idle mission stands for every other kind.
    class FreeRoam : public IdleMission {
        bool IsOtherMissionMarkersAllowed() const override { return true; }
    };

    IdleMission race;
    FreeRoam freeRoam;
};

TEST_F(StageSceneObjects, KeepFreeRoamPropsOnlyInFreeRoam) {
    LoadScene("nodes: [{name: Stalls, StagePropDisabler: {}, children: [{name: Stall}]}]");
    MissionManager::onMissionInitialized(freeRoam);
    EXPECT_TRUE(Scenes::FindNode("Stall"));
    MissionManager::onMissionInitialized(race);
    EXPECT_FALSE(Scenes::FindNode("Stalls"));
}

TEST_F(StageSceneObjects, SwitchTheLightsOfTheCarsThatAreThere) {
    CarPhysics& car = AddCar({0, 0, 0});
    const Ref<CarModelBodywork> bodywork = car.GetModel()->bodywork;
    ASSERT_TRUE(bodywork && bodywork->headlights && bodywork->tailLights);
    // Both kinds of light are switched on first, so that finding them off later is the doing of
    // the scene.
    bodywork->headlights->EnableLights(true);
    bodywork->tailLights->EnablePositionLights(true);

    LoadScene("nodes: [{name: Day, StageAutoCarLight: {enableLights: false}}]");
    MissionManager::onMissionInitialized(race);
    EXPECT_FALSE(bodywork->headlights->AreLightsEnabled());
    EXPECT_FALSE(bodywork->tailLights->ArePositionLightsEnabled());
}

TEST_F(StageSceneObjects, FlyAPlaneThatWaitsRollsClimbsAndGoes) {
    LoadScene(R"(
nodes:
  - name: Plane
    position: [0, 0, 0]
    StagePlane: {takeOffSpeed: 10, horizontalAcceleration: 2, verticalAcceleration: 1, rotationSpeed: 20, waitTime: 2,
                 lifetime: 12, engineSource: .}
    SoundSource: {}
)");
    const Ref<Node> plane = Scenes::FindNode("Plane");
    const auto pitch = [&] { return plane->Get<SoundSource>()->pitch; };
    EXPECT_FLOAT_EQ(pitch(), 0.5f);

    game.RunFor(1.9);
    EXPECT_TRUE(IsNear(plane->Position(), {}));

    // 1.9 s of rolling: 3.8 m/s, 3.6 m along, no climb yet.
    game.RunFor(2);
    EXPECT_NEAR(plane->Position().z, 3.6f, 0.3f);
    EXPECT_NEAR(plane->Position().y, 0, 0.001f);
    // The pitch runs from 0.5 at rest to 3 at take-off speed, and 3.8 of 10 m/s is 0.38 of the
    // way.
    EXPECT_NEAR(pitch(), 0.5f + 2.5f * 0.38f, 0.1f);

    // From 10 m/s, 5 s after the wait, it climbs with its nose up, to 25 degrees at most.
    game.RunFor(5);
    // At 6.9 s after the wait the plane has climbed for 1.9 s, about 1.8 m. Turning at 20 degrees
    // a second would give 38, so the limit holds, and nose up reads as 360 - 25.
    EXPECT_GT(plane->Position().y, 1);
    EXPECT_FLOAT_EQ(pitch(), 3);
    EXPECT_NEAR(ToEuler(plane->Rotation()).x, 360 - 25, 0.01f);

    // This makes 12.1 s in all, so the 12 s lifetime includes the wait. Switched on again, the
    // plane starts over with its pitch at rest.
    game.RunFor(3.2);
    EXPECT_FALSE(plane->IsActiveSelf());
    plane->SetActive(true);
    EXPECT_FLOAT_EQ(pitch(), 0.5f);
}

TEST_F(StageSceneObjects, SendUpPlanesFromTheFarthestRunwayEndOnlyWhereTrafficIsAllowed) {
    LoadScene(R"(
nodes:
  - name: Flights
    StagePlaneSpawn: {planes: [Plane], spawnPoints: [South, North]}
    children:
      - {name: Plane, StagePlane: {waitTime: 100}}
      - {name: South, position: [0, 0, -500]}
      - {name: North, position: [0, 0, 500], rotation: [0, 180, 0]}
)");
    // The spawner has switched its plane off by now, so the search has to include inactive nodes.
    const Ref<Node> plane = Scenes::FindNode("Plane", Inactive::Include);
    EXPECT_FALSE(plane->IsActiveSelf());
    // From z = -400 the car faces -z, like the north end, which is 900 m away; the south end is
    // 100 m away.
    AddPlayer({0, 0, -400}, 180);

    MissionManager::onMissionInitialized(race);
    game.RunFor(0.2);
    EXPECT_FALSE(plane->IsActiveSelf()) << "a race has no traffic";

    race.allowsTraffic = true;
    MissionManager::onMissionInitialized(race);
    game.RunFor(0.2);
    EXPECT_TRUE(plane->IsActiveSelf()) << "the north end is farther and faces the way the car does";
    // The plane's wait of 100 s holds it at the runway end while its position is checked.
    EXPECT_TRUE(IsNear(plane->Position(), {0, 0, 500}, 0.01f));

    // Switched off by hand, so that another launch would show.
    plane->SetActive(false);
    CarPhysics::player->Reset({0, 0, 400}, -FORWARD);
    game.RunFor(0.5);
    EXPECT_FALSE(plane->IsActiveSelf()) << "the south end is the farther now, but it faces away from the car";
}

}  // namespace
}  // namespace vantrel
