/*
 * Drives on-screen controls with posted window events and reads the outcome from VirtualInput. The
 * fixture loads the rig into a canvas where a unit is a pixel, so widget centres serve directly as
 * touch positions. Show picks one layout, and Touch posts an event and runs a frame, because input
 * is taken in only when a frame runs. Steering moves gradually, so those tests also let time pass
 * before they expect a full value.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/Widget.h"
#include "kit/touch_controls/TouchRig.h"
#include "tests/support/EngineTest.h"

namespace vantrel {
namespace {

using enum WindowEvent::Kind;
using enum DriveAxis;

class TouchControls : public EngineTest {
protected:
    /// One pixel to a unit.
    TouchControls() : EngineTest({.size = {1920, 1080}}) {
        LoadScene("nodes: [{name: Hud, Canvas: {}, children: [{template: ui/controls/TouchControls.yaml}]}]");
        game.RunFrames();
    }

    void Show(const std::string& layout) {
        // Children with another name are switched off, so an unknown layout name would leave none
        // on. The frame afterwards lets the change take effect before a position is read.
        for (const Ref<Node>& child : Scenes::Find<TouchRig>()->GetNode().Children())
            child->SetActive(child->Name() == layout);
        game.RunFrames();
    }

    static Vec2 CenterOf(const std::string& path) {
        return Scenes::FindNode(path)->Get<Widget>()->WorldRect().Center();
    }

    void Touch(WindowEvent::Kind kind, Vec2 position, int finger = 0) {
        game.Post({.kind = kind, .finger = finger, .position = position});
        game.RunFrames();
    }
};

TEST_F(TouchControls, KeysFeedTheAxes) {
    const struct {
        Key key;
        DriveAxis axis;
        float value;
    } cases[] = {{Key::Left, Steering, -1}, {Key::A, Steering, -1}, {Key::Right, Steering, 1},
                 {Key::D, Steering, 1},     {Key::Up, Throttle, 1}, {Key::W, Throttle, 1},
                 {Key::Down, Brake, 1},     {Key::S, Brake, 1},     {Key::Space, Handbrake, 1}};
    for (const auto& c : cases) {
        game.Post({.kind = KeyDown, .key = c.key});
        // Long enough for steering to reach its full value exactly; the wait after the key is
        // released brings it back to exactly 0 for the next case.
        game.RunFor(0.25);
        EXPECT_EQ(VirtualInput::Axis(c.axis), c.value) << EnumName(c.key);
        game.Post({.kind = KeyUp, .key = c.key});
        game.RunFor(0.15);
        EXPECT_EQ(VirtualInput::Axis(c.axis), 0) << EnumName(c.key);
    }
}

TEST_F(TouchControls, SteeringKeysTurnTheWheelGraduallyAndSwapSidesAtOnce) {
    game.Post({.kind = KeyDown, .key = Key::Right});
    game.RunFor(0.1);
    const float halfway = VirtualInput::Axis(Steering);
    EXPECT_GT(halfway, 0.25f);
    EXPECT_LT(halfway, 0.75f);

    // Both events arrive within one frame. Steering must drop its rightward share at once, then
    // build up from the centre, so it cannot yet be as far left as it was right.
    game.Post({.kind = KeyUp, .key = Key::Right});
    game.Post({.kind = KeyDown, .key = Key::Left});
    game.RunFrames();
    EXPECT_LE(VirtualInput::Axis(Steering), 0) << "catching a slide does not wait for the wheel to unwind";
    EXPECT_GT(VirtualInput::Axis(Steering), -halfway);
    game.RunFor(0.3);
    EXPECT_EQ(VirtualInput::Axis(Steering), -1);
}

TEST_F(TouchControls, TwoThumbsSlideBetweenButtonsAndKeepHoldWhenTheyStray) {
    Touch(FingerDown, CenterOf("Arrows/Left"), 0);
    EXPECT_THAT(VirtualInput::Axis(Steering), testing::AllOf(testing::Lt(0), testing::Gt(-0.2f)));
    Touch(FingerDown, CenterOf("Throttle"), 1);
    // This point lies off the buttons, yet the finger keeps hold of Left and steering goes on to
    // full lock. Sliding onto another button below does change the hold.
    Touch(FingerMove, {900, 900}, 0);
    game.RunFor(0.25);
    EXPECT_EQ(VirtualInput::Axis(Steering), -1);
    EXPECT_EQ(VirtualInput::Axis(Throttle), 1);

    Touch(FingerMove, CenterOf("Arrows/Right"), 0);
    EXPECT_GT(VirtualInput::Axis(Steering), 0);
    Touch(FingerMove, CenterOf("Brake"), 1);
    // Pedals have no ramp: one frame is enough to let go of the throttle and apply the full brake.
    EXPECT_EQ(VirtualInput::Axis(Throttle), 0);
    EXPECT_EQ(VirtualInput::Axis(Brake), 1);
}

TEST_F(TouchControls, NothingStaysHeldAfterALostFocusOrAChangeOfLayout) {
    Touch(FingerDown, CenterOf("Throttle"));
    Touch(FocusLost, {});
    EXPECT_EQ(VirtualInput::Axis(Throttle), 0);

    Touch(FingerDown, CenterOf("Throttle"));
    Show("Analog");
    // The finger lifts while its layout is switched off, so the button never sees it go and must
    // have let go by itself.
    Touch(FingerUp, {});
    Show("Digital");
    EXPECT_EQ(VirtualInput::Axis(Throttle), 0);
}

TEST_F(TouchControls, TheQuickestTapPressesAKeyOnce) {
    // Down and up come before the same frame, so a control that looked only at the final state
    // would miss the tap.
    game.Post({.kind = FingerDown, .finger = 0, .position = CenterOf("Nitro")});
    Touch(FingerUp, CenterOf("Nitro"));
    EXPECT_TRUE(VirtualInput::WasPressed(Key::Q));
    game.RunFrames();
    EXPECT_FALSE(VirtualInput::IsHeld(Key::Q));

    Touch(FingerDown, CenterOf("Nitro"));
    game.RunFrames();
    // A press is reported in the first frame only, while the hold lasts as long as the finger
    // does.
    EXPECT_TRUE(VirtualInput::IsHeld(Key::Q) && !VirtualInput::WasPressed(Key::Q));
}

TEST_F(TouchControls, ThePadSteersByTheFirstFingersPlaceAndCentresItself) {
    Show("Analog");
    const Vec2 center = CenterOf("Pad");
    // Five pixels off the centre is too little to steer.
    Touch(FingerDown, center + Vec2(5, 0));
    EXPECT_EQ(VirtualInput::Axis(Steering), 0);
    Touch(FingerMove, center + Vec2(-89, 60));
    // The second finger lands far to the right but must not move the axis. The first finger's
    // vertical offset of 60 does not count either.
    Touch(FingerDown, center + Vec2(150, 0), 1);
    EXPECT_NEAR(VirtualInput::Axis(Steering), -0.5f, 0.01f);
    Touch(FingerMove, center + Vec2(900, 0));
    EXPECT_EQ(VirtualInput::Axis(Steering), 1);
    Touch(FingerUp, center);
    game.RunFor(0.2);
    EXPECT_EQ(VirtualInput::Axis(Steering), 0);
}

TEST_F(TouchControls, TheWheelTurnsWithTheFingerFromWhereverItIsHeld) {
    Show("SteeringWheel");
    // Angles start at +y and grow towards +x, on a circle 180 pixels from the centre.
    const auto onRim = [center = CenterOf("Wheel")](float degrees) {
        return center + 180.f * Vec2(std::sin(degrees * DEG_TO_RAD), std::cos(degrees * DEG_TO_RAD));
    };
    Touch(FingerDown, onRim(160));
    EXPECT_EQ(VirtualInput::Axis(Steering), 0);
    // Only the turn since the grab counts: 210 - 160 = 50 degrees give 0.5, so full lock takes 100
    // degrees. The move also crosses 180 degrees, where a plain atan2 angle would jump.
    Touch(FingerMove, onRim(210));
    EXPECT_NEAR(VirtualInput::Axis(Steering), 0.5f, 0.001f);
    EXPECT_GT(CenterOf("Mark").x, CenterOf("Wheel").x + 100);

    // Turning past the lock winds nothing up.
    Touch(FingerMove, onRim(330));
    // The move to 330 asks for 170 degrees and is held at 100. Coming back by 20 leaves 80, hence
    // 0.8; had the excess been kept, the axis would still be at 1.
    Touch(FingerMove, onRim(310));
    EXPECT_NEAR(VirtualInput::Axis(Steering), 0.8f, 0.001f);
}

TEST_F(TouchControls, TiltSteersOnlyWhileItsSwitchIsOn) {
    game.Post({.kind = Acceleration, .acceleration = {0.6f, -0.57f, -0.57f}});
    game.RunFor(0.5);
    EXPECT_EQ(VirtualInput::Axis(Steering), 0);
    // No new reading is posted after this, so the tilt sent earlier must have been kept while the
    // switch was off.
    Scenes::Find<TouchRig>()->SetSwitch("Tilt", true);
    game.RunFor(0.5);
    EXPECT_NEAR(VirtualInput::Axis(Steering), 1, 0.01f);
}

}  // namespace
}  // namespace vantrel
