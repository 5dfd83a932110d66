#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Destroys its node once the one round of the emitter beside it has died down.
class ParticleSystemAutoDestroy : public Component {
public:
    float forwardSimulationTime = 0;  ///< Seconds of the effect that are skipped.

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
};

/// These two only mark particles that take the scene's light; their material does the lighting.
class ParticleSystemAmbientColor : public Component {};
class ParticleSystemAmbientLight : public Component {};

}  // namespace vantrel
