#pragma once

#include <memory>
#include <vector>

#include "kit/engine_sound/EngineSoundBridge.h"

namespace vantrel {

class Sound;
class SoundSource;

/// Loops of an engine held at one speed.
struct EngineSoundLayer {
    float rpm = 1000;
    std::shared_ptr<Sound> onLoad;
    std::shared_ptr<Sound> offLoad;  ///< Without it, `onLoad` is turned down.

    void Describe(Fields& fields);
};

/// Plays an engine from the readings of the `EngineSoundBridge` above it: the two layers nearest to the rpm are pitched
/// to it and cross-faded, and so are their loops on and off load.
class EngineSound : public Component {
public:
    enum class Variant {
        Player,    ///< Never gets quieter than it is from the chase camera.
        Opponent,  ///< Fades with distance and drops in pitch as it passes.
    };

    std::vector<EngineSoundLayer> layers;  ///< In order of rpm.
    float masterVolume = 1;
    float minDistance = 5;  ///< Metres.
    Variant variant = Variant::Player;
    bool hasWindNoise = true;
    std::shared_ptr<Sound> wind;

    void Describe(Fields& fields) override;

    /// For this engine's companions: puts a source where the engine is heard.
    void Place(SoundSource& source) const;

private:
    struct LayerSources {
        Ref<SoundSource> onLoad, offLoad;
    };

    void OnStart() override;
    void OnLateFrame() override;
    void OnDisable() override;
    /// How far the engine has gone from layer `lower` towards the next one: 0 below their crossing, 1 above it.
    float Progress(size_t lower) const;
    void Drive(const Ref<SoundSource>& source, float volume, float pitch) const;

    Ref<EngineSoundBridge> _bridge;
    std::vector<LayerSources> _sources;
    Ref<SoundSource> _windSource;
    float _rpm = 0, _load = 0, _presence = 0;
};

/// Adds a source of the cars' group that plays `sound` in a loop, or only single sounds when that is null.
SoundSource& AddCarSource(Node& node, const std::shared_ptr<Sound>& sound);

}  // namespace vantrel
