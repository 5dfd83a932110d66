#include <map>

#include <fmt/core.h>

#include "tools/bake/Recipe.h"
#include "tools/bake/sound/Phrase.h"
#include "tools/bake/sound/Tone.h"

namespace vantrel::synth {

namespace {

struct Instrument {
    std::vector<Tone> tones;
    OrderedMap<std::string, Phrase> phrases;
    float level = 0;  ///< Decibels, of its loudest moment against those of the others.
    float pan = 0;
    float gate = 0.9f;  ///< The share of its length for which a note is held.
    float reverb = 0;
    float echo = 0;
    float duck = 0;  ///< How far it gives way to each note of the recipe's `pulse`, 0 to 1.

    void Describe(Fields& fields) {
        fields("tones", tones, Required);
        fields("phrases", phrases, Required);
        fields("level", level);
        fields("pan", pan);
        fields("gate", gate);
        fields("reverb", reverb);
        fields("echo", echo);
        fields("duck", duck);
    }
};

struct Section {
    int bars = 8;
    OrderedMap<std::string, std::string> play;  ///< A phrase for each instrument, repeated to fill the bars.

    void Describe(Fields& fields) {
        fields("bars", bars);
        fields("play", play, Required);
    }
};

/// A piece in four-four time. What rings past its end is added to its start, so it loops without a seam.
class MusicRecipe : public Recipe {
public:
    std::string output;
    float tempo = 120;     ///< Beats a minute.
    float swing = 0;       ///< The share of a step by which every second one is late.
    float loudness = -18;  ///< Decibels below full scale, of the loudest few seconds.
    float room = 2;        ///< Seconds for the reverberation to die away.
    std::string pulse;     ///< The instrument that the others duck under.
    OrderedMap<std::string, Instrument> instruments;
    std::vector<Section> sections;

    void Describe(Fields& fields) override {
        fields("output", output, Required);
        fields("tempo", tempo);
        fields("swing", swing);
        fields("loudness", loudness);
        fields("room", room);
        fields("pulse", pulse);
        fields("instruments", instruments, Required);
        fields("sections", sections, Required);
    }

    void Bake(Oven& oven) override {
        const Score score = Arrange();
        const Samples dips =
            score.notes.contains(pulse) ? DipsUnder(score.notes.at(pulse), score.frames) : Samples(score.frames);

        Stereo mix(score.frames), toReverb(score.frames), toEcho(score.frames);
        for (const auto& [name, notes] : score.notes) {
            const Instrument& instrument = *instruments.Find(name);
            Stereo track = Record(instrument, notes, score.frames, SeedOf(name));
            const float gain = FromDecibels(instrument.level) / track.Loudness(0.4f);
            if (instrument.duck > 0) Duck(track, dips, instrument.duck);
            mix.Add(track, 0, gain, instrument.pan);
            if (instrument.reverb > 0) toReverb.Add(track, 0, gain * instrument.reverb);
            if (instrument.echo > 0) toEcho.Add(track, 0, gain * instrument.echo);
        }
        mix.Add(Echo(toEcho, 3 * StepSeconds(), 0.35f));
        mix.Add(Reverberate(toReverb, room));
        mix.WrapTail(score.frames);

        for (Samples* channel : mix.Channels()) {
            ProcessLoop(*channel, [rumble = Filter(30)](float sample) mutable { return rumble.High(sample); });
        }
        mix.Scale(FromDecibels(loudness) / mix.Loudness(3));
        LimitPeaks(mix, 0.7f);
        oven.Write(output, mix.ToWav());
    }

private:
    struct Score {
        std::map<std::string, std::vector<Phrase::Note>> notes;  ///< By instrument, with steps from the start.
        int frames = 0;
    };

    float StepSeconds() const { return 15 / tempo; }
    int FrameOf(int step) const { return FramesIn((step + static_cast<double>(step % 2) * swing) * StepSeconds()); }

    Score Arrange() const {
        Score score;
        int start = 0;
        for (const Section& section : sections) {
            const int steps = section.bars * Phrase::STEPS_PER_BAR;
            for (const auto& [name, phraseName] : section.play) {
                const Instrument* instrument = instruments.Find(name);
                const Phrase* phrase = instrument ? instrument->phrases.Find(phraseName) : nullptr;
                if (!phrase || phrase->empty())
                    throw DataError(fmt::format("{} has no phrase \"{}\"", name, phraseName));
                if (steps % phrase->steps != 0) {
                    throw DataError(fmt::format("the {} steps of {}'s \"{}\" do not fill {} bars", phrase->steps, name,
                                                phraseName, section.bars));
                }
                for (int offset = 0; offset < steps; offset += phrase->steps) {
                    for (Phrase::Note note : phrase->notes) {
                        note.step += start + offset;
                        score.notes[name].push_back(note);
                    }
                }
            }
            start += steps;
        }
        score.frames = FrameOf(start);
        return score;
    }

    Stereo Record(const Instrument& instrument, const std::vector<Phrase::Note>& notes, int frames,
                  uint64_t seed) const {
        Random random(seed);
        std::map<std::pair<int, int>, Stereo> played;
        Stereo track(frames);
        for (const Phrase::Note& note : notes) {
            const auto [entry, isNew] = played.try_emplace({note.key, note.length});
            if (isNew) {
                const float held = static_cast<float>(note.length) * StepSeconds() * instrument.gate;
                entry->second = Play(instrument.tones, note.Hz(), held, random);
            }
            track.Add(entry->second, FrameOf(note.step), note.velocity * random.Between(0.92f, 1));
        }
        track.WrapTail(frames);
        return track;
    }

    /// From 0 to 1: a quick dip at each note and a slow recovery.
    Samples DipsUnder(const std::vector<Phrase::Note>& notes, int frames) const {
        const int fall = FramesIn(0.008), length = FramesIn(2.6 * StepSeconds());
        Samples dips(frames);
        for (const Phrase::Note& note : notes) {
            for (int i = -fall; i < length; ++i) {
                const float depth =
                    1 - SmoothStep(0, static_cast<float>(i < 0 ? -fall : length), static_cast<float>(i));
                float& dip = dips[(FrameOf(note.step) + i + frames) % frames];
                dip = std::max(dip, depth);
            }
        }
        return dips;
    }

    static void Duck(Stereo& track, const Samples& dips, float depth) {
        for (Samples* channel : track.Channels()) {
            for (size_t i = 0; i < dips.size(); ++i) (*channel)[i] *= 1 - depth * dips[i];
        }
    }
};

REGISTER_RECIPE(MusicRecipe);

}  // namespace

}  // namespace vantrel::synth
