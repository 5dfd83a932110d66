/*
 * Drives the shared UI widgets in a small scene that each test writes out as text. Show puts the
 * nodes under a canvas and runs the game, Touch feeds in finger events, and the checks read widget
 * rectangles, sprites and active nodes. Several tests stop the game clock first, since those
 * widgets have to work while the game is paused. The last test uses the whole game instead, as it
 * needs the loading screen and a mission.
 */
#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/ImageBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/common/TouchScreenHandler.h"
#include "game/common/panels/UIFullsceenPanel.h"
#include "game/common/panels/UIScrollPanel.h"
#include "game/common/widgets/Indicators.h"
#include "game/common/widgets/UIContentSprite.h"
#include "game/common/widgets/UIStar.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"

namespace vantrel {
namespace {

class SharedWidgets : public EngineTest {
protected:
    // The fixed size is what the fullscreen check compares with.
    SharedWidgets() : EngineTest({.size = {1920, 1080}}) {}

    // The text is pasted into a list of children, so it may hold several nodes separated by
    // commas.
    void Show(std::string_view node) {
        LoadScene(fmt::format("nodes: [{{Canvas: {{}}, children: [{}]}}]", node));
        game.RunFrames();
    }

    // Runs the game after every event, so that a press and its release are not handled in one go.
    void Touch(WindowEvent::Kind kind, int finger, Vec2 position) {
        game.Post({.kind = kind, .finger = finger, .position = position});
        game.RunFrames();
    }

    static Rect RectOf(std::string_view path) { return Scenes::FindNode(path)->Get<Widget>()->WorldRect(); }
};

TEST_F(SharedWidgets, TouchesBecomeTapsDragsAndPinches) {
    using enum WindowEvent::Kind;
    Show("{TouchScreenHandler: {ident: Map}}");
    int taps = 0;
    float pinched = 0;
    Vec2 dragged;
    const Subscription tap = TouchScreenHandler::OnTouchTap.Subscribe([&] { ++taps; });
    const Subscription drag = TouchScreenHandler::OnTouchDrag.Subscribe(
        [&](const TouchScreenHandlerDragData& data) { dragged += data.delta; });
    const Subscription pinch = TouchScreenHandler::OnTouchPinch.Subscribe(
        [&](const TouchScreenHandlerPinchData& data) { pinched += data.delta; });

    // The press of 0.1 s is a tap and the one of 0.25 s is too long, which leaves the count at 1.
    for (const double seconds : {0.1, 0.25}) {
        Touch(FingerDown, 1, {500, 500});
        game.RunFor(seconds);
        Touch(FingerUp, 1, {500, 500});
    }
    EXPECT_EQ(taps, 1);

    // The first finger alone drags by 60. The second lands 100 away from it and moves to 150 away,
    // which is a pinch of 50 and must add nothing to the drag.
    Touch(FingerDown, 1, {500, 500});
    Touch(FingerMove, 1, {500, 560});
    Touch(FingerDown, 2, {600, 560});
    Touch(FingerMove, 2, {650, 560});
    EXPECT_TRUE(dragged == Vec2(0, 60));
    EXPECT_FLOAT_EQ(pinched, 50);
}

TEST_F(SharedWidgets, ASpriteLoadThatIsCutShortStartsAgain) {
    Show("{name: Icon, ImageBox: {}, UIContentSprite: {image: .}}");
    UIContentSprite& icon = *Scenes::Find<UIContentSprite>();
    icon.Load({"theme/Icons.yaml#Star"});
    // Hiding the node straight after Load interrupts the loading. The picture has to stay
    // transparent until the node is shown again, and then load without a second call of Load.
    icon.GetNode().SetActive(false);
    game.RunFrames(3);
    EXPECT_EQ(icon.image->color.a, 0);
    icon.GetNode().SetActive(true);
    game.RunFrames(3);
    EXPECT_TRUE(icon.image->sprite && icon.image->color == Color::WHITE);
}

TEST_F(SharedWidgets, RemainingTimeShowsTheTwoUnitsThatMatter) {
    // With the clock stopped, no time passes between setting a target and reading the text; one
    // second less than 3600 would already show other minutes.
    Time::SetScale(0);
    Show("{Label: {style: Body}, UIRemainingTimeText: {text: .}}");
    // A bound still belongs to the smaller units: 3600 is 60m and 86400 is 24h. 90060 is a day, an
    // hour and a minute, of which the minute is dropped. Times already past show as zero.
    const std::pair<float, const char*> cases[] = {
        {-5, "0m 0s"}, {3600, "60m 0s"}, {86400, "24h 0m"}, {90060, "1d 1h"}};
    for (const auto& [seconds, shown] : cases) {
        Scenes::Find<UIRemainingTimeText>()->targetTime = seconds;
        Play(fmt::format("wait 0.1\nexpect-text \"{}\"", shown));
    }
}

TEST_F(SharedWidgets, AStaircaseStepsItsRightEdges) {
    Show(R"({name: Stairs, Widget: {fit: Both}, StaircaseLayoutGroup: {}, children: [
              {name: A, Widget: {size: [100, 20]}}, {Widget: {size: [100, 20]}}, {name: C, Widget: {size: [100, 20]}}]})");
    // Three rows of 20 with two gaps of 10 make 80, and two steps of 25 added to a width of 100
    // make 150. C lies two rows of 30 below A.
    EXPECT_TRUE(RectOf("Stairs").Size() == Vec2(150, 80));
    EXPECT_TRUE(RectOf("C").max - RectOf("A").max == Vec2(50, -60));
}

TEST_F(SharedWidgets, PanelsGrowAndSlideWhileTheGameIsPaused) {
    Time::SetScale(0);
    Show(R"({name: Map, Widget: {anchor: Left, size: 300},
             UIFullsceenPanel: {buttonsRoot: ., fullscreenButton: Grow, windowedButton: Shrink}, children: [{name: Grow}, {name: Shrink}]},
            {name: Wide, Widget: {size: [3000, 500]}, UIScrollPanel: {leftPivot: Edge, centerPivot: .},
             children: [{name: Edge, Widget: {anchor: Left, size: 1}}]})");
    const Rect windowed = RectOf("Map");
    Scenes::Find<UIFullsceenPanel>()->DoFullscreen(true);
    Scenes::Find<UIScrollPanel>()->ShowLeftPanel();
    // Asked for while the slide to the left is under way, the centre does not take over: centred,
    // a panel 3000 wide would start at (1920 - 3000) / 2 = -540 instead of 0.
    Scenes::Find<UIScrollPanel>()->ShowCenterPanel();
    game.RunFor(0.4);
    // FindNode passes over inactive nodes, so an empty result means that the button is hidden.
    EXPECT_TRUE(RectOf("Map").Size() == Vec2(1920, 1080) && Scenes::FindNode("Shrink") && !Scenes::FindNode("Grow"));
    EXPECT_NEAR(RectOf("Wide").min.x, 0, 1);

    // Without animation the old rectangle must be back at once, before another frame runs.
    Scenes::Find<UIFullsceenPanel>()->DoWindowed(false);
    EXPECT_TRUE(RectOf("Map") == windowed);
}

TEST_F(SharedWidgets, ASequenceShowsEachChildOnceTheOneBeforeHasFinishedItsTweens) {
    Show(R"({name: Rows, TweeningAutoSequenceChildren: {}, children: [
              {name: A, TweenPlayer: {property: .scale, from: 0, duration: 0.5}}, {name: B}, {name: C}]})");
    EXPECT_TRUE(Scenes::FindNode("A") && !Scenes::FindNode("B"));
    game.RunFor(0.3);
    EXPECT_FALSE(Scenes::FindNode("B"));
    // By now 0.6 s have gone by, more than the 0.5 s of A's tween. B has no tween of its own, so C
    // needs only a few frames more.
    game.RunFor(0.3);
    EXPECT_TRUE(Scenes::FindNode("B"));
    game.RunFrames(4);
    EXPECT_TRUE(Scenes::FindNode("C"));

    // The reference is taken while the node is active, as it could not be found by name after
    // being hidden. Showing it again starts the sequence from A.
    const Ref<Node> rows = Scenes::FindNode("Rows");
    rows->SetActive(false);
    rows->SetActive(true);
    game.RunFrames();
    EXPECT_TRUE(Scenes::FindNode("A") && !Scenes::FindNode("B") && !Scenes::FindNode("C"));
}

TEST_F(SharedWidgets, LosingTheFocusStopsARunningGameUntilATap) {
    Show(
        "{UITapToResume: {root: Cover}, children: [{name: Cover, active: false, Button: {onClick: "
        "...OnButtonPressed}}]}");
    game.Post({WindowEvent::Kind::FocusLost});
    game.RunFrames();
    EXPECT_TRUE(Time::Scale() == 0 && Audio::IsPaused());
    // The tap has to get through although the time scale is 0.
    Play("tap Cover");
    EXPECT_TRUE(Time::Scale() == 1 && !Audio::IsPaused());
}

TEST_F(SharedWidgets, BadgesHideWithNothingToCountAndStarRowsLightTheirFirstStars) {
    Show(R"({name: Badge, UIBadgeIcon: {root: Dot, text: Dot}, children: [{name: Dot, Label: {style: Small}}]},
            {name: Stars, template: ui/common/StarArray.yaml})");
    UIBadgeIcon& badge = *Scenes::Find<UIBadgeIcon>();
    for (const auto& [count, shown] : {std::pair{0, ""}, {-3, ""}, {12, "12"}}) {
        badge.numNotifications = count;
        game.RunFrames();
        // A hidden badge counts as an empty text whatever its label still holds; negative counts
        // hide it just as zero does.
        EXPECT_EQ(badge.root->IsActiveSelf() ? badge.text->Text() : "", shown);
    }

    UIStarArray& row = *Scenes::Find<UIStarArray>();
    // Tells for each child, in order, whether it shows the sprite of a lit star.
    const auto lit = [&row] {
        std::vector<bool> stars;
        for (const Ref<Node>& star : row.GetNode().Children()) {
            const UIStar& widget = *star->Get<UIStar>();
            stars.push_back(widget.image->sprite == widget.spriteOn);
        }
        return stars;
    };
    // Without animation the stars are lit after the next frames; with it they light one after
    // another, the first within 0.55 s and all three within another second.
    row.SetStar(2, 3, false);
    game.RunFrames();
    EXPECT_EQ(lit(), (std::vector{true, true, false}));
    row.SetStar(0, 3, true);
    game.RunFor(2);
    EXPECT_EQ(lit(), (std::vector{false, false, false}));
    row.SetStar(3, 3, true);
    game.RunFor(0.55);
    EXPECT_EQ(lit(), (std::vector{true, false, false}));
    game.RunFor(1);
    EXPECT_EQ(lit(), (std::vector{true, true, true}));
}

using TapToResume = GameTest;

// Goes to the background for 3 s while the mission may still be loading. If that stopped the clock
// until a tap, the mission would hang behind the loading screen, so the pause button must appear
// and the time scale be 1 without one.
TEST_F(TapToResume, LeavingWhileTheLoadingScreenShowsLetsTheMissionStart) {
    StartGame();
    Play(R"(tap garage.drive
            wait-scene Game 30
            background 3
            wait-for "Pause button" 30)");
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace vantrel
