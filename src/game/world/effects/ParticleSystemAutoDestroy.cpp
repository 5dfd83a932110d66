/*
 * Gives the emitter beside it a head start if asked, then times the destruction of the node.
 */
#include "game/world/effects/ParticleSystemAutoDestroy.h"

#include "engine/render/effects/ParticleEmitter.h"

namespace vantrel {

REGISTER_TYPE(ParticleSystemAutoDestroy);
REGISTER_TYPE(ParticleSystemAmbientColor);
REGISTER_TYPE(ParticleSystemAmbientLight);

void ParticleSystemAutoDestroy::Describe(Fields& fields) {
    fields("forwardSimulationTime", forwardSimulationTime);
}

void ParticleSystemAutoDestroy::OnStart() {
    ParticleEmitter& emitter = *Get<ParticleEmitter>();
    if (forwardSimulationTime > 0) emitter.Simulate(forwardSimulationTime);
    // A particle can be born at the very end of the duration, so lifetimes of 1 to 2 s and a
    // duration of 3 s give 2 + 3 = 5 s.
    GetNode().DestroyAfter(std::max(emitter.lifetime.x, emitter.lifetime.y) + emitter.duration);
}

}  // namespace vantrel
