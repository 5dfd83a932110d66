/*
 * Checks two parts of a mission's scenery in the running game: the sign that fades and scales with
 * its distance from the camera, and the road layouts that are looked up by name and switched on or
 * off. The first test moves the sign by hand along the camera's view, the second toggles one
 * layout and asks for its lanes in both states.
 */
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/missions/scenery/DistanceMarker.h"
#include "game/missions/scenery/RendererGroup.h"
#include "game/missions/scenery/RoadNetworkDynamicRoadSetups.h"
#include "game/road/WaypointSystem.h"
#include "game/road/track/FinishLane.h"
#include "game/road/track/TrackMarkers.h"
#include "game/world/cameras/GameCamera.h"
#include "tests/support/GameTest.h"

namespace vantrel {
namespace {

class MissionScenery : public GameTest {
protected:
    MissionScenery() { StartGame(); }
};

TEST_F(MissionScenery, TheMarkerFadesInWithTheCamerasDistanceAndKeepsItsSizeOnScreen) {
    Play("mission lakeside_harbour_sprint\nwait-started");
    // The race stands still from here on, while frames still run and let the marker react to each
    // new place.
    Time::SetScale(0);
    DistanceMarker& marker = *Scenes::Find<DistanceMarker>();
    const Node& eye = GameCamera::instance->camera->GetNode();
    const float near = marker.distanceMinAlpha, far = marker.distanceMaxAlpha, middle = (near + far) / 2;
    // The fade is clamped at both ends. With limits of 10 and 30, say, the middle is 20 and gives
    // 0.5, while 5 gives 0 and 60 gives 1.
    const struct {
        float metres, alpha;
    } cases[] = {{near / 2, 0}, {near, 0}, {middle, 0.5f}, {far, 1}, {3 * middle, 1}};
    float scaleAtMiddle = 0;
    for (const auto& c : cases) {
        marker.GetNode().SetPosition(eye.Position() + eye.Forward() * c.metres);
        game.RunFrames(1);
        EXPECT_NEAR(marker.group->alpha, c.alpha, 0.02f) << c.metres;
        // The case at the middle has to come before the one three times as far, which is measured
        // against it. A constant size on screen means that three times the distance needs three
        // times the scale.
        if (c.metres == middle) scaleAtMiddle = marker.GetNode().LocalScale().x;
        if (c.metres == 3 * middle)
            EXPECT_NEAR(marker.GetNode().LocalScale().x, 3 * scaleAtMiddle, 0.01f * scaleAtMiddle);
        EXPECT_NEAR(marker.GetNode().Forward().y, 0, 1e-4f) << "it stands upright";
    }
}

TEST_F(MissionScenery, ATimeAttackFindsItsLayoutByNameAndItsLanesOnlyOnceItIsOn) {
    Play("mission lakeside_free_roam");
    const RoadNetworkDynamicRoadSetups& layouts = *Scenes::Find<RoadNetworkDynamicRoadSetups>();
    EXPECT_EQ(layouts.GetSetupWithName("gymkhana"), nullptr) << "names are compared exactly";
    EXPECT_EQ(layouts.GetSetupWithName(""), nullptr);
    const RoadNetworkDynamicRoadSetups::Setup* slalom = layouts.GetSetupWithName("Slalom");
    ASSERT_NE(slalom, nullptr);
    EXPECT_EQ(slalom->name, "Slalom");

    // Switched off first, so that the lanes found later are known to come from switching the
    // layout on, whatever state the mission left it in.
    slalom->SetActive(false);
    EXPECT_FALSE(slalom->FindStartLane());
    EXPECT_FALSE(slalom->FindFinishLane());
    slalom->SetActive(true);
    const Ref<StartLane> start = slalom->FindStartLane();
    ASSERT_TRUE(start);
    EXPECT_TRUE(slalom->FindFinishLane());
    EXPECT_TRUE(slalom->waypointSystem->GetNode().IsActiveSelf());
    EXPECT_FALSE(layouts.GetSetupWithName("Gymkhana")->ContainsRoad(*slalom->roads.front().obj));
    EXPECT_TRUE(layouts.IsRoadContainedInAnySetup(*slalom->roads.front().obj));
    // The start lane belongs to the layout but is not one of its roads, so the lookup has to say
    // no.
    EXPECT_FALSE(layouts.IsRoadContainedInAnySetup(start->GetNode()));
}

}  // namespace
}  // namespace vantrel
