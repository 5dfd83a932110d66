/*
 * Drives buttons, toggles, sliders, dropdowns, lists and text entry through posted window events
 * and through the InterfaceDriver, which finds controls by name or by visible text. Events take
 * effect when frames run, so the helpers post and then run frames before a test looks at the
 * outcome. Clicks are counted in one field of the fixture, shared by all the buttons a test
 * listens to. Centred controls lie around (960, 540), the middle of the screen.
 */
#include "engine/input/Input.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextEntry.h"
#include "engine/ui/controls/Toggle.h"
#include "tests/engine/ui/CanvasTest.h"

namespace vantrel {
namespace {

using enum WindowEvent::Kind;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class WidgetControls : public CanvasTest {
protected:
    // Frames run after each event, so a press, a move and a lift arrive as separate steps. Tests
    // with two hands on the screen tell them apart by the finger number.
    void Touch(WindowEvent::Kind kind, Vec2 position, int finger = 1) {
        game.Post({.kind = kind, .finger = finger, .position = position});
        game.RunFrames();
    }

    // Both events are posted before any frame runs, so the key goes down and up within one batch.
    void Press(Key key) {
        game.Post({.kind = KeyDown, .key = key});
        game.Post({.kind = KeyUp, .key = key});
        game.RunFrames();
    }

    // The caller keeps the returned Subscription for as long as it wants clicks counted. Several
    // buttons may be counted at once, and they add to the same total.
    Subscription CountClicks(const char* path) {
        return The<Button>(path).onClicked.Subscribe([this] { ++clicks; });
    }

    void ShowList() {
        // The content is 300 + 1000 + 100 = 1400 high in a view of 400, which leaves 1000 units to
        // scroll. A scroll value of 0.1 therefore stands for 100 units, 0 for the top and 1 for
        // the bottom. First is in view at the start, and Last is masked.
        Show(R"([{name: List, template: ui/theme/ScrollList.yaml, Widget: {size: 400}, overrides: {Content: {
          ColumnLayout: {spacing: 0}, children: [{name: First, Widget: {size: [0, 300]}, Button: {}}, {Widget: {size: 1000}},
                                                 {name: Last, Widget: {size: 100}, Button: {}}]}}}])");
    }

    int clicks = 0;
};

TEST_F(WidgetControls, AButtonClicksOnlyWhenTheFingerLandsAndLiftsOnIt) {
    Show("[{name: Go, Widget: {size: 200}, Button: {}}]");
    const Subscription counting = CountClicks("Go");
    const Vec2 on(960, 540), off(100, 100);
    // The button reaches 100 units from the centre to each side, so a finger that moves by 50 is
    // still on it. A press that slides off, one that starts outside and one cut short by lost
    // focus must not click.
    const struct {
        Vec2 from, to;
        WindowEvent::Kind end;
        int clicks;
    } cases[] = {{on, on + 50.f, FingerUp, 1}, {on, off, FingerUp, 0}, {off, on, FingerUp, 0}, {on, on, FocusLost, 0}};
    for (const auto& c : cases) {
        clicks = 0;
        Touch(FingerDown, c.from);
        // Only a finger that lands on the button presses it. Sliding onto it later does not.
        EXPECT_EQ(The<Button>("Go").IsPressed(), c.from == on);
        Touch(FingerMove, c.to);
        Touch(c.end, c.to);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_FALSE(The<Button>("Go").IsPressed());
    }
}

TEST_F(WidgetControls, WhatIsCoveredDisabledOrSwitchedOffCannotBeTapped) {
    // Cover is clear in colour and still blocks once it is active. Decoration fills the same
    // screen without blocking, so the button stays within reach underneath it.
    Show(R"([{name: Cover, active: false, Canvas: {order: 1}, ImageBox: {blocks: true, color: Clear}},
             {name: Group, FadeGroup: {}, Canvas: {}, children: [{name: Go, template: ui/theme/Button.yaml, with: {text: Start}}]},
             {name: Decoration, ImageBox: {}}])");
    const Subscription counting = CountClicks("Go");
    // Each case switches one obstacle on with true and off with false, and names the reason the
    // driver should give for refusing the tap.
    const struct {
        std::function<void(bool)> set;
        const char* reason;
    } cases[] = {
        {[](bool isSet) { The<Canvas>("Cover").GetNode().SetActive(isSet); }, "is covered by"},
        {[](bool isSet) { The<Button>("Go").interactable = !isSet; }, "is disabled"},
        {[](bool isSet) { The<FadeGroup>("Group").interactable = !isSet; }, "is disabled"},
        {[](bool isSet) { The<FadeGroup>("Group").takesTouches = !isSet; }, "takes no touches"},
        {[](bool isSet) { The<FadeGroup>("Group").alpha = isSet ? 0 : 1; }, "out of sight"},
        {[](bool isSet) { The<Canvas>("Group").SetEnabled(!isSet); }, "out of sight"},
    };
    for (const auto& c : cases) {
        clicks = 0;
        c.set(true);
        EXPECT_THAT([&] { screen.Tap("start"); }, ThrowsMessage<PlayError>(HasSubstr(c.reason)));
        // The driver refuses before it touches anything, so the same spot is touched directly to
        // prove that the input handling ignores it as well.
        Touch(FingerDown, {960, 540});
        Touch(FingerUp, {960, 540});
        EXPECT_EQ(clicks, 0) << c.reason;
        // With the obstacle gone the same button must work again, which shows that the obstacle
        // alone was to blame and leaves a clean start for the next case.
        c.set(false);
        screen.Tap("start");
        EXPECT_EQ(clicks, 1) << c.reason;
    }
}

TEST_F(WidgetControls, TwoFingersWorkTwoControlsAndAClickMayDestroyItsScreen) {
    Show(R"([{name: Mute, template: ui/theme/Toggle.yaml},
             {name: Quit, Widget: {anchor: BottomLeft, size: 100}, Button: {}}])");
    const Subscription quitting =
        The<Button>("Quit").onClicked.Subscribe([] { Scenes::FindNode("Screen")->DestroyNow(); });
    // Finger 1 rests on Quit while finger 2 taps the toggle. The held button must not keep the
    // second finger from its own control.
    Touch(FingerDown, {50, 50}, 1);
    Touch(FingerDown, {960, 540}, 2);
    Touch(FingerUp, {960, 540}, 2);
    EXPECT_TRUE(The<Toggle>("Mute").IsOn());
    EXPECT_TRUE(screen.Shows("Mute/On"));

    Touch(FingerDown, {960, 540}, 2);
    // This lift clicks Quit, which destroys the screen while finger 2 still presses the toggle.
    // The last lift then belongs to a control that is gone.
    Touch(FingerUp, {50, 50}, 1);
    Touch(FingerUp, {960, 540}, 2);
    EXPECT_FALSE(Scenes::FindNode("Screen"));
}

TEST_F(WidgetControls, ASliderFollowsTheFingerAndNotifiesForCodeEvenWhileHidden) {
    Show("[{name: Volume, template: ui/theme/Slider.yaml, Slider: {maxValue: 10, step: 1}}]");
    Slider& slider = The<Slider>("Volume");
    screen.Slide("Volume", 0.72f);
    // 0.72 of the track is 7.2, which the step of 1 turns into 7. The handle stands at 0.7 of the
    // track, on the value and not under the finger.
    EXPECT_EQ(slider.GetValue(), 7);
    const Rect track = slider.Track().WorldRect();
    EXPECT_NEAR(slider.handle->GetNode().Position().x, Mix(track.min.x, track.max.x, 0.7f), 0.01f);

    std::vector<float> notices;
    const Subscription listening = slider.onChanged.Subscribe([&](float value) { notices.push_back(value); });
    slider.GetNode().SetActive(false);
    // The slider already holds 7, so the first call is silent. 3 is a change, 99 is held to the
    // maximum of 10, and NAN brings no notice.
    for (const float value : {7.f, 3.f, 99.f, NAN}) slider.SetValue(value);
    EXPECT_THAT(notices, ElementsAre(3, 10));
}

TEST_F(WidgetControls, ADropdownNotifiesOfAChoiceButNotOfRefilling) {
    Show("[{name: Units, template: ui/theme/Dropdown.yaml, Widget: {anchor: Bottom}}]");
    Dropdown& dropdown = The<Dropdown>("Units");
    std::vector<int> notices;
    const Subscription listening = dropdown.onChanged.Subscribe([&](int index) { notices.push_back(index); });

    dropdown.SetOptions({"HP", "KW", "PS"});
    screen.Tap("Units");
    screen.Tap("PS");
    // Only the caption is left, so the choice has also closed the list.
    EXPECT_THAT(screen.Texts(), ElementsAre("PS"));

    screen.Tap("Units");
    Press(Key::Escape);
    // The open list uses up Escape, so the rest of the game must not see it as a press of Back.
    EXPECT_FALSE(Input::WasBackPressed());
    // Index 2 no longer exists among two options, so the choice falls back to the last one, and
    // this happens without a notice.
    dropdown.SetOptions({"Nm", "FtLbs"});
    EXPECT_THAT(screen.Texts(), ElementsAre("FtLbs"));
    EXPECT_THAT(notices, ElementsAre(2));
}

TEST_F(WidgetControls, DraggingAListCancelsTheTapAndRevealsWhatWasMasked) {
    ShowList();
    const Subscription first = CountClicks("First"), last = CountClicks("Last");
    EXPECT_THROW(screen.Tap("Last"), PlayError);

    // A movement of 5 units is still a tap. One of 100 is a drag, which scrolls by 100 / 1000 and
    // must not click.
    screen.Drag("First", {0, 5});
    EXPECT_EQ(clicks, 1);
    screen.Drag("First", {0, 100});
    game.RunFor(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(The<ScrollView>("List").Scroll().y, 0.1f, 0.02f);

    screen.Reveal("Last");
    EXPECT_NEAR(The<ScrollView>("List").Scroll().y, 1, 0.001f);
    screen.Tap("Last");
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetControls, TheMouseWheelScrollsOnlyTheListUnderItAndCountsAsAPinch) {
    ShowList();
    const ScrollView& list = The<ScrollView>("List");
    // This point is outside the list, so the list stays put while the pinch is still reported.
    game.Post({.kind = Wheel, .position = {100, 100}, .notches = -3});
    game.RunFrames();
    EXPECT_EQ(list.Scroll().y, 0);
    // Turned towards the player it spreads two fingers less: a pinch inwards.
    EXPECT_NEAR(Input::WheelPinch(), -3 * Input::PINCH_PER_NOTCH * 1080, 0.01f);

    game.Post({.kind = Wheel, .position = {960, 540}, .notches = -3});
    game.RunFrames();
    EXPECT_GT(list.Scroll().y, 0.05f);
    game.RunFrames();
    // No wheel event came in these frames, so the pinch has fallen back to 0 and is not added up
    // over time.
    EXPECT_EQ(Input::WheelPinch(), 0);

    game.Post({.kind = Wheel, .position = {960, 540}, .notches = 60});
    game.RunFrames();
    // The wheel stops exactly at the top, however far it is turned, whereas a finger can pull the
    // list beyond its end.
    EXPECT_EQ(list.Scroll().y, 0);
}

TEST_F(WidgetControls, AListGlidesAfterAFlickAndSpringsBackWhileTheGameIsPaused) {
    ShowList();
    const ScrollView& list = The<ScrollView>("List");
    // With game time standing still, the glide and the spring must run on a clock that the scale
    // does not touch.
    Time::SetScale(0);

    // Pulling down at the top takes the list past its end, to a scroll below 0, and it returns by
    // itself after the finger lifts.
    screen.Drag("List", {0, -150});
    EXPECT_LT(list.Scroll().y, -0.01f);
    game.RunFor(1);
    EXPECT_NEAR(list.Scroll().y, 0, 0.001f);

    screen.Drag("List", {0, 100}, 0.1, true);
    game.RunFor(3);
    // The drag itself accounts for only 0.1, so the rest comes from gliding on. The next flick
    // covers 0.5 and must come to rest at the end, not beyond it.
    EXPECT_GT(list.Scroll().y, 0.25f);
    screen.Drag("List", {0, 500}, 0.05, true);
    game.RunFor(3);
    EXPECT_NEAR(list.Scroll().y, 1, 0.001f);
}

TEST_F(WidgetControls, TextEntryCountsCharactersAndTellsHowItEnded) {
    const auto typing = TextEntry::Open("Año", 5);
    Press(Key::Backspace);
    // Backspace leaves two characters, and three more fit within the limit of 5, so the last two
    // typed are dropped. Each ñ counts once although it takes two bytes in UTF-8.
    screen.Type("ñ<s>!");
    EXPECT_TRUE(screen.ShowsText("Aññ<s"));
    screen.Tap("common.ok");
    EXPECT_EQ(typing->text, "Aññ<s");
    EXPECT_EQ(typing->status, TextEntry::Status::Done);

    // The two entries open in this order, and opening the second ends the first with LostFocus.
    // Backspace on the empty text must do no harm.
    const auto replaced = TextEntry::Open(""), cancelled = TextEntry::Open("");
    Press(Key::Backspace);
    Press(Key::Escape);
    EXPECT_EQ(replaced->status, TextEntry::Status::LostFocus);
    EXPECT_EQ(cancelled->status, TextEntry::Status::Cancelled);
    EXPECT_TRUE(screen.Texts().empty());
}

TEST_F(WidgetControls, TheTextCheckFindsEachKindOfFault) {
    // A label with an unknown key reports an error when it loads, so the error has to be announced
    // beforehand.
    game.ExpectError("no.such.key");
    const struct {
        const char* children;
        const char* problem;
    } cases[] = {
        {"[{Widget: {size: [60, 40]}, Label: {text: Much too long for this}}]", "does not fit"},
        {"[{Widget: {anchor: Right, at: [150, 0], size: 200}, Label: {text: Over the edge}}]", "is cut off"},
        {"[{Label: {text: One}}, {Label: {text: Other}}]", "overlaps"},
        {"[{Label: {key: no.such.key}}]", "is a key"},
        {"[{Label: {text: '{0} coins'}}]", "not filled"},
    };
    for (const auto& c : cases) {
        Show(c.children);
        // Exactly one problem may be found, so a case also fails when a second check reacts to the
        // same label.
        EXPECT_THAT(screen.TextProblems(), ElementsAre(HasSubstr(c.problem)));
        Scenes::FindNode("Screen")->DestroyNow();
    }
    // The panel hides the first label, so it neither overlaps the one in front nor counts as text
    // on the screen.
    Show("[{Label: {text: Behind}}, {ImageBox: {style: Panel}}, {Label: {key: common.back}}]");
    Play("language es\ncheck-text\nexpect-text Atrás\nexpect-no-text Behind");
}

}  // namespace
}  // namespace vantrel
