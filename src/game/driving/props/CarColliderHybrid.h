#pragma once

#include "engine/physics/Pose.h"
#include "game/driving/props/CarCollider.h"

namespace vantrel {

/// A breakable prop with a rigid body. It holds still against cars until one hits it hard enough.
class CarColliderHybrid : public CarCollider {
public:
    static inline Event<CarPhysics&, CarColliderHybrid&> onCrashed;

    bool isScoreable = true;  ///< Counts for skills, daily missions and achievements.

    void Describe(Fields& fields) override;

    /// It has been crashed.
    bool isDynamic() const { return _isDynamic; }

protected:
    void OnStart() override;

    bool _applyAccumForces = true;  ///< Contacts that follow one another closely add up.
    Ref<RigidBody> _rb;

private:
    virtual void OnCrash(CarPhysics& car, Vec3 impactPosition, float lastImpactForceSQ) = 0;

    void OnCollisionEnter(const Collision& collision) override { SolveImpact(collision); }
    void OnCollisionStay(const Collision& collision) override { SolveImpact(collision); }
    void OnCollisionExit(const Collision& collision) override;

    void SolveImpact(const Collision& collision);
    Vec3 ImpactPosition(const Collision& collision) const;
    void RestorePose();

    bool _isDynamic = false;
    float _maxImpactForceSQ = 0;
    float _impactForceAccumSQ = 0;
    float _lastCollisionTime = 0;
    Pose _sourcePose;
};

/// Is knocked away in one piece.
class CarColliderDynamic : public CarColliderHybrid {
public:
    enum class CrashBehaviourType { None, SetInactive, Destroy };

    CrashBehaviourType afterCrashAndBecameInvisible = CrashBehaviourType::SetInactive;
    Ref<Node> afterCrashTarget;  ///< What is hidden or destroyed; by default the prop's own node.
    bool changeLayerAfterCrash = false;
    std::string afterCrashLayer = "Default";
    bool addExplosionOnCollision = true;

    void Describe(Fields& fields) override;

private:
    void OnCrash(CarPhysics& car, Vec3 impactPosition, float lastImpactForceSQ) override;
    void OnBecameInvisible() override;
};

/// Is swapped for loose pieces, by one blow that is hard enough by itself.
class CarColliderFracture : public CarColliderHybrid {
public:
    Ref<Node> piecesRoot;  ///< Inactive, and not below the prop, which is switched off.
    bool addExplosionOnFracture = true;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnCrash(CarPhysics& car, Vec3 impactPosition, float lastImpactForceSQ) override;
};

}  // namespace vantrel
