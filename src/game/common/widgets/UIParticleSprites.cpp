/*
 * Pairs children with particles every late frame, as a pool that grows to the highest count so far
 * and hides the surplus.
 */
#include "game/common/widgets/UIParticleSprites.h"

#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/Template.h"

namespace vantrel {

REGISTER_TYPE(UIParticleSprites);

void UIParticleSprites::Describe(Fields& fields) {
    fields("emitter", emitter, Required);
}

void UIParticleSprites::OnLateFrame() {
    Node& node = GetNode();
    int shown = 0;
    for (const Particle& particle : emitter->Particles()) {
        // The first child serves both as the model for copies and as the first particle's sprite,
        // so it has to exist.
        if (shown == node.ChildCount()) Instantiate(node.Child(0), node);
        Node& sprite = node.Child(shown++);
        sprite.SetActive(true);
        sprite.SetPosition({Vec2(emitter->GetNode().PointToWorld(particle.position)), 0});
        sprite.SetLocalScale(Vec3(particle.size));
    }
    for (int i = shown; i < node.ChildCount(); ++i) node.Child(i).SetActive(false);
}

}  // namespace vantrel
