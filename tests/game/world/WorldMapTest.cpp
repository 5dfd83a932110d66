/*
 * Opens the map panel inside a pause canvas and checks its zoom and drag limits, where places fall
 * on the picture, the notice shown in a race and the reveal of an unlocked mission. Each test
 * calls Open, which sets the current mission before it loads the panel and then lets a second
 * pass. Pinch and Drag then send touches through TouchScreenHandler, and the tests read the result
 * from the widgets' world rectangles. The reveal test has to write its save before Open, because
 * the panel acts on it while opening.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/Widget.h"
#include "game/common/TouchScreenHandler.h"
#include "game/missions/data/MissionConfig.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/data/MissionDataManager.h"
#include "game/save/missions/SaveSideMission.h"
#include "game/world/map/UIMap.h"
#include "game/world/map/UIMapPanel.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/driving/MissionDriver.h"

namespace vantrel {
namespace {

constexpr float STAGE_SIZE = 1600;  ///< Metres.

class WorldMap : public GameTest {
protected:
    WorldMap() : GameTest({.size = {1920, 1080}}) { LoadCommon(); }

    /// In a mission of Lakeside, free roam by default, with the map picture framed by a square of the stage.
    void Open(const std::string& mission = "lakeside_free_roam") {
        const auto roam = MissionDriver::Find(mission);
        // The manager is reached through its static instance, so one that already exists is reused
        // and only its mission is replaced. The mission must be set before the scene loads, since
        // the panel picks the map or the notice by it.
        if (!MissionDataManager::instance) Node::Create("Data").Add<MissionDataManager>();
        MissionDataManager::instance->missionData = roam;
        MissionDataManager::instance->missionConfig = std::make_shared<MissionConfig>(roam->config);
        LoadScene(
            fmt::format("nodes: [{{name: Bounds, MapBounds: {{bounds: {{center: [0, 0, 0], size: [{0}, 0, {0}]}}}}}},"
                        " {{name: Pause, Canvas: {{}}, children: [{{template: ui/map/Panel.yaml, Widget: {{margin: "
                        "[664, 48, 48, 144]}}}}]}}]",
                        STAGE_SIZE));
        game.RunFor(1);
        map = Scenes::Find<UIMap>();
    }

    Rect View() const { return map->mapViewport->WorldRect(); }
    Rect Sheet() const { return map->mapRect->WorldRect(); }
    float Zoom() const { return map->mapRect->GetNode().LocalScale().x; }

    static void Pinch(float pixels) { TouchScreenHandler::OnTouchPinch({"Map", pixels}); }
    static void Drag(Vec2 pixels) { TouchScreenHandler::OnTouchDrag({"Map", pixels}); }

    Ref<UIMap> map;
};

TEST_F(WorldMap, ThePictureAlwaysCoversTheViewport) {
    Open();
    ASSERT_TRUE(map);
    // The smallest zoom at which the square picture still fills the viewport's longer side. A side
    // of 1200 units, for example, would need 1200 / 1600 = 0.75.
    const float covering = std::max(map->mapViewport->Width(), map->mapViewport->Height()) / STAGE_SIZE;
    // If covering were above maxScale, no zoom could satisfy both limits and the checks below
    // would mean nothing.
    ASSERT_LT(covering, map->maxScale);
    EXPECT_NEAR(Zoom(), std::max(map->defaultScale, covering), 0.001f);

    // Far more than the whole zoom range, so the zoom has to stop at its limit.
    Pinch(-100000);
    EXPECT_NEAR(Zoom(), covering, 0.0001f);
    Pinch(+100000);
    EXPECT_NEAR(Zoom(), map->maxScale, 0.0001f);

    // Dragged past an edge, the picture comes back to line up with the viewport's edge.
    const struct {
        // The first four drags each run into one edge. The last is small, so it is held only to
        // covering the viewport and not to lining up with an edge.
        Vec2 drag;
    } drags[] = {{{100000, 0}}, {{-100000, 0}}, {{0, 100000}}, {{0, -100000}}, {{3, -7}}};
    for (const auto& [drag] : drags) {
        Drag(drag);
        game.RunFrames();
        const Rect view = View(), sheet = Sheet();
        EXPECT_LE(sheet.min.x, view.min.x + 0.01f);
        EXPECT_LE(sheet.min.y, view.min.y + 0.01f);
        EXPECT_GE(sheet.max.x, view.max.x - 0.01f);
        EXPECT_GE(sheet.max.y, view.max.y - 0.01f);
        // A drag towards +x moves the picture right until its left edge meets the viewport's left
        // edge; the other three directions work alike.
        if (drag.x > 1000) EXPECT_NEAR(sheet.min.x, view.min.x, 0.01f);
        if (drag.x < -1000) EXPECT_NEAR(sheet.max.x, view.max.x, 0.01f);
        if (drag.y > 1000) EXPECT_NEAR(sheet.min.y, view.min.y, 0.01f);
        if (drag.y < -1000) EXPECT_NEAR(sheet.max.y, view.max.y, 0.01f);
    }
}

TEST_F(WorldMap, APlaceLiesWhereItsShareOfTheBoundsSays) {
    Open();
    const Vec2 size = map->mapRect->Size();
    // A share is the place divided by the stage size, plus a half: x = 400 gives 400 / 1600 + 0.5
    // = 0.75. World z becomes the picture's y, and height is ignored. A place five stages out is
    // clamped to the corner.
    const struct {
        Vec3 place;
        Vec2 share;
    } cases[] = {
        {{0, 0, 0}, {0.5f, 0.5f}},
        {{-STAGE_SIZE / 2, 30, STAGE_SIZE / 2}, {0, 1}},
        {{STAGE_SIZE / 4, 0, -STAGE_SIZE / 4}, {0.75f, 0.25f}},
        {{5 * STAGE_SIZE, 0, -5 * STAGE_SIZE}, {1, 0}},
    };
    for (const auto& c : cases) {
        Node& node = Node::Create("Place");
        node.SetPosition(c.place);
        const Vec2 position = map->GetMapLocalPosion(node);
        EXPECT_NEAR(position.x, c.share.x * size.x, 0.01f);
        EXPECT_NEAR(position.y, c.share.y * size.y, 0.01f);
        node.DestroyNow();
    }
}

TEST_F(WorldMap, InARaceANoticeTakesItsPlace) {
    Open("lakeside_harbour_sprint");
    EXPECT_TRUE(Scenes::FindNode("Map panel/Viewport/Not available"));
    // FindNode passes over inactive nodes here, so these checks hold whether a node is missing or
    // merely switched off.
    EXPECT_FALSE(Scenes::FindNode("Map panel/Viewport/Sheet"));
    EXPECT_FALSE(Scenes::FindNode("Map panel/Controls/Buttons"));
}

TEST_F(WorldMap, ARevealCutShortGivesThePlayersIconAndButtonsBack) {
    // Each PrivateCopy load reads the save afresh, so the load further down sees what was really
    // stored and not this object.
    const auto save = SaveSideMission::Load(PrivateCopy);
    save->GetOrCreateSideMission("lakeside_runway_radar")->justUnlocked = true;
    save->Save();
    int finished = 0;
    // Subscribed before Open so that no finish is missed, and held in a variable because the
    // subscription ends with it.
    const Subscription counting = UIMapUnlockAnimation::onAnimationFinished.Subscribe([&] { ++finished; });
    Open();
    ASSERT_TRUE(map);
    EXPECT_FALSE(map->playerMarker->IsActiveSelf());
    EXPECT_FALSE(Scenes::FindNode("Map panel/Controls"));
    EXPECT_TRUE(Scenes::FindNode("Map panel/Announcement"));

    // The pause menu closes in the middle of it.
    Node& pause = *Scenes::FindNode("Pause");
    // No frame runs between this and the checks, so the marker, the event and the save must all be
    // settled during the deactivation itself.
    pause.SetActive(false);
    EXPECT_TRUE(map->playerMarker->IsActiveSelf());
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(SaveSideMission::Load(PrivateCopy)->GetOrCreateSideMission("lakeside_runway_radar")->justUnlocked);

    // The cleared flag means the reopened panel has nothing to reveal: the controls are there, and
    // the count stays at 1.
    pause.SetActive(true);
    game.RunFor(1);
    EXPECT_TRUE(Scenes::FindNode("Map panel/Controls"));
    EXPECT_FALSE(Scenes::FindNode("Map panel/Announcement"));
    EXPECT_TRUE(map->playerMarker->IsActiveSelf());
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace vantrel
