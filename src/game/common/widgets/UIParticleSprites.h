#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class ParticleEmitter;

/// Shows the particles of an emitter on a canvas, each as a copy of this node's first child scaled by its size.
class UIParticleSprites : public Component {
public:
    Ref<ParticleEmitter> emitter;  ///< In local space, and without a material.

    void Describe(Fields& fields) override;

private:
    /// After a `ParticleMagnet`.
    int Order() const override { return 1; }
    void OnLateFrame() override;
};

}  // namespace vantrel
