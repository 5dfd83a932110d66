#pragma once

#include <memory>
#include <vector>

#include "engine/math/Random.h"
#include "kit/engine_sound/EngineSound.h"

namespace vantrel {

/// A sound that goes with an engine. It sits on a node below the `EngineSound`.
class EngineCompanion : public Component {
public:
    float masterVolume = 1;

    void Describe(Fields& fields) override;

protected:
    /// Null while the engine is not running.
    const EngineReading* Reading() const;
    /// Plays `sound` in a loop for as long as this is called.
    void Hold(const std::shared_ptr<Sound>& sound, float volume, float pitch);
    /// Never the same one twice in a row.
    void PlayOneOf(const std::vector<std::shared_ptr<Sound>>& sounds, float volume);

private:
    void OnEnable() final;
    void OnDisable() final;
    virtual void OnShiftStarted(const EngineReading&) {}

    Ref<EngineSoundBridge> _bridge;
    Ref<EngineSound> _engine;
    Ref<SoundSource> _loop, _singles;
    Random _random;
    size_t _lastPlayed = 0;
};

/// A whistle that builds under load, and the hiss of the valve when the throttle shuts on it.
class TurboSound : public EngineCompanion {
public:
    std::shared_ptr<Sound> whistle;
    std::vector<std::shared_ptr<Sound>> blowOffs;
    float spoolTime = 0.7f;  ///< Seconds to two thirds of the pressure.

    void Describe(Fields& fields) override;

private:
    void OnLateFrame() override;

    float _boost = 0;
    bool _hasVented = true;
};

/// A whine geared to the crankshaft.
class SuperchargerSound : public EngineCompanion {
public:
    std::shared_ptr<Sound> whine;
    float recordedRpm = 5000;

    void Describe(Fields& fields) override;

private:
    void OnLateFrame() override;

    float _load = 0;
};

/// The gear lever, louder the harder the engine was working.
class ShiftSound : public EngineCompanion {
public:
    std::vector<std::shared_ptr<Sound>> shifts;

    void Describe(Fields& fields) override;

private:
    void OnShiftStarted(const EngineReading& before) override;
};

}  // namespace vantrel
