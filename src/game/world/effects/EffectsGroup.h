#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"

namespace vantrel {

class ParticleEmitter;
class Sound;
class Template;

/// Particles, timed spawns and a sound that play as one effect.
class EffectsGroup : public Component {
public:
    struct EffectLoop {
        std::shared_ptr<Template> prefab;
        float firstDelay = 0;  ///< Seconds, like `loopsDelay`.
        int loops = 1;         ///< Copies after the first; 0 or less for no end.
        float loopsDelay = 1;

        void Describe(Fields& fields);
    };

    struct AudioEffect {
        std::shared_ptr<Sound> clip;
        float randomPitchOffset = 0;

        void Describe(Fields& fields);
    };

    std::vector<std::shared_ptr<Template>> particlesPrefabs;
    std::vector<EffectLoop> effects;
    std::optional<AudioEffect> audioEffect;  ///< Played on the `SoundSource` beside it.
    float audioEffectMultiplier = 1;
    bool autoPlay = false;
    /// Seconds from an automatic start; 0 for never.
    float stopAfterDelay = 0, destroyAfterDelay = 0;

    void Describe(Fields& fields) override;

    /// Unless it is playing and not forced. It cancels a pending automatic stop and destruction.
    void Play(bool force);
    /// The sound, the live particles and what has been spawned go on.
    void Stop();
    bool IsPlaying() const { return _playing; }

private:
    void OnCreate() override;
    void OnStart() override;

    Node& Spawn(const std::shared_ptr<Template>& prefab);
    void PlaySound();
    Routine RunLoop(EffectLoop loop);
    Routine StopLater();
    Routine DestroyLater();

    std::vector<Ref<ParticleEmitter>> _particles;
    std::vector<RoutineHandle> _loops;
    bool _playing = false;
};

}  // namespace vantrel
