#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class ParticleEmitter;

/// Sparks where the body of its node slides along something hard.
class ScrapeSparks : public Component {
public:
    Ref<ParticleEmitter> sparks;
    float minSpeed = 6;  ///< M/s along the surface.
    int maxPerStep = 5;

    void Describe(Fields& fields) override;

private:
    void OnCollisionStay(const Collision& collision) override;
};

}  // namespace vantrel
