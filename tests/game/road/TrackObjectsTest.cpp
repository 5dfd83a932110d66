/*
 * Places the objects that mark out a track, such as gates, a finish lane, starting lights, arrows,
 * barriers and walls, and checks what they report, show or block. Some tests run the game and let
 * a car or the passing of time bring about the result; others fire the mission events by hand. No
 * real mission is played: an idle one is passed wherever an event needs one, and the data put into
 * MissionDataManager tells the objects which mission it is. That data has to be in place before
 * the event that announces it.
 */
#include "engine/content/Assets.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/data/MissionDataManager.h"
#include "game/missions/kinds/MissionReachTargets.h"
#include "game/road/track/Checkpoint.h"
#include "game/road/track/DragstripLights.h"
#include "game/road/track/FinishLane.h"
#include "game/road/track/NavigatorTargetEntity.h"
#include "game/road/track/NavigatorTargetSeeker.h"
#include "game/road/track/RoadBarrier.h"
#include "game/road/track/RoadLimit.h"
#include "game/road/track/TrackMarkers.h"
#include "game/world/cameras/GameCamera.h"
#include "tests/support/IdleMission.h"
#include "tests/support/RoadTest.h"

namespace vantrel {
namespace {

class TrackObjects : public RoadTest {
protected:
    // Sets only the ident and the type. A test that needs more fills it in afterwards, as the wall
    // test does with its checkpoints.
    static std::shared_ptr<MissionData> MakeMission(std::string ident, MissionType type) {
        auto data = std::make_shared<MissionData>();
        data->ident = std::move(ident);
        data->config.missionType = type;
        return data;
    }

    // Creates the manager on the first call and just swaps its data on later ones, so one test can
    // go through several missions. The swap precedes the event so that a listener reading the
    // manager finds the new data. Since the same idle mission is passed each time, the data is all
    // that differs between calls.
    void Initialize(std::shared_ptr<MissionData> data) {
        if (!MissionDataManager::instance) Node::Create("Data").Add<MissionDataManager>();
        MissionDataManager::instance->missionData = std::move(data);
        MissionManager::onMissionInitialized(mission);
    }

    IdleMission mission;
};

TEST_F(TrackObjects, ReportACarAsItDrivesDownACourse) {
    // Widths are centred on the gate, and the car drives along x = 0. This gate spans x from 24 to
    // 36 and is missed; the next spans -2 to 18 and is crossed, so only "gate 20" may be reported.
    Place("templates/track/Checkpoint.yaml", {30, 0, 10}).Get<Checkpoint>()->SetWidth(12);
    Place("templates/track/Checkpoint.yaml", {8, 0, 20}).Get<Checkpoint>()->SetWidth(20);
    const Node& target = Place("templates/track/Target.yaml", {0, 0, 35});
    Place("templates/track/FinishLane.yaml", {0, 0, 45}).Get<FinishLane>()->SetSize(12, 4);
    Place("templates/track/TrackBounds.yaml", {});
    CarPhysics& car = AddCar({});

    std::vector<std::string> events;
    const auto note = [&](std::string what) {
        // Drops a repeat of the latest event only. One that came back after a different event
        // would be listed again and fail the comparison of the order.
        if (events.empty() || events.back() != what) events.push_back(what);
    };
    // Declared after the list and the lambda that the handlers capture by reference, so the
    // subscriptions are destroyed before them.
    const Subscription subscriptions[] = {
        Checkpoint::onCarCrossedCheckpoint.Subscribe(
            [&](CarPhysics&, Checkpoint& gate) { note(fmt::format("gate {}", gate.GetNode().Position().z)); }),
        NavigatorTargetEntity::onCarCrossedNavigatorTargetEntity.Subscribe([&] { note("target"); }),
        FinishLane::onCarCrossedFinishLane.Subscribe([&] { note("finish"); }),
        TrackBoundsSensor::onCarExitTrackBounds.Subscribe([&] { note("out"); }),
    };
    car.SetGasInput(1);
    ASSERT_TRUE(game.RunUntil([&] { return car.GetNode().Position().z > 60; }, 15));
    EXPECT_THAT(events, testing::ElementsAre("gate 20", "target", "finish", "out"));
    EXPECT_FALSE(target.IsActive());
}

TEST_F(TrackObjects, StandAGateOnTheLowestRoadAndLeanItsBand) {
    // Two surfaces lie across the gate's position, one above it and one below. The lower is just 2
    // mm thick, so its tilted middle plane can serve as the expected height within the 5 cm
    // allowed.
    ground.AddObstacle({0, 8, 0}).Add<BoxCollider>().SetSize({40, 1, 40});
    ground.AddObstacle({0, -10, 0}, FromEuler(0, 0, 10)).Add<BoxCollider>().SetSize({40, 0.002f, 40});
    Checkpoint& gate = *Place("templates/track/Checkpoint.yaml", {}).Get<Checkpoint>();
    gate.SetWidth(12);
    gate.SetCheckpointOnRoads();

    // Each post stands 6 m from the middle, so a 10 degree slope moves it by about 1.06 m: the
    // left one to about -11.06 and the right one to about -8.94.
    const float rise = 6 * std::tan(10 * DEG_TO_RAD);
    EXPECT_TRUE(IsNear(gate.leftCheckpoint->Position(), {-6, -10 - rise, 0}, 0.05f));
    EXPECT_TRUE(IsNear(gate.rightCheckpoint->Position(), {6, -10 + rise, 0}, 0.05f));
    EXPECT_TRUE(IsNear(gate.visualQuad->Forward(), FORWARD, 0.01f));
    EXPECT_NEAR(Angle(gate.visualQuad->Up(), UP), 10, 0.1);
}

TEST_F(TrackObjects, TileAFinishLaneByItsSizeAndMeasureFromItsLine) {
    FinishLane& lane = *Place("templates/track/FinishLane.yaml", {0, 0, 100}).Get<FinishLane>();
    lane.SetSize(30, 8);
    const auto* tiling = lane.mr->overrides.Find(Material::MAIN_TILING);
    ASSERT_TRUE(tiling);
    EXPECT_EQ(std::get<Vec4>(*tiling), Vec4(30, 8, 0, 0));

    const Plane line = lane.GetPlaneXY();
    EXPECT_TRUE(IsNear(line.normal, FORWARD));
    // The signed distance is the dot product with the normal plus the offset, hence -100 for a
    // line at z = 100. A point at z = 103 gives 103 - 100 = 3, whatever its x and y.
    EXPECT_NEAR(line.offset, -100, 0.001);
    EXPECT_NEAR(line.SignedDistance({5, 1, 103}), 3, 0.001);
}

TEST_F(TrackObjects, LightTheTreeForAWaitingCarAndThroughTheCountdown) {
    DragstripLights& tree = *Place("templates/track/LightTree.yaml", {3, 0, 10}).Get<DragstripLights>();
    Place("templates/track/StagingSensor.yaml", {}).Get<DragstripLightsSensor>()->leftLight = tree;
    // Gives one character per bulb in the order listed, 'o' when it has the lit material, so that
    // a whole state compares as one string.
    const auto lit = [&] {
        std::string bulbs;
        for (const auto& bulb :
             {tree.rendererPreStageLeft, tree.rendererStageLeft, tree.rendererPreStageRight, tree.rendererStageRight,
              tree.rendererReady01, tree.rendererReady02, tree.rendererReady03, tree.rendererGo})
            bulbs += bulb->GetMaterial() == tree.materialLightsOn ? 'o' : '.';
        return bulbs;
    };
    CarPhysics& car = AddCar({0, 0, -20});
    // The second bulb needs an unbroken wait. After 0.3 s, a departure and another 0.4 s it is
    // still dark, though the sum is 0.7 s; 0.2 s more of the second wait lights it, after 0.6 s.
    const struct {
        float z, seconds;
        const char* bulbs;
    } visits[] = {{-2, 0.3f, "o......."}, {-20, 0.5f, "........"}, {-2, 0.4f, "o......."}, {-2, 0.2f, "oo......"}};
    for (const auto& visit : visits) {
        car.SetPosition({0, 0, visit.z}, true);
        game.RunFor(visit.seconds);
        EXPECT_EQ(lit(), visit.bulbs);
    }
    // A count of 4 lights all four staging bulbs, even those on the right where no car waits.
    // Below that, 4 minus the count gives the ready bulbs, and 0 adds the last one.
    for (const auto& [count, bulbs] : {std::pair(4, "oooo...."), {3, "ooooo..."}, {1, "ooooooo."}, {0, "oooooooo"}}) {
        MissionManager::onMissionDragCountdownChanged(count);
        EXPECT_EQ(lit(), bulbs);
    }
}

TEST_F(TrackObjects, PointTheArrowAtTheNextTargetOnlyWhileSuchAMissionRuns) {
    Place("templates/cameras/GameCamera.yaml", {});
    const Node& other = Place("templates/track/TargetArrow.yaml", {});
    Initialize(MakeMission("race", MissionType::Race));
    EXPECT_FALSE(other.IsActive());

    // The first arrow has been switched off as a whole by the race, so a fresh one is used from
    // here on.
    const auto arrow = Place("templates/track/TargetArrow.yaml", {}).Get<NavigatorTargetSeeker>();
    const Vec3 eye = GameCamera::instance->GetNode().Position();
    MissionReachTargets::onNavigatorTargetNext(
        *Place("templates/track/Target.yaml", eye + Vec3(100, 40, 0)).Get<NavigatorTargetEntity>());
    Initialize(MakeMission("targets", MissionType::ReachTargets));
    game.RunFor(2);
    EXPECT_FALSE(arrow->root->IsActive());
    // The target is 100 m to the right but also 40 m up. The arrow still points level, and it has
    // turned while its root was hidden.
    EXPECT_TRUE(IsNear(arrow->GetNode().Forward(), RIGHT, 0.02f));

    MissionManager::onMissionStarted(mission);
    EXPECT_TRUE(arrow->root->IsActive());
    MissionManager::onMissionFailed(mission);
    EXPECT_FALSE(arrow->root->IsActive());
}

TEST_F(TrackObjects, CloseASideRoadFromKerbToKerb) {
    // The barrier stands at the middle of the road's mouth, facing along the road, which runs along x here.
    const Vec3 mouth{0, 0, 40};
    for (const auto& [roadWidth, barriers] : {std::pair(9.f, 1), {13.f, 1}, {16.f, 2}, {32.f, 3}}) {
        Node& first = Place("templates/track/Barrier.yaml", mouth, 90);
        first.Get<RoadBarrier>()->SpanRoad(roadWidth);
        game.RunFrames();

        const auto across = [&](float offset) {
            const Vec3 from = mouth + FORWARD * offset + UP * 0.5f - RIGHT * 5.f;
            return Physics::Raycast({from, RIGHT}, 10, {LayerSet::Of({"Wall"})}).has_value();
        };
        for (int i = 0; i <= 8; ++i) {
            // Nine rays run from 0.3 m inside one kerb to 0.3 m inside the other; for 9 m that is
            // -4.2 to 4.2 in steps of 1.05.
            const float offset = Mix(-roadWidth / 2 + 0.3f, roadWidth / 2 - 0.3f, static_cast<float>(i) / 8);
            EXPECT_TRUE(across(offset)) << roadWidth << " m, " << offset;
        }
        EXPECT_FALSE(across(roadWidth / 2 + 1)) << roadWidth;
        EXPECT_FALSE(across(-roadWidth / 2 - 1)) << roadWidth;
        const auto placed = Scenes::FindAll<RoadBarrier>();
        EXPECT_EQ(std::ssize(placed), barriers) << roadWidth;
        // The next width counts all barriers in the scene, so none may be left over.
        for (const Ref<RoadBarrier>& barrier : placed) barrier->GetNode().DestroyNow();
    }
}

TEST_F(TrackObjects, WallInOnlyTheirOwnRace) {
    LoadRoads();
    Node& node = Node::Create("Walls");
    node.Add<BoundaryWallBuilder>();
    auto& walls = node.Add<RoadLimit>();
    walls.missionData = MakeMission("sprint", MissionType::Race);
    walls.missionData->config.race.checkpoints = {{0, 0, 50}, {0, 0, 250}};
    walls.boundaryConfig = Assets::Require<RoadLimitBoundaryConfig>("catalogues/RaceWalls.yaml");
    // The second index leads to no walls, yet its limit keeps an entry of its own in
    // createdBoundaries, with no nodes in it.
    walls.limits = {{.pointIndex = 10, .midOffset = 5}, {.pointIndex = 9999}};
    const auto wallToTheLeft = [] { return Physics::Raycast({{0, 1, 52}, -RIGHT}, 20, {LayerSet::Of({"Wall"})}); };

    Initialize(walls.missionData);
    EXPECT_EQ(walls.createdBoundaries[0]->Nodes().size(), 5);
    EXPECT_THAT(walls.createdBoundaries[1]->Nodes(), testing::IsEmpty());
    ASSERT_TRUE(wallToTheLeft());
    EXPECT_NEAR(wallToTheLeft()->distance, 5, 0.5);

    // Also a race, so the type alone can't be what keeps the walls.
    Initialize(MakeMission("other", MissionType::Race));
    EXPECT_FALSE(wallToTheLeft());
}

}  // namespace
}  // namespace vantrel
