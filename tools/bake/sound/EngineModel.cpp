/*
 * Synthesises the sound of an engine held at one speed and load, as a loop of whole engine cycles.
 * Firings become pulses, each bank's pulses pass through its pipe in Exhaust, and the summed banks
 * go through Silence; intake and valve noise is mixed in afterwards. Pulses wrap around the end of
 * the loop, so that it can repeat without a seam. The steps draw from one shared random stream, so
 * changing their order changes the sound that a seed gives.
 */
#include "tools/bake/sound/EngineModel.h"

#include <fmt/core.h>

namespace vantrel::synth {

namespace {

constexpr float CYCLE_DEGREES = 720;
constexpr float SPEED_OF_SOUND_IN_EXHAUST = 480;

/// The engine held at one speed and load.
struct Take {
    const EngineModel& model;
    float rpm, load;
    int cycles, frames;
    Random random;

    float Revs() const { return rpm / 8000; }
    float FramesPerDegree() const { return static_cast<float>(frames) / static_cast<float>(cycles) / CYCLE_DEGREES; }

    /// Rises in about `rise` frames and falls in about `fall`. `start` may lie between two frames.
    void AddPulse(Samples& loop, float start, float rise, float fall, float height) const {
        // After 7 falls the pulse is down to about 0.0009 of its height. Frames past the end wrap
        // to the start, and adding `frames` allows for a start slightly before 0.
        for (int i = CeilToInt(start); static_cast<float>(i) < start + 7 * fall; ++i) {
            const float age = static_cast<float>(i) - start;
            loop[(i + frames) % frames] += height * (1 - std::exp(-Square(age / rise))) * std::exp(-age / fall);
        }
    }

    Samples Pulses(const ExhaustBank& bank) {
        // With little gas in the cylinders each firing is softer and less like the last.
        const float roughness = model.roughness * Mix(2.2f, 1.f, load) * Mix(1.5f, 0.8f, Revs());
        const float fall = model.pulseWidth * FramesPerDegree();
        // At least 2.5 frames, so that the onset keeps its shape when high revs shorten the pulse.
        const float rise = std::max(fall * Mix(0.2f, 0.07f, load), 2.5f);
        Samples pulses(frames);
        for (const float firing : bank.firings) {
            // Its own chance, so that the cylinder keeps its character at every speed.
            Random cylinder(SeedOf(fmt::format("{}", firing)));
            const float strength = 1 + model.imbalance * Noise(cylinder);
            const float lateness = 20 * model.imbalance * Noise(cylinder);
            for (int cycle = 0; cycle < cycles; ++cycle) {
                const float degrees =
                    static_cast<float>(cycle) * CYCLE_DEGREES + firing + lateness + 9 * roughness * Noise(random);
                AddPulse(pulses, degrees * FramesPerDegree(), rise, fall, strength * (1 + roughness * Noise(random)));
            }
        }
        return pulses;
    }

    /// Noise in a band that comes and goes with the pulses, at a strength of 1.
    Samples Rush(const Samples& pulses, float hz, float resonance) {
        Samples rush(frames);
        // The square favours the peaks of the pulses, and 0.02 leaves a faint hiss between them.
        for (int i = 0; i < frames; ++i) rush[i] = Noise(random) * (Square(pulses[i]) + 0.02f);
        ProcessLoop(rush, [band = Filter(hz, resonance)](float in) mutable { return band.Band(in); });
        return Normalized(std::move(rush));
    }

    Samples Exhaust(const ExhaustBank& bank, const Samples& pulses) {
        // What leaves a pipe is the change in the flow, so the lowest notes carry least.
        Samples gas = pulses;
        ProcessLoop(gas,
                    [lowCut = Filter(Mix(70.f, 330.f, Revs()), 0.4f)](float in) mutable { return lowCut.High(in); });
        gas = Normalized(std::move(gas));
        Add(gas, Rush(pulses, Mix(900.f, 2200.f, Revs()), 0.6f), model.rasp * Mix(1.2f, 1.f, load));

        // The echo runs the pipe there and back and returns inverted and duller. A pipe of 2.4
        // gives a delay of 0.01 s, which strengthens notes near 50, 150 and 250 Hz.
        Delay pipe(FramesIn(2 * bank.pipe / SPEED_OF_SOUND_IN_EXHAUST));
        Filter loss(2400, 0.5f);
        ProcessLoop(gas, [&](float in) {
            const float out = in - model.reflection * loss.Low(pipe.Oldest());
            pipe.Push(out);
            return out;
        });
        // The sound of a longer pipe arrives later.
        std::rotate(gas.begin(), gas.end() - FramesIn(bank.pipe / SPEED_OF_SOUND_IN_EXHAUST) % frames, gas.end());
        return gas;
    }

    void Silence(Samples& exhaust) const {
        // The resonances all filter this copy, so that none of them colours the next.
        const Samples raw = exhaust;
        for (const Vec3& resonance : model.resonances) {
            Samples ringing = raw;
            ProcessLoop(ringing, [band = Filter(resonance.x, resonance.y)](float in) mutable { return band.Band(in); });
            Add(exhaust, ringing, resonance.z);
        }
        // Back to a strength of 1, so that the drive below bends the wave equally, however many
        // banks were added.
        exhaust = Normalized(std::move(exhaust));

        // Runs from 0.14 of the model's drive without load to 0.4 at full load, where tanh
        // flattens the peaks more.
        const float drive = 0.4f * model.drive * Mix(0.35f, 1.f, load);
        Filter top(Mix(model.brightness.x, model.brightness.y, Revs()) * Mix(0.5f, 1.f, load), 0.6f), bottom(38);
        ProcessLoop(exhaust, [&](float in) { return bottom.High(top.Low(std::tanh(in * drive))); });
        exhaust = Normalized(std::move(exhaust));
    }

    Samples Valves() {
        Samples taps(frames);
        for (const ExhaustBank& bank : model.banks) {
            for (const float firing : bank.firings) {
                for (int cycle = 0; cycle < cycles; ++cycle) {
                    const float degrees = static_cast<float>(cycle) * CYCLE_DEGREES + firing + 250;
                    // Rise and fall are fixed in frames, unlike those of the exhaust pulses, so a
                    // tap lasts equally long at any speed.
                    AddPulse(taps, degrees * FramesPerDegree(), 3, 45, random.Between(0.6f, 1.4f));
                }
            }
        }
        return Rush(taps, 2900, 1.6f);
    }

    // Scales to a root mean square of 1, which lets callers set levels by gain alone. The tiny
    // starting power avoids a division by 0, and a silent loop stays silent.
    static Samples Normalized(Samples samples) {
        double power = 1e-12;
        for (const float sample : samples) power += Square(sample);
        const auto gain = static_cast<float>(std::sqrt(static_cast<double>(samples.size()) / power));
        for (float& sample : samples) sample *= gain;
        return samples;
    }

    // `from` must be at least as long as `to`; within a take, the loops all have `frames` samples.
    static void Add(Samples& to, const Samples& from, float gain) {
        for (size_t i = 0; i < to.size(); ++i) to[i] += from[i] * gain;
    }
};

}  // namespace

void ExhaustBank::Describe(Fields& fields) {
    fields("firings", firings, Required);
    fields("pipe", pipe);
    fields("gain", gain);
}

void EngineModel::Describe(Fields& fields) {
    fields("banks", banks, Required);
    fields("pulseWidth", pulseWidth);
    fields("imbalance", imbalance);
    fields("roughness", roughness);
    fields("reflection", reflection);
    fields("rasp", rasp);
    fields("drive", drive);
    fields("resonances", resonances);
    fields("brightness", brightness);
    fields("intake", intake);
    fields("clatter", clatter);
}

Samples EngineModel::Run(float rpm, float load, float seconds, uint64_t seed) const {
    const double cycleSeconds = 120.0 / rpm;
    // A cycle is two turns, hence the 120. At 3000 rpm it lasts 0.04 s, so a request for 1.01 s
    // gives 25 cycles and a loop of about 1 s. A very short request still gets one cycle.
    const int cycles = std::max(static_cast<int>(std::lround(seconds / cycleSeconds)), 1);
    Take take{*this, rpm, load, cycles, 2 * FramesIn(cycles * cycleSeconds / 2), Random(seed)};

    Samples sound(take.frames), allPulses(take.frames);
    for (const ExhaustBank& bank : banks) {
        // Kept apart from the exhaust, because the intake noise below follows the pulses of the
        // banks together.
        const Samples pulses = take.Pulses(bank);
        Take::Add(sound, take.Exhaust(bank, pulses), bank.gain);
        Take::Add(allPulses, pulses, 1);
    }
    take.Silence(sound);
    Take::Add(sound, take.Rush(allPulses, intake.x, 2.2f),
              intake.y * Mix(0.3f, 1.f, load) * Mix(0.4f, 1.f, take.Revs()));
    // Clatter weakens with load while the intake grows, so the valves stand out most when the
    // engine runs light.
    Take::Add(sound, take.Valves(), clatter * Mix(1.5f, 0.7f, load));
    return sound;
}

}  // namespace vantrel::synth
