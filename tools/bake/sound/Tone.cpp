/*
 * Turns a list of tones into one stereo note. For each tone, oscillators sum into a raw wave,
 * which is then driven, filtered and given its envelope, may set a body ringing, and is at last
 * scaled to a known strength before it is mixed in. Pitch, cutoff and envelope are worked out once
 * a block, while phases and filter states run on from sample to sample. One random source passes
 * through all the steps, so the order in which they draw from it matters to the result.
 */
#include "tools/bake/sound/Tone.h"

namespace vantrel::synth {

namespace {

/// Pitch, filters and envelope are worked out once for this many frames.
constexpr int BLOCK = 16;
constexpr float BLOCK_SECONDS = static_cast<float>(BLOCK) / RATE;

float FromCents(float cents) {
    return std::exp2(cents / 1200);
}

bool IsSet(const Curve& curve) {
    return !curve.Keys().empty();
}

/// Rounds off the jump at phase 0, which would otherwise alias.
float SoftStep(float phase, float step) {
    // Just after the wrap this rises from -1 to 0 within one step, and just before it from 0 to 1,
    // so `Saw` passes through 0 at the wrap instead of leaping from 1 to -1. A step below 0.5
    // keeps the two stretches apart.
    if (phase < step) return -Square(1 - phase / step);
    if (phase > 1 - step) return Square(1 - (1 - phase) / step);
    return 0;
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - SoftStep(phase, step);
}

struct Oscillator {
    float tuning = 1, leftGain = 1, rightGain = 1;
    float phase = 0, modulatorPhase = 0;

    float Next(const Tone& tone, float step, float bend, Random& random) {
        // The cap comes after the tuning, and stays below the half cycle at which the two
        // stretches of `SoftStep` would overlap.
        step = std::min(step * tuning, 0.45f);
        phase += step;
        phase -= std::floor(phase);
        switch (tone.wave) {
            case Wave::Sine:
                modulatorPhase += step * tone.modulator.x;
                modulatorPhase -= std::floor(modulatorPhase);
                return std::sin(TURN * phase + (bend > 0 ? bend * std::sin(TURN * modulatorPhase) : 0));
            case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
            case Wave::Saw: return Saw(phase, step);
            // Two saws half a cycle apart leave a square: at phase 0.25 it is -0.5 - 0.5 = -1, and
            // at 0.75 it is 0.5 + 0.5 = 1.
            case Wave::Square: return Saw(phase, step) - Saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f, step);
            case Wave::Noise: return Noise(random);
            // The step is the pitch over the sample rate, so it serves as the chance of a click in
            // each frame.
            case Wave::Crackle: return random.Chance(step) ? Noise(random) * random.Value() : 0;
        }
        return 0;
    }
};

std::vector<Oscillator> OscillatorsOf(const Tone& tone, Random& random) {
    // A lone oscillator has equal gains, so both sides come out the same, which `Strike` relies
    // on. Leaving here also keeps a count of 1 from dividing by zero below.
    if (tone.unison <= 1) return {Oscillator()};
    std::vector<Oscillator> oscillators;
    for (int i = 0; i < tone.unison; ++i) {
        const float place = Mix(-1.f, 1.f, static_cast<float>(i) / static_cast<float>(tone.unison - 1));
        // The squares of the two gains add up to 2 wherever a copy sits: at place -1 they are 1.8
        // and 0.2. Random phases keep the copies from starting in step.
        oscillators.push_back(
            {FromCents(place * tone.detune), std::sqrt(1 - 0.8f * place), std::sqrt(1 + 0.8f * place), random.Value()});
    }
    return oscillators;
}

// The time held counts only for a tone with sustain and no envelope curve. With the default attack
// and decay a tone lasts 0.302 seconds, however short or long the note.
float LengthOf(const Tone& tone, float held) {
    if (IsSet(tone.envelope)) return tone.envelope.Keys().back().time;
    return tone.sustain > 0 ? held + tone.release : tone.attack + tone.decay;
}

float EnvelopeAt(const Tone& tone, float time, float held) {
    if (IsSet(tone.envelope)) return tone.envelope.Evaluate(time);
    // An attack of 0 never divides, since no time lies below it. The release multiplies the level
    // of that moment, so a note let go during its attack or decay does not leap to `sustain`
    // first.
    const float level =
        time < tone.attack ? time / tone.attack : Mix(tone.sustain, 1.f, Decay(time - tone.attack, tone.decay));
    return tone.sustain > 0 && time > held ? level * Decay(time - held, tone.release) : level;
}

Stereo Oscillate(const Tone& tone, float hz, int frames, Random& random) {
    std::vector<Oscillator> oscillators = OscillatorsOf(tone, random);
    Wander wander(tone.wander.x, random.Bits());
    Stereo sound(frames);
    for (int start = 0; start < frames; start += BLOCK) {
        const float time = static_cast<float>(start) / RATE;
        const float cents =
            tone.vibrato.y * std::sin(TURN * tone.vibrato.x * time) + tone.wander.y * wander.Advance(BLOCK_SECONDS);
        const float step = hz * FromCents(cents) * (IsSet(tone.sweep) ? tone.sweep.Evaluate(time) : 1) / RATE;
        const float bend = tone.modulator.y * Decay(time, tone.modulator.z);
        // The copies share the pitch and bend of a block, so vibrato and wander move them together
        // and only their tuning sets them apart.
        for (Oscillator& oscillator : oscillators) {
            for (int i = start; i < std::min(start + BLOCK, frames); ++i) {
                const float sample = oscillator.Next(tone, step, bend, random);
                sound.left[i] += sample * oscillator.leftGain;
                sound.right[i] += sample * oscillator.rightGain;
            }
        }
    }
    return sound;
}

void Sweep(Samples& samples, const Curve& hz, float resonance, float (Filter::*output)(float)) {
    if (!IsSet(hz)) return;
    Filter filter;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Frame 0 counts as well, so the filter is tuned before it gets its first sample.
        if (i % BLOCK == 0) filter.Tune(hz.Evaluate(static_cast<float>(i) / RATE), resonance);
        samples[i] = (filter.*output)(samples[i]);
    }
}

// Works on one side of the sound. The drive comes first, so the filters also act on the overtones
// that it adds, and the envelope last, so it does not change how hard the wave is driven. Both
// sides need the same seed, or their flutter would differ.
void Shape(Samples& samples, const Tone& tone, float held, uint64_t seed) {
    if (tone.drive > 0) {
        for (float& sample : samples) sample = std::tanh(sample * tone.drive);
    }
    Sweep(samples, tone.bandPass, tone.resonance, &Filter::Band);
    Sweep(samples, tone.lowPass, IsSet(tone.bandPass) ? Filter::FLAT : tone.resonance, &Filter::Low);
    Sweep(samples, tone.highPass, Filter::FLAT, &Filter::High);

    Wander flutter(tone.flutter.x, seed);
    float level = 0;
    for (size_t start = 0; start < samples.size(); start += BLOCK) {
        // The level aimed for is that of the block's end, and the gain gets there in equal steps:
        // from 0 to 0.8 it climbs by 0.05 a frame. Changing it once a block would click.
        const float time = static_cast<float>(start + BLOCK) / RATE;
        const float wobble = (1 + tone.tremolo.y * std::sin(TURN * tone.tremolo.x * time)) *
                             (1 + tone.flutter.y * flutter.Advance(BLOCK_SECONDS));
        const float step = (EnvelopeAt(tone, time, held) * wobble - level) / BLOCK;
        for (size_t i = start; i < std::min(start + BLOCK, samples.size()); ++i) samples[i] *= level += step;
    }
}

Stereo Resonate(const Stereo& strike, const Body& body, float tuning, Random& random) {
    Samples in = strike.Mono();
    // The added silence gives the modes time to ring on after the strike has ended.
    in.resize(in.size() + FramesIn(body.ring));
    Samples out(in.size());
    for (int mode = 0; mode < body.modes; ++mode) {
        // Each mode falls at random within its own slice of the range, so they cannot all bunch
        // together. The slices are equal in ratio, not in hertz: from 200 to 4000, place 0.5 is
        // about 894.
        const float place = (static_cast<float>(mode) + random.Value()) / static_cast<float>(body.modes);
        const float ratio = std::pow(body.range.y / body.range.x, place);
        const float hz = body.range.x * ratio * tuning, life = body.ring / std::sqrt(ratio);
        // With a lowest frequency of 200 and a ring of 0.3 seconds, a mode at ratio 4 has 800
        // hertz and a life of 0.15, which gives a resonance of about 55.
        Filter filter(hz, std::max(PI * hz * life / 6.908f, 1.f));
        const float gain = random.Between(0.4f, 1) * Sign(Noise(random)) / std::sqrt(ratio);
        for (size_t i = 0; i < in.size(); ++i) out[i] += filter.Band(in[i]) * gain;
    }
    return Stereo(out);
}

Stereo Strike(const Tone& tone, float noteHz, float tuning, float held, Random& random) {
    const float hz = (tone.hz > 0 ? tone.hz : noteHz) * tone.ratio * tuning;
    Stereo sound = Oscillate(tone, hz, FramesIn(LengthOf(tone, held)), random);
    const uint64_t seed = random.Bits();
    Shape(sound.left, tone, held, seed);
    if (tone.unison > 1) {
        Shape(sound.right, tone, held, seed);
    } else {
        sound.right = sound.left;
    }
    // The envelope has already shaped the strike, so it does not cut the ringing short. The body
    // is fed the two sides mixed into one, which gives up the spread of unison.
    if (tone.body) sound = Resonate(sound, *tone.body, tuning, random);
    // This comes last because drive, filters, unison and body all change the strength.
    sound.Scale(tone.gain / sound.Strength(0.04f));
    return sound;
}

}  // namespace

void Body::Describe(Fields& fields) {
    fields("modes", modes);
    fields("range", range);
    fields("ring", ring);
}

void Tone::Describe(Fields& fields) {
    fields("wave", wave);
    fields("gain", gain);
    fields("pan", pan);
    fields("at", at);
    fields("hz", hz);
    fields("ratio", ratio);
    fields("sweep", sweep);
    fields("unison", unison);
    fields("detune", detune);
    fields("modulator", modulator);
    fields("vibrato", vibrato);
    fields("wander", wander);
    fields("drive", drive);
    fields("lowPass", lowPass);
    fields("highPass", highPass);
    fields("bandPass", bandPass);
    fields("resonance", resonance);
    fields("attack", attack);
    fields("decay", decay);
    fields("sustain", sustain);
    fields("release", release);
    fields("envelope", envelope);
    fields("tremolo", tremolo);
    fields("flutter", flutter);
    fields("body", body);
    fields("scatter", scatter);
}

Stereo Play(const std::vector<Tone>& tones, float hz, float seconds, Random& random) {
    Stereo note;
    for (const Tone& tone : tones) {
        note.Add(Strike(tone, hz, 1, seconds, random), FramesIn(tone.at), 1, tone.pan);
        for (int i = 0; i < RoundToInt(tone.scatter.x); ++i) {
            // A count of 0 never gets here to divide. The power crowds the repeats towards the
            // start: halfway through the count, 0.5 becomes about 0.38 of the time.
            const float lateness = std::pow((static_cast<float>(i) + random.Value()) / tone.scatter.x, 1.4f);
            const float tuning = FromCents(Noise(random) * tone.scatter.z);
            // Each repeat is struck anew rather than copied, so its phases and modes are drawn
            // afresh.
            const Stereo repeat = Strike(tone, hz, tuning, seconds, random);
            const float gain = Mix(1.f, 0.12f, lateness) * random.Between(0.45f, 1);
            note.Add(repeat, FramesIn(tone.at + lateness * tone.scatter.y), gain, Noise(random) * 0.6f);
        }
    }
    return note;
}

}  // namespace vantrel::synth
