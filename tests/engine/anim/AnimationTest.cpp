/*
 * Drives tweens, clips and tween players through a simulated game whose frames last 0.05 s, so
 * that a count of frames stands for a known time: 20 frames are one second. The fixture's tests
 * set an animation going, let frames pass and compare the node or its components with the value
 * due at that moment. Tweens made in code mostly act on the fixture's node and lamp, while clips
 * and tween players are read from scenes in YAML and reach properties and methods by name.
 */
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenPlayer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Label.h"
#include "tests/support/EngineTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimatedLamp : public Component {
public:
    Color color = Color::WHITE;
    std::vector<int> notes;

    void Describe(Fields& fields) override {
        fields("color", color);
        // Makes the method callable by name, which is how the clip's cue `.Note(2)` reaches it
        // with its argument.
        fields.Method("Note", this, &AnimatedLamp::Note);
    }
    void Note(int note) { notes.push_back(note); }
};

REGISTER_TYPE(AnimatedLamp);

class Animation : public EngineTest {
protected:
    // The members below are built before this body runs, so the first frame already sees the node
    // with its lamp.
    Animation() : EngineTest({.frameDuration = 0.05}) { game.RunFrames(); }

    Ref<Node> node = Node::Create("Node");
    Ref<AnimatedLamp> lamp = node->Add<AnimatedLamp>();
};

TEST(Eases, AreContinuousAndPassThroughTheirKnownPoints) {
    for (const EnumNames::Entry& entry : EnumNames::Of<Ease>().Entries()) {
        const auto ease = static_cast<Ease>(entry.value);
        // Step is left out because it jumps. For the other eases, neighbouring samples 0.001 apart
        // may differ by 0.02 at most, so a break in a curve shows up as a larger difference.
        for (float t = 0; t < 1 && ease != Ease::Step; t += 0.001f) {
            ASSERT_NEAR(ApplyEase(ease, t), ApplyEase(ease, t + 0.001f), 0.02f) << entry.name << " at " << t;
        }
    }
    // OutQuad gives 1 - 0.5² = 0.75 and InOutQuad 2 · 0.25² = 0.125, while OutBack overshoots its
    // end by a tenth near 0.58.
    EXPECT_FLOAT_EQ(ApplyEase(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::InOutQuad, 0.25f), 0.125f);
    EXPECT_NEAR(ApplyEase(Ease::OutBack, 0.58f), 1.1f, 0.005f);
}

TEST_F(Animation, ASeriesStartsEachStepFromWhatItFinds) {
    // The call sets the scale to 3 at 0.5 s, and the scaling that follows must start from there,
    // not from the scale of 1 that the node had when the series was built.
    const Tween series = Tween::Series(*node)
                             .Pause(0.5f)
                             .Then([&] { node->SetLocalScale(Vec3(3)); })
                             .Then(Tween::Scale(*node, Vec3(1), 1).Eased(Ease::Linear))
                             .With(Tween::Jump(*node, {10, 0, 0}, 4, 1))
                             .Then(Tween::Fade(*lamp, 0, 0.5f));
    // One second in, the pause of 0.5 s is over and the scaling and the jump are halfway: 3
    // towards 1 gives 2, and the jump is at x 5 and at its full height of 4. The fade waits for
    // both, so the lamp is still white.
    game.RunFrames(20);
    EXPECT_TRUE(IsNear(node->LocalScale(), Vec3(2)));
    EXPECT_TRUE(IsNear(node->LocalPosition(), {5, 4, 0}));
    EXPECT_EQ(lamp->color, Color::WHITE);
    // The parts last 0.5 + 1 + 0.5 s, which these 40 frames cover exactly.
    game.RunFrames(20);
    EXPECT_EQ(lamp->color, Color::WHITE.WithAlpha(0));
    EXPECT_FALSE(series.IsRunning());
}

TEST_F(Animation, OnlyUnscaledTweensRunInAPause) {
    Time::SetScale(0);
    game.RunFrames();
    Tween::Move(*node, RIGHT, 0.1f);
    Tween::Scale(*node, Vec3(2), 0.1f).Unscaled();
    // Two frames make up the whole 0.1 s, so the unscaled tween ends while the scaled one has not
    // moved at all.
    game.RunFrames(2);
    EXPECT_EQ(node->LocalPosition(), Vec3(0));
    EXPECT_EQ(node->LocalScale(), Vec3(2));
}

TEST_F(Animation, StoppingLeavesTheValueAndFinishingEndsThePlay) {
    Tween::Move(*node, RIGHT, 1).Eased(Ease::Linear).WhenFinished([&] { lamp->Note(1); });
    const Tween blink =
        Tween::Series(*lamp).Then(Tween::Fade(*lamp, 0.25f, 0.2f)).Then(Tween::Fade(*lamp, 1, 0.2f)).Repeat();
    // After 0.6 s the blink, whose round lasts 0.4 s, is at the end of its second fade down, and
    // the move has covered 0.6 of its way.
    game.RunFrames(12);
    EXPECT_NEAR(lamp->color.a, 0.25f, 0.001f);

    // Stopping goes by target: the node's move halts where it is, without its finishing call, and
    // the lamp's blink goes on. Finishing then takes the lamp to the end of its series, alpha 1,
    // and the repetition ends too.
    Tween::StopAll(*node);
    EXPECT_TRUE(blink.IsRunning());
    Tween::FinishAll(*lamp);
    // Long enough for the move to have passed its full second, had it still been running.
    game.RunFrames(15);
    EXPECT_TRUE(IsNear(node->LocalPosition(), RIGHT * 0.6f));
    EXPECT_EQ(lamp->color.a, 1);
    EXPECT_TRUE(lamp->notes.empty());
}

TEST_F(Animation, OnlyATweenThatComesToAnEndIsUnderWay) {
    Tween::Series(*lamp).Then(Tween::Fade(*lamp, 0.25f, 0.2f)).Then(Tween::Fade(*lamp, 1, 0.2f)).Repeat();
    Tween::Move(*node, RIGHT, 0.5f);
    game.RunFrames();
    // A series that repeats without end does not count as under way, whereas the move does until
    // its 0.5 s are over.
    EXPECT_FALSE(Tween::IsUnderWay(*lamp));
    EXPECT_TRUE(Tween::IsUnderWay(*node));
    game.RunFrames(12);
    EXPECT_FALSE(Tween::IsUnderWay(*node));
}

TEST_F(Animation, ASeriesEndsWhenOneOfItsCallsDestroysTheTarget) {
    bool wentOn = false;
    // The first call destroys the series' own target, so neither the move nor the last call may
    // run. The reference to the node then reads as empty.
    Tween::Series(*node).Then([&] { node->DestroyNow(); }).Then(Tween::Move(*node, UP, 0)).Then([&] { wentOn = true; });
    game.RunFrames(2);
    EXPECT_FALSE(node || wentOn);
}

TEST_F(Animation, AClipMakesItsCallsInOrderAndPlaysAgainWhenActivated) {
    LoadScene(R"(nodes:
      - name: Sign
        AnimatedLamp: {}
        ClipPlayer:
          tracks:
            - {property: Arrow.position.y, keys: [[0, 0], [1, 10]], isRelative: true}
            - {property: .color, keys: [[0.5, "#FF0000"], [1, "#0000FF"]]}
          cues:
            - {at: 0.52, call: .Note(2)}
            - {at: 0.51, call: .Note(1)}
            - {at: 1.01, call: .SetActive(false)}
            - {at: 1.02, call: .Note(3)}
        children: [{name: Arrow, position: [7, 5, 0]}])");
    Node& original = *Scenes::FindNode("Sign");
    // At 0.75 s the arrow has risen by 7.5 from its own height of 5, as the track is relative, and
    // the colour is halfway from red to blue. The cues at 0.51 and 0.52 fall within one frame and
    // are called by time, not in the order written.
    game.RunFrames(15);
    EXPECT_TRUE(IsNear(original.Child(0).LocalPosition(), {7, 12.5f, 0}));
    EXPECT_NEAR(original.Get<AnimatedLamp>()->color.b, 0.5f, 0.001f);

    // The copy is taken in mid-play but starts at the beginning: its arrow stands at its resting
    // place, and its colour holds the first key, red, ahead of that key's time.
    Node& copy = Instantiate(original);
    EXPECT_TRUE(IsNear(copy.Child(0).LocalPosition(), {7, 5, 0}));
    EXPECT_EQ(copy.Get<AnimatedLamp>()->color.b, 0);
    // This takes the original past 1.01 s, where it deactivates itself. The cue at 1.02 falls in
    // the same frame and is no longer called, so 3 is missing from the notes.
    game.RunFrames(10);
    EXPECT_FALSE(original.IsActive());
    EXPECT_THAT(original.Get<AnimatedLamp>()->notes, ElementsAre(1, 2));

    // Activation plays the clip from its start and from the arrow's resting place. If the relative
    // track took the current height as its base, the arrow would climb further with each play.
    original.SetActive(true);
    EXPECT_TRUE(IsNear(original.Child(0).LocalPosition(), {7, 5, 0}));
    game.RunFrames(25);
    EXPECT_THAT(original.Get<AnimatedLamp>()->notes, ElementsAre(1, 2, 1, 2));
}

TEST_F(Animation, ATweenPlayerHoldsItsStartDuringTheDelayAndEndsAtRest) {
    LoadScene("nodes: [{name: Go, scale: 2, TweenPlayer: {property: .scale, from: 0, delay: 5, duration: 0.2}}]");
    const Ref<TweenPlayer> player = Scenes::Find<TweenPlayer>();
    // Half a second is well within the delay of 5 s, yet the node already shows the starting scale
    // of 0 instead of its own 2.
    game.RunFrames(10);
    EXPECT_EQ(player->GetNode().LocalScale(), Vec3(0));

    player->delay = 0;
    player->Play();
    // Four frames are the full 0.2 s. No end value is given, so the tween ends at the scale that
    // the scene set.
    game.RunFrames(4);
    EXPECT_TRUE(player->IsFinished());
    EXPECT_EQ(player->GetNode().LocalScale(), Vec3(2));
}

TEST_F(Animation, AWidgetSlidesToItsAnchorOnAnyScreenAndFades) {
    LoadScene(R"(nodes:
      - name: Hud
        Canvas: {}
        children:
          - name: Toast
            TweenPlayer: {property: .position.x, from: 400, isRelative: true, duration: 0.2}
            Widget: {anchor: Right, margin: 48, size: 100}
            FadeGroup: {}
            Label: {text: Go})");
    Node& toast = *Scenes::FindNode("Toast");
    Tween::Fade(*toast.Get<FadeGroup>(), 0.5f, 0.1f);
    Tween::Fade(*toast.Get<Label>(), 0.25f, 0.1f);
    for (const int width : {1920, 2520}) {
        game.Resize({width, 1080});
        game.RunFrames();
        toast.SetActive(false);
        toast.SetActive(true);
        // The resting right edge lies 48 inside the screen, and the slide starts 400 further
        // right: width - 48 + 400 = width + 352. Switching the node off and on starts the slide
        // again at each width.
        EXPECT_NEAR(toast.Get<Widget>()->WorldRect().max.x, width + 352, 0.1);
        game.RunFrames(4);
        EXPECT_NEAR(toast.Get<Widget>()->WorldRect().max.x, width - 48, 0.1);
    }
    EXPECT_EQ(toast.Get<FadeGroup>()->alpha, 0.5f);
    EXPECT_EQ(toast.Get<Label>()->color.a, 0.25f);
}

TEST_F(Animation, AMisspeltPropertyIsAContentError) {
    WriteContent("templates/Bad.yaml", "name: Bad\nTweenPlayer: {property: .colour}");
    // The message must name the file with the line of the property, which is the second, and the
    // word that was not found.
    EXPECT_THAT([] { Template::Load("templates/Bad.yaml"); },
                testing::ThrowsMessage<DataError>(AllOf(HasSubstr("Bad.yaml:2"), HasSubstr("colour"))));
}

}  // namespace
}  // namespace vantrel
