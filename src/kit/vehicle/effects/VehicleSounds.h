#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class EngineSoundBridge;
class RigidBody;
class SoundSource;
class Vehicle;

/// What a `Vehicle` sounds like: it feeds the engine's sounds and plays tyres, road, wind and bumps.
class VehicleSounds : public Component {
public:
    /// A gearbox for the ear alone, which changes gear at fixed engine speeds.
    struct Bands {
        float idleRpm = 700, gearDownRpm = 4200, gearUpRpm = 5950, maxRpm = 7000;
        int gearCount = 5;
        float wheelsToEngineRatio = 8;
    };

    Ref<EngineSoundBridge> engine;
    Ref<SoundSource> squeal, rolling, wind, bump;

    Bands bands;
    /// Switch it off to give the rpm and the gear with `SetEngine`.
    bool simulatesEngine = true;

    /// Gear -1 is reverse, and 0 is neutral or a shift.
    void SetEngine(float rpm, int gear);
    int OffRoadWheelCount() const;

    void Describe(Fields& fields) override;

private:
    /// After whoever calls `SetEngine`.
    int Order() const override { return 10; }
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;

    void SimulateEngine();
    void PlayLoops();
    void PlayBump();

    Ref<Vehicle> _vehicle;
    Ref<RigidBody> _body;  ///< Looked up once, as it is wanted every frame.
    float _rpm = 0;
    int _gear = 1;
    float _lastBumpTime = 0;
};

}  // namespace vantrel
