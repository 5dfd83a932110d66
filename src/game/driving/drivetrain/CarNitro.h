#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class CarPhysics;
class CarTune;
class SoundSource;

/// A charge that the driver burns for extra torque. It refills by itself, and faster at speed.
class CarNitro : public Component {
public:
    static inline Event<CarNitro&> onNitroEnabled, onNitroDisabled;
    /// By refilling; not when a tune is set up.
    static inline Event<CarNitro&> onNitroFilled;

    /// Heard only on the player's car.
    Ref<SoundSource> audioSourceNitroStart, audioSourceNitroLoop, audioSourceNitroEnd;

    void Describe(Fields& fields) override;

    Ref<CarPhysics> GetCar() const { return _car; }
    /// Burns all that there is of the charge.
    void EnableNitro();
    bool IsNitroEnabled() const { return _isNitroEnabled; }
    bool IsNitroAvailable() const { return _nitroDuration > 0; }
    /// 0 to 1.
    float GetNitroFill() const { return _nitroFill; }
    /// Newton-metres.
    float GetNitroTorque() const { return _nitroTorque; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void OnCarTuneSetupFinished(CarTune& carTune);
    void EndBurn();
    void Refill();

    Ref<CarPhysics> _car;
    bool _isNitroEnabled = false;
    float _nitroTorque = 0;
    float _nitroDuration = 0;  ///< Seconds, like the next.
    float _elapsedNitro = 0;
    float _nitroFill = 0;
};

}  // namespace vantrel
