/*
 * Restarts the node's emitter when enabled, then steers its particles late in each frame while
 * there is a target. Each particle first speeds up along its own course and later flies to the
 * goal, timed by the unscaled clock.
 */
#include "game/common/ParticleMagnet.h"

#include "engine/render/effects/ParticleEmitter.h"

namespace vantrel {

REGISTER_TYPE(ParticleMagnet);

void ParticleMagnet::Describe(Fields& fields) {
    fields("target", target);
    fields("attractionForce", attractionForce);
    fields("initialExplosionForce", initialExplosionForce);
    fields("attractionDelay", attractionDelay);
    fields("randomAttractionDelayPerParticle", randomAttractionDelayPerParticle);
    fields("disappearDistance", disappearDistance);
}

void ParticleMagnet::OnEnable() {
    _emitter = Get<ParticleEmitter>();
    _emitter->Stop();
    _emitter->Play();
}

void ParticleMagnet::OnLateFrame() {
    if (!target) return;
    const Vec3 goal = target->Position();
    // At the goal itself there is no direction to look along, so the rotation stays.
    if (GetNode().Position() != goal) GetNode().SetRotation(LookRotation(GetNode().Position() - goal));

    const bool isLocal = _emitter->space == ParticleEmitter::Space::Local;
    // Goal and particle positions must share one space before they are subtracted.
    for (Particle& particle : _emitter->Particles()) Steer(particle, isLocal ? GetNode().PointToLocal(goal) : goal);
}

void ParticleMagnet::Steer(Particle& particle, Vec3 goal) const {
    const float delta = Time::UnscaledDelta();
    const float delay = attractionDelay + Random(particle.seed).Value() * randomAttractionDelayPerParticle;
    // Compares shares of life: with a delay of 0.3, a particle that lives 2 s spreads for its
    // first 0.6 s.
    if (Saturate(delay) > 1 - particle.remaining / particle.lifetime) {
        particle.velocity += Normalize(particle.velocity) * initialExplosionForce * delta;
        return;
    }
    particle.velocity = Lerp(particle.velocity, Normalize(goal - particle.position) * attractionForce, delta * 10);
    // Cannot overshoot the goal; a force of 15 at 60 frames a second moves it 0.25 a frame.
    particle.position = MoveTowards(particle.position, goal, attractionForce * delta);
    if (Distance(particle.position, goal) < disappearDistance) particle.remaining = -1;
}

}  // namespace vantrel
