/*
 * Feeds engine readings to an EngineSoundBridge on a car and analyses the sound that comes out.
 * TestBed hands its reading to the bridge in each frame, Fit instantiates engine templates under a
 * node, and Hear sets speed and load, lets the sound settle and returns a short recording. The
 * tests look at pitch, at loudness across the speed range, and at the one-shot sounds of a gear
 * change.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/SoundSource.h"
#include "engine/content/Assets.h"
#include "engine/scene/Template.h"
#include "kit/engine_sound/EngineSound.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Listening.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TestBed : public Component {
public:
    EngineReading reading{.maxRpm = 8000, .load = 1, .gear = 2};

private:
    void OnFrame() override { Get<EngineSoundBridge>()->Feed(reading); }
};

REGISTER_TYPE(TestBed);

class EngineSounds : public EngineTest {
protected:
    EngineSounds() {
        LoadScene("nodes: [{name: Camera, position: [0, 0, -3], Camera: {isMain: true}}]");
        car->Add<EngineSoundBridge>();
    }

    static Node& Fit(const std::string& name, Node& parent) {
        return Instantiate(Assets::Require<Template>("templates/engine_sounds/" + name + ".yaml"), parent);
    }

    std::vector<float> Hear(float rpm, float load) {
        bed->reading.rpm = rpm;
        bed->reading.load = load;
        // The first 0.3 s are recorded only to be dropped, so that the change from the previous
        // reading is not measured.
        const Recording settling(game, 0.3);
        return Recording(game, 0.25).left;
    }

    // Members are initialised in order of declaration and before the constructor's body, so car
    // must stay above bed. The bridge is added later still, which is early enough because TestBed
    // looks for it only in a frame.
    Ref<Node> car = Node::Create("Car");
    Ref<TestBed> bed = car->Add<TestBed>();
};

TEST_F(EngineSounds, SoundAtTheirFiringRate) {
    const struct {
        const char* name;
        float cylinders;
    } cases[] = {{"Inline4", 4}, {"Inline4Low", 4}, {"Flat4", 4},  {"Inline6", 6},
                 {"V8", 8},      {"V12", 12},       {"V12Low", 12}};
    for (const auto& c : cases) {
        Node& engine = Fit(c.name, *car);
        for (const float rpm : {2000.f, 4300.f, 7900.f}) {
            // A four-stroke cylinder fires once in two turns, so the rate is rpm / 60 / 2 for each
            // cylinder. Four cylinders at 4300 rpm give about 143 Hz.
            const float firingRate = rpm / 120 * c.cylinders;
            const std::vector<float> heard = Hear(rpm, 1);
            EXPECT_NEAR(StrongestFrequency(heard, firingRate * 0.94f, firingRate * 1.06f) / firingRate, 1, 0.012f)
                << c.name << " at " << rpm;
            // Some frequency in the searched band is always the strongest, even in noise, so the
            // firing rate must also carry a fair part of the loudness.
            EXPECT_GT(AmplitudeAt(heard, firingRate), 0.05f * RootMeanSquare(heard)) << c.name << " at " << rpm;
        }
        // Gone at once, so that the next engine is heard alone.
        engine.DestroyNow();
    }
}

TEST_F(EngineSounds, HaveNoHoleBetweenLayersAndDieAwayWhenNoLongerFed) {
    Fit("V8", *car);
    float last = RootMeanSquare(Hear(1000, 1));
    for (float rpm = 1100; rpm < 8000; rpm *= 1.1f) {
        const float level = RootMeanSquare(Hear(rpm, 1));
        // Speed rises by a tenth at each step, and no step may lose more than 30% of the level
        // before it. The exchange stores the new level for the next step.
        EXPECT_GT(level, 0.7f * std::exchange(last, level)) << rpm;
    }
    // Here last is the full-load level at about 7400 rpm, close enough to compare with 7500 rpm
    // off load.
    EXPECT_LT(RootMeanSquare(Hear(7500, 0)), 0.7f * last);

    // Hear still changes the reading, but a disabled bed no longer passes it on.
    bed->SetEnabled(false);
    EXPECT_LT(Peak(Hear(7500, 1)), 0.0001f);
}

TEST_F(EngineSounds, AShiftUnderBoostClunksAndBlowsOffOnce) {
    Node& engine = Fit("Inline4", *car);
    Fit("Turbo", engine);
    Fit("Shift", engine);
    bed->reading.rpm = 6500;
    game.RunFor(2);

    std::vector<std::string> started;
    // Listening starts only after two seconds under load, so the sounds begun while fitting do not
    // count. The steady second that follows must start none.
    const Subscription ear = Audio::onSoundStarted.Subscribe(
        [&](SoundSource&, const Sound& sound) { started.push_back(sound.AssetPath()); });
    game.RunFor(1);
    EXPECT_THAT(started, IsEmpty());
    // Out of gear and back in is a single shift, so each of the two sounds may start only once, in
    // the order given below.
    bed->reading.gear = 0;
    game.RunFor(0.3);
    bed->reading.gear = 3;
    game.RunFor(1);
    EXPECT_THAT(started, ElementsAre(HasSubstr("Shift"), HasSubstr("BlowOff")));
}

}  // namespace
}  // namespace vantrel
