/*
 * Listens to what the mixer puts out: a generated sine is played through sound sources in a
 * simulated game, recorded, and measured by level, peak, frequency or step between samples.
 * Recording runs the game on, so each measurement also uses up time of the sounds being played.
 * The remaining tests follow the state of a source when there is no device, or when its sound
 * cannot be loaded.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/SoundSource.h"
#include "engine/content/Assets.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Listening.h"

namespace vantrel {
namespace {

class Mixing : public EngineTest {
protected:
    /// Half a second of a sine of 1000 Hz.
    Mixing() {
        // 22050 samples at 44100 a second last half a second, which the times in the tests below
        // rely on.
        std::vector<float> samples(22050);
        // A cycle takes 44.1 samples, so 441 samples hold ten whole cycles and the phase can start
        // again there without a jump. The sound is 50 such blocks long, so its end also joins its
        // beginning smoothly when it loops.
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.5f * std::sin(2 * PI * static_cast<float>(i % 441) / 44.1f);
        WriteContent("Sine.wav", EncodeWav(samples, 1, 44100));
    }

    // The fields are pasted into the source's mapping and may be empty, since YAML allows a
    // trailing comma there. The sound starts as soon as the scene is loaded.
    SoundSource& AddSource(const std::string& fields) {
        LoadScene("nodes: [{name: Source, SoundSource: {sound: Sine.wav, playsWhenEnabled: true, " + fields + "}}]");
        return *Scenes::FindAll<SoundSource>().back();
    }

    float Level() {
        // The first 0.1 s is thrown away so that a change of volume, place or group can settle. A
        // call therefore takes 0.3 s of game time, which must fit into the half second of a sound
        // that does not loop.
        const Recording settling(game, 0.1);
        return RootMeanSquare(Recording(game, 0.2).left);
    }
};

TEST_F(Mixing, ASoundEndsOnTheUnscaledClockWithoutADevice) {
    Time::SetScale(0);
    SoundSource& source = AddSource("pitch: 0.5");
    // At half pitch the sound lasts 1 s. It has played for 0.5 + 0.45 = 0.95 s at the first check,
    // as the 3 s of pause do not count, and for 1.05 s at the second. The time scale of 0 holds
    // nothing up.
    game.RunFor(0.5);
    Audio::SetPaused(true);
    game.RunFor(3);
    Audio::SetPaused(false);
    game.RunFor(0.45);
    EXPECT_TRUE(source.IsPlaying());
    game.RunFor(0.1);
    EXPECT_FALSE(source.IsPlaying());

    // Playing has no effect on a disabled source, but enabling it starts the sound because of
    // playsWhenEnabled.
    source.SetEnabled(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.SetEnabled(true);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Mixing, ALoopFollowsItsPitchAndNeitherLoopsNorStopsWithAClick) {
    SoundSource& source = AddSource("loops: true, pitch: 0.4");
    const Recording settling(game, 0.1);
    // At a pitch of 0.4 the loop takes 1.25 s, so its seam falls within the recording, and the
    // 1000 Hz are heard as 400.
    std::vector<float> heard = Recording(game, 1.5).left;
    EXPECT_NEAR(StrongestFrequency(std::span(heard).last(11025), 200, 1200), 400, 2);

    source.Stop();
    const Recording end(game, 0.2);
    heard.insert(heard.end(), end.left.begin(), end.left.end());
    // A sine of peak A changes by at most 2π · 400 · A / rate from one sample to the next. A click
    // at the seam or at the stop would exceed that by more than the tenth allowed here.
    EXPECT_LT(LargestStep(heard), 1.1f * Peak(heard) * 2 * PI * 400 / Audio::RECORDING_RATE);
    EXPECT_LT(Peak(std::span(heard).last(4000)), 0.0001f);
}

TEST_F(Mixing, SingleSoundsOverlapAndTheirSumDoesNotClip) {
    SoundSource& source = AddSource("volume: 0.5");
    const float one = Level();
    // Both sounds start together and in phase, so their levels add up: 1 + 0.5 of the single one.
    source.Play();
    source.PlayOnce(source.sound, 0.5f);
    EXPECT_NEAR(Level() / one, 1.5f, 0.03f);

    // Without a limit, 200 sines of amplitude 0.5 at a volume of 0.5 would reach about 50.
    for (int i = 0; i < 200; ++i) source.PlayOnce(source.sound);
    const float peak = Peak(Recording(game, 0.4).left);
    EXPECT_LE(peak, 1.001f);
    EXPECT_GT(peak, 0.5f);
}

TEST_F(Mixing, SnapshotsFadeInAPauseAndOnlyTheGroupsThatTheyName) {
    SoundSource& source = AddSource("loops: true, group: Cars");
    const float full = Level();
    Time::SetScale(0);
    Audio::FadeTo(*Assets::Require<MixSnapshot>("sounds/mix/Paused.yaml"), 1);
    game.RunFor(0.3);
    // The level is taken from 0.4 to 0.6 s into the fade of 1 s, so that it averages one half. The
    // fade goes on although the time scale is 0.
    EXPECT_NEAR(Level() / full, 0.5f, 0.04f);
    game.RunFor(0.5);
    EXPECT_LT(Level(), 0.0001f);

    // The snapshot does not touch this group, so the source is heard again and only the overall
    // volume lowers it.
    source.group = MixGroup::Interface;
    Audio::SetVolume(0.25f);
    EXPECT_NEAR(Level() / full, 0.25f, 0.01f);
}

TEST_F(Mixing, ASpatialSoundComesFromItsSideAndFadesWithDistance) {
    LoadScene("nodes: [{name: Camera, rotation: [0, 90, 0], Camera: {isMain: true}}]");
    Node& node = AddSource("loops: true, isSpatial: true, minDistance: 5, maxDistance: 100").GetNode();
    node.SetPosition({5, 0, 0});
    // Straight ahead, as the camera is turned to look along +X. Up to the minimum distance of 5
    // the sound is at its full level, and at 20 it has 5 / 20 of it.
    const float near = Level();
    node.SetPosition({20, 0, 0});
    EXPECT_NEAR(Level() / near, 0.25f, 0.01f);
    node.SetPosition({100, 0, 0});
    EXPECT_LT(Level(), 0.0001f);

    // For a listener who looks along +X, -Z is on the right.
    node.SetPosition({0, 0, -10});
    const Recording fromTheRight(game, 0.3);
    EXPECT_GT(RootMeanSquare(fromTheRight.right), 2 * RootMeanSquare(fromTheRight.left));
}

TEST_F(Mixing, AMissingOrBrokenSoundIsSilentAndTheSceneStillLoads) {
    WriteContent("Broken.wav", "RIFF and nothing else");
    for (const std::string path : {"Missing.wav", "Broken.wav"}) {
        game.ExpectError(path);
        LoadScene("nodes: [{name: A, SoundSource: {loops: true, playsWhenEnabled: true, sound: " + path + "}}]");
        EXPECT_FALSE(Scenes::FindAll<SoundSource>().back()->IsPlaying());
    }
    // Both sources are there, so a sound that fails to load costs neither its component nor its
    // scene.
    EXPECT_EQ(Scenes::FindAll<SoundSource>().size(), 2u);
}

TEST_F(Mixing, PlaysOnInSilenceWhenTheDeviceDoesNotOpen) {
    // OpenAL Soft picks its backend by this variable, and a name that it does not know leaves it
    // without a device to open. It has to be set before the platform is said to have speakers and
    // the first sound plays.
    setenv("ALSOFT_DRIVERS", "none-such", 1);
    Application::GetPlatform().hasSpeakers = true;
    const SoundSource& source = AddSource("");
    // Still within the half second of the sound.
    game.RunFor(0.4);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(game.HasLogged("in silence"));
}

}  // namespace
}  // namespace vantrel
