#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class ParticleEmitter;
struct Particle;

/// Lets the particles of its node spread for a moment and then draws them into a target, also while the game is paused.
class ParticleMagnet : public Component {
public:
    Ref<Node> target;
    float attractionForce = 15;                  ///< The speed of the flight.
    float initialExplosionForce = 5;             ///< The acceleration while they spread.
    float attractionDelay = 0.3f;                ///< The share of its life for which a particle spreads.
    float randomAttractionDelayPerParticle = 0;  ///< Up to this share longer.
    float disappearDistance = 0.5f;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnLateFrame() override;
    void Steer(Particle& particle, Vec3 goal) const;

    Ref<ParticleEmitter> _emitter;
};

}  // namespace vantrel
