/*
 * Posts window events to a simulated game and checks the input state that the next frame shows.
 * Events wait until a frame runs, so those posted between two frames arrive together, in order.
 * What happened during a frame, such as a press, a release or a finger's movement, is reported for
 * that frame and gone in the next.
 */
#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"

namespace vantrel {
namespace {

using InputTest = EngineTest;
using enum WindowEvent::Kind;

TEST_F(InputTest, SeesAKeyThatWentDownAndUpWithinOneFrame) {
    game.Post({.kind = KeyDown, .key = Key::Escape});
    game.Post({.kind = KeyUp, .key = Key::Escape});
    game.RunFrames();
    // For this one frame the key counts as held and as released. If the later event simply
    // replaced the earlier one, a quick tap would be lost.
    EXPECT_TRUE(Input::WasBackPressed() && Input::IsHeld(Key::Escape) && Input::WasReleased(Key::Escape));
    game.RunFrames();
    EXPECT_FALSE(Input::WasBackPressed() || Input::IsHeld(Key::Escape) || Input::WasReleased(Key::Escape));
}

TEST_F(InputTest, ARepeatTypesButDoesNotPress) {
    game.Post({.kind = KeyDown, .key = Key::Backspace});
    game.RunFrames();
    game.Post({.kind = Text, .text = "ñ"});
    game.Post({.kind = KeyRepeat, .key = Key::Backspace});
    // The first press was seen in the frame before. In this one the typed text and the repeated
    // key both count as keystrokes, in the order posted, but not as a new press.
    game.RunFrames();
    EXPECT_FALSE(Input::WasPressed(Key::Backspace));
    ASSERT_EQ(Input::Keystrokes().size(), 2u);
    EXPECT_EQ(Input::Keystrokes()[0].text, "ñ");
    EXPECT_EQ(Input::Keystrokes()[1].key, Key::Backspace);
}

TEST_F(InputTest, AFingerKeepsItsIdentityWhenTheDeviceReusesANumber) {
    game.Post({.kind = FingerDown, .finger = 0, .position = {10, 10}});
    game.Post({.kind = FingerDown, .finger = 1, .position = {500, 10}});
    game.RunFrames();
    const int first = Input::Fingers()[0].id, second = Input::Fingers()[1].id;

    game.Post({.kind = FingerUp, .finger = 0, .position = {10, 10}});
    // The device gives the number 0 to a new touch in the same frame in which the old one ends.
    // Both are listed side by side, and the new one gets an identity of its own.
    game.Post({.kind = FingerDown, .finger = 0, .position = {90, 90}});
    game.Post({.kind = FingerMove, .finger = 1, .position = {504, 10}});
    game.Post({.kind = FingerMove, .finger = 1, .position = {510, 12}});
    // No finger with this number went down, so the movement adds nothing to the list.
    game.Post({.kind = FingerMove, .finger = 7, .position = {1, 1}});
    game.RunFrames();
    ASSERT_EQ(Input::Fingers().size(), 3u);
    EXPECT_TRUE(Input::FindFinger(first)->wentUp);
    // Both movements of the frame add up: from 500 to 510 across and from 10 to 12 down.
    EXPECT_EQ(Input::FindFinger(second)->delta, Vec2(10, 2));
    EXPECT_TRUE(Input::Fingers()[2].wentDown && Input::Fingers()[2].id != first);

    // A finger that went up is listed for one more frame and then dropped, and a finger at rest
    // has no movement left over.
    game.RunFrames();
    EXPECT_EQ(Input::FindFinger(first), nullptr);
    EXPECT_EQ(Input::FindFinger(second)->delta, Vec2(0, 0));
}

TEST_F(InputTest, LosingTheFocusReleasesEverything) {
    game.Post({.kind = KeyDown, .key = Key::W});
    game.Post({.kind = FingerDown});
    game.RunFrames();
    game.Post({.kind = FocusLost});
    game.RunFrames();
    EXPECT_FALSE(Input::IsHeld(Key::W));
    // The finger ends as cancelled, so that it can be told from one that was lifted.
    EXPECT_TRUE(Input::Fingers()[0].wentUp && Input::Fingers()[0].wasCancelled);

    // The device's own release comes late, for a finger that has already ended, and must not bring
    // it back.
    game.Post({.kind = FingerUp});
    game.RunFrames();
    EXPECT_TRUE(Input::Fingers().empty());
}

}  // namespace
}  // namespace vantrel
