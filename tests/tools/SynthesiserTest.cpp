/*
 * Checks the sound files in the content for level and for clicks at the loop point, and checks how
 * phrase text is read into notes. The sound test decodes each .wav file and compares the jump from
 * its end to its start with the steps around it.
 */
#include "engine/audio/Sound.h"
#include "engine/content/ContentFiles.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Listening.h"
#include "tools/bake/sound/Phrase.h"

namespace vantrel {
namespace {

using BakedSounds = EngineTest;

/// The last and the first 50 ms of the left channel, as they follow each other in a loop.
std::vector<float> AcrossTheSeam(const Sound& sound, const std::vector<int16_t>& samples) {
    const int64_t frames = std::ssize(samples) / sound.Channels(), reach = sound.SampleRate() / 20;
    std::vector<float> seam;
    // Index -1 reads the last frame and 0 the first. The sound must have at least `reach` frames,
    // or the index would go negative.
    for (int64_t i = -reach; i < reach; ++i)
        seam.push_back(static_cast<float>(samples[(i + frames) % frames * sound.Channels()]) / 32768);
    return seam;
}

TEST_F(BakedSounds, AreAudibleDoNotClipAndEndWhereTheyBegin) {
    int count = 0;
    for (const std::string& path : ContentFiles::List("sounds")) {
        if (!path.ends_with(".wav")) continue;
        ++count;
        const std::shared_ptr<Sound> sound = Sound::Load(path);
        const std::vector<int16_t> samples = sound->Decode();
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Negating promotes to int, so -32768 becomes 32768 without overflow; the plus sign
        // promotes the other side to the same type for std::max.
        EXPECT_THAT(std::max(-lowest, +highest), testing::AllOf(testing::Gt(2000), testing::Lt(30000))) << path;

        // A loop carries on as it did, and any other sound ends in silence.
        const std::vector<float> seam = AcrossTheSeam(*sound, samples);
        const std::span<const float> end(seam.data(), seam.size() / 2), start(seam.data() + end.size(), end.size());
        // The jump over the seam may be no larger than the largest step on either side of it, so a
        // loud sound is allowed a larger one.
        EXPECT_LE(std::abs(start.front() - end.back()), std::max(LargestStep(end), LargestStep(start))) << path;
    }
    // Without this, an empty listing would pass.
    EXPECT_GT(count, 100);
}

TEST(Phrases, AreReadAsNotesOnAGrid) {
    synth::Phrase phrase;
    ReadValue(phrase, Value("A4:4 .:2 C#5+Bb3:9? x! | A3"));
    ASSERT_EQ(phrase.notes.size(), 5u);
    // A4 takes 4 steps and the rest 2, so the chord starts at step 6. Its 9 steps lead to 15, x
    // makes 16 and A3 makes 17; the bar line adds none.
    EXPECT_EQ(phrase.steps, 17);
    EXPECT_EQ(phrase.notes[2].step, 6);
    EXPECT_NEAR(phrase.notes[1].Hz(), 554.37f, 0.01f);
    EXPECT_NEAR(phrase.notes[2].Hz(), 233.08f, 0.01f);
    EXPECT_LT(phrase.notes[2].velocity, phrase.notes[3].velocity);

    // The last mistake puts the bar line after 15 steps, where the phrase above has it after 16.
    for (const char* mistake : {"H4", "C", "C4:", "C4:x", "C4:15 | C4"}) {
        EXPECT_THROW(ReadValue(phrase, Value(mistake)), DataError) << mistake;
    }
}

}  // namespace
}  // namespace vantrel
