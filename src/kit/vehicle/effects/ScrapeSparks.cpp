/*
 * Turns a lasting collision into sparks. The first contact point places them, and the part of the
 * relative velocity that runs along the surface decides how many leave in this step, unless the
 * surface is soft.
 */
#include "kit/vehicle/effects/ScrapeSparks.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticleEmitter.h"

namespace vantrel {

REGISTER_TYPE(ScrapeSparks);

void ScrapeSparks::Describe(Fields& fields) {
    fields("sparks", sparks, Required);
    fields("minSpeed", minSpeed);
    fields("maxPerStep", maxPerStep);
}

void ScrapeSparks::OnCollisionStay(const Collision& collision) {
    if (!IsRunning() || collision.contacts.empty()) return;
    const ContactPoint& contact = collision.contacts[0];
    const auto& material = collision.otherCollider->MaterialAt(contact.point);
    if (material && material->kind == SurfaceMaterial::Kind::Soft) return;

    const Vec3 sliding = ProjectOnPlane(collision.relativeVelocity, contact.normal);
    // Rounding up gives a slide just over `minSpeed` one spark. With the defaults, 21 m/s is
    // halfway from 6 to 36, so 2.5 becomes 3.
    const int count = CeilToInt(static_cast<float>(maxPerStep) * InverseLerp(minSpeed, 6 * minSpeed, Length(sliding)));
    for (int i = 0; i < count; ++i) {
        Particle spark = sparks->MakeParticle();
        spark.position = contact.point;
        spark.velocity += Get<RigidBody>()->Velocity() + sliding * 0.3f + contact.normal;
        sparks->Emit(spark);
    }
}

}  // namespace vantrel
