#pragma once

#include <array>

#include "engine/math/Random.h"
#include "engine/render/effects/SkidMarks.h"
#include "engine/scene/Component.h"

namespace vantrel {

class ParticleEmitter;
class RigidBody;
class Vehicle;
struct WheelState;

/// Rubber and smoke where a `Vehicle`'s tyres slip on hard ground; ruts and dust where they roll over soft ground.
class TireTraces : public Component {
public:
    Ref<SkidMarks> marks;
    Ref<ParticleEmitter> smoke, dust;
    float markWidth = 0.24f;  ///< Metres.
    float smokeRate = 32;     ///< Puffs a second from one tyre, at the most.
    float dustRate = 24;

    void Describe(Fields& fields) override;

private:
    struct Trace {
        SkidMarks::Trail trail;
        float owedPuffs = 0;
    };

    void OnCreate() override;
    void OnDisable() override { _traces = {}; }
    void OnLateFrame() override;

    void Puff(ParticleEmitter& emitter, Trace& trace, float rate, Vec3 point, Vec3 thrown, Color color);

    Ref<Vehicle> _vehicle;
    Ref<RigidBody> _body;  ///< Looked up once, as it is wanted every frame.
    std::array<Trace, 4> _traces;
    Random _random;
};

}  // namespace vantrel
