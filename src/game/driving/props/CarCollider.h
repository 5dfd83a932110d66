#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vantrel {

class CarPhysics;
class RigidBody;

/// Says what a prop or a fixed object is, and what it is made of.
class CarCollider : public Component {
public:
    enum class MaterialType { Concrete, Wood, Metal, Plastic, Car };
    enum class ToughnessType { Low, Medium, High };

    std::string ident;  ///< The kind of prop, as daily missions name it.
    MaterialType material = MaterialType::Concrete;
    ToughnessType toughness = ToughnessType::Medium;

    void Describe(Fields& fields) override;

    /// The square of the energy with which `from` struck.
    static float GetSquaredImpactForce(const RigidBody& from, const Collision& collision);
    static float GetForceThresholdByToughness(ToughnessType toughness);
    /// Kilograms for each cubic metre.
    static float GetDensityByToughness(ToughnessType toughness);

    /// Of all the colliders on and below the body.
    static float GetVolume(const RigidBody& body);
    /// With the world scale of the collider's node.
    static float GetVolume(Collider& collider, Vec3 scale);
    static float BoxVolume(float x, float y, float z) { return x * y * z; }
    static float SphereVolume(float radius);
    static float CylinderVolume(float height, float radius);
    static float CapsuleVolume(float height, float radius);
};

/// Something that does not give way.
class CarColliderStatic : public CarCollider {};

/// A prop on a trigger. It stops nothing, and falls flat when a car first drives into it.
class CarColliderTumble : public CarCollider {
public:
    enum class Axis { None = 0, X = 1, Y = 2, Z = 4 };

    Axis tumbleAxis = Axis::Z;

    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;

    /// A unit step in local Euler angles that lays the prop down along `direction`.
    Vec3 FallAxis(Vec3 direction) const;
    Routine Tumble(Vec3 axis, float duration);

    bool _tumbled = false;
};

}  // namespace vantrel
