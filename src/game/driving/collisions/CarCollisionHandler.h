#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/driving/props/CarCollider.h"

namespace vantrel {

class Template;
struct ContactPoint;

/// One collision of one car. It lasts only for the call.
struct CarCollisionEventData {
    Ref<CarPhysics> car;
    const Collision* collision = nullptr;

    /// A touch so light that the driving still counts as clean.
    bool IsCleanSkillCollision() const;
    /// A hit that breaks a skill or a chain. Landings and breakable props never do.
    bool IsCancelableSkillCollision() const;
};

struct CarCollisionEffect {
    CarCollider::MaterialType material = CarCollider::MaterialType::Concrete;
    std::shared_ptr<Template> prefab;
    bool attachToCar = false;

    void Describe(Fields& fields);
};

/// What is seen and heard when the car hits each kind of surface.
class CarCollisionEffectsCatalog : public Component {
public:
    std::vector<CarCollisionEffect> collisionEffects;

    void Describe(Fields& fields) override { fields("collisionEffects", collisionEffects); }

    /// Null when no row has that material.
    const CarCollisionEffect* GetEffect(CarCollider::MaterialType material) const;
};

/// Announces a car's collisions. Those of the player's car also shake the camera and show an impact.
class CarCollisionHandler : public Component {
public:
    /// For every car.
    static inline Event<const CarCollisionEventData&> onCarCollision;

    Ref<CarCollisionEffectsCatalog> catalog;
    float cameraShakeMaxDeltaVelocity = 5;  ///< The change of speed, in m/s, that shakes the camera fully.

    void Describe(Fields& fields) override;

private:
    struct Impact {
        Ref<Node> object;
        float time = 0;
    };

    void OnStart() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;

    void ShowImpact(const Collision& collision);
    /// False when that object has been hit lately.
    bool RecordImpact(Node& object);
    void ShakeCamera(const Collision& collision) const;
    std::optional<CarCollider::MaterialType> SurfaceOf(const Collision& collision, const Node& object,
                                                       bool hasBody) const;

    Ref<CarPhysics> _car;
    Ref<RigidBody> _rb;
    std::vector<Impact> _hashImpactTimes;
};

}  // namespace vantrel
