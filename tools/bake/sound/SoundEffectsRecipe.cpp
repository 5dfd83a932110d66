#include <fmt/core.h>

#include "engine/audio/Sound.h"
#include "tools/bake/Recipe.h"
#include "tools/bake/sound/Phrase.h"
#include "tools/bake/sound/Tone.h"

namespace vantrel::synth {

namespace {

/// Tones that play a phrase.
struct Line {
    std::vector<Tone> tones;
    Phrase notes;
    float step = 0.1f;  ///< Seconds.
    float at = 0;       ///< Seconds.
    float gain = 1;

    void Describe(Fields& fields) {
        fields("tones", tones, Required);
        fields("notes", notes, Required);
        fields("step", step);
        fields("at", at);
        fields("gain", gain);
    }
};

struct Effect {
    std::vector<Tone> tones;  ///< Struck once at the start, or held throughout a loop.
    std::vector<Line> lines;
    float loop = 0;        ///< Seconds; 0 for a sound that plays once. A loop has either tones or lines.
    float loudness = -18;  ///< Decibels below full scale, of its loudest fifth of a second.
    Vec2 room;             ///< [level, seconds to die away].
    bool isStereo = false;
    int variants = 0;  ///< That many takes, numbered from 1, each with its own chance and tuning.

    void Describe(Fields& fields) {
        fields("tones", tones);
        fields("lines", lines);
        fields("loop", loop);
        fields("loudness", loudness);
        fields("room", room);
        fields("isStereo", isStereo);
        fields("variants", variants);
    }
};

/// A held tone needs this long to settle, and a loop this much overlap. Both hold whole cycles of any multiple of 4 Hz.
constexpr float SETTLING = 0.25f, OVERLAP = 0.25f;

Stereo Perform(const Effect& effect, float tuning, Random& random) {
    std::vector<Tone> tones = effect.tones;
    for (Tone& tone : tones) tone.ratio *= tuning;
    Stereo sound = Play(tones, 440, SETTLING + effect.loop + OVERLAP, random);
    for (const Line& line : effect.lines) {
        for (const Phrase::Note& note : line.notes.notes) {
            sound.Add(Play(line.tones, note.Hz(), static_cast<float>(note.length) * line.step, random),
                      FramesIn(line.at + static_cast<float>(note.step) * line.step), line.gain * note.velocity);
        }
    }
    if (effect.room.x > 0) sound.Add(Reverberate(sound, effect.room.y), 0, effect.room.x);
    for (Samples* channel : sound.Channels()) {
        Filter rumble(28);
        for (float& sample : *channel) sample = rumble.High(sample);
    }
    return sound;
}

void CloseLoop(Stereo& sound, const Effect& effect) {
    if (effect.tones.empty()) return sound.WrapTail(FramesIn(effect.loop));
    sound.Resize(FramesIn(SETTLING + effect.loop + OVERLAP));
    for (Samples* channel : sound.Channels()) channel->erase(channel->begin(), channel->begin() + FramesIn(SETTLING));
    sound.BlendTail(FramesIn(effect.loop));
}

void TrimEnd(Stereo& sound) {
    const float silence = sound.Peak() * FromDecibels(-54);
    int frames = sound.Frames();
    while (frames > 1 && std::abs(sound.left[frames - 1]) + std::abs(sound.right[frames - 1]) < silence) --frames;
    sound.Resize(frames);
    const int fade = std::min(frames, FramesIn(0.01));
    for (Samples* channel : sound.Channels()) {
        for (int i = 0; i < fade; ++i) (*channel)[frames - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

std::string Render(const Effect& effect, const std::string& name, float tuning) {
    Random random(SeedOf(name));
    Stereo sound = Perform(effect, tuning, random);
    if (!effect.isStereo) sound = Stereo(sound.Mono());
    if (effect.loop > 0) {
        CloseLoop(sound, effect);
    } else {
        TrimEnd(sound);
    }
    // Squashing a sharp sound by more than half would take its edge off, so it stays quieter than asked.
    constexpr float CEILING = 0.89f;
    sound.Scale(std::min(FromDecibels(effect.loudness) / sound.Loudness(0.2f), 2 * CEILING / sound.Peak()));
    LimitPeaks(sound, CEILING);
    return effect.isStereo ? sound.ToWav() : EncodeWav(sound.left, 1, RATE);
}

/// Short sounds and loops, each written as `folder`/Name.wav.
class SoundEffectsRecipe : public Recipe {
public:
    std::string folder;
    OrderedMap<std::string, Effect> sounds;

    void Describe(Fields& fields) override {
        fields("folder", folder, Required);
        fields("sounds", sounds, Required);
    }

    void Bake(Oven& oven) override {
        for (const auto& [name, effect] : sounds) {
            if (effect.tones.empty() && effect.lines.empty())
                throw DataError(fmt::format("{} has nothing to play", name));
            if (effect.variants == 0) oven.Write(fmt::format("{}/{}.wav", folder, name), Render(effect, name, 1));
            for (int take = 1; take <= effect.variants; ++take) {
                const std::string path = fmt::format("{}/{}{}.wav", folder, name, take);
                const float tuning = std::pow(1.12f, static_cast<float>(2 * take - effect.variants - 1) / 2);
                oven.Write(path, Render(effect, path, tuning));
            }
        }
    }
};

REGISTER_RECIPE(SoundEffectsRecipe);

}  // namespace

}  // namespace vantrel::synth
