/*
 * Bakes an engine's loops from its model, and the templates that name them. For each speed, Bake
 * runs the model through Loop, which fixes the noise by a seed, sets the level and tames the
 * peaks. It gathers a template line beside each write, from the same stem, so that paths and files
 * agree.
 */
#include <fmt/core.h>

#include "engine/audio/Sound.h"
#include "tools/bake/Recipe.h"
#include "tools/bake/sound/EngineModel.h"

namespace vantrel::synth {

namespace {

/// The loops of one engine and the two templates that play them: templates/engine_sounds/Name.yaml, and NameLow.yaml
/// with every second speed, at half the sample rate and on load only.
class EngineSoundRecipe : public Recipe {
public:
    std::string name;
    EngineModel model;
    std::vector<int> speeds{800, 1250, 1900, 2800, 4000, 5500, 7400};  ///< Rpm, rising.
    Vec2 loudness{-22, -13};  ///< Decibels below full scale at full load, at the first speed and the last.
    float offLoad = -6;       ///< Decibels against that.

    void Describe(Fields& fields) override {
        fields("name", name, Required);
        fields("model", model);
        fields("speeds", speeds, Required);
        fields("loudness", loudness);
        fields("offLoad", offLoad);
    }

    void Bake(Oven& oven) override {
        std::string layers, lowLayers;
        for (size_t i = 0; i < speeds.size(); ++i) {
            const int rpm = speeds[i];
            const std::string stem = fmt::format("sounds/engines/{}/{}", name, rpm);
            oven.Write(stem + "On.wav", EncodeWav(Loop(rpm, 1, 1.8f), 1, RATE));
            oven.Write(stem + "Off.wav", EncodeWav(Loop(rpm, 0, i == 0 ? 3.f : 1.5f), 1, RATE));
            layers += fmt::format("    - {{rpm: {0}, onLoad: {1}On.wav, offLoad: {1}Off.wav}}\n", rpm, stem);
            // Even indexes go on: the default seven speeds leave 800, 1900, 4000 and 7400. An even
            // count of speeds would lose the top one.
            if (i % 2 != 0) continue;
            oven.Write(stem + "Low.wav", EncodeWav(HalveRate(Loop(rpm, 0.8f, 0.9f)), 1, RATE / 2));
            lowLayers += fmt::format("    - {{rpm: {}, onLoad: {}Low.wav}}\n", rpm, stem);
        }
        WriteTemplate(oven, name, layers + "  wind: sounds/car/Wind.wav\n");
        WriteTemplate(oven, name + "Low", lowLayers + "  variant: Opponent\n");
    }

private:
    Samples Loop(int rpm, float load, float seconds) const {
        const float revs =
            InverseLerp(static_cast<float>(speeds.front()), static_cast<float>(speeds.back()), static_cast<float>(rpm));
        const uint64_t seed = SeedOf(fmt::format("{} {} {}", name, rpm, load));
        Stereo loop(model.Run(static_cast<float>(rpm), load, seconds, seed));
        // With the defaults, 2800 rpm gives revs of 0.3, raised to 0.43: about -18 dB on load and
        // -24 off it.
        const float decibels = Mix(loudness.x, loudness.y, std::pow(revs, 0.7f)) + offLoad * (1 - load);
        loop.Scale(FromDecibels(decibels) / loop.Loudness(0.6f));
        LimitPeaks(loop, 0.89f);
        // Both channels began as one and share each gain, so either will do.
        return loop.left;
    }

    static Samples HalveRate(Samples loop) {
        // Half the rate holds nothing above 11025 Hz, so what lies higher must be weakened first,
        // or it would fold back as false tones. Two filters in a row double the slope.
        ProcessLoop(loop, [a = Filter(7000), b = Filter(7000)](float in) mutable { return b.Low(a.Low(in)); });
        // Reading never falls behind writing, so this works in place.
        for (size_t i = 0; i < loop.size() / 2; ++i) loop[i] = loop[2 * i];
        loop.resize(loop.size() / 2);
        return loop;
    }

    static void WriteTemplate(Oven& oven, const std::string& title, const std::string& fields) {
        oven.Write(fmt::format("templates/engine_sounds/{}.yaml", title),
                   fmt::format("name: {}\nEngineSound:\n  layers:\n{}", title, fields));
    }
};

REGISTER_RECIPE(EngineSoundRecipe);

}  // namespace

}  // namespace vantrel::synth
