#pragma once

#include <optional>
#include <vector>

#include "engine/core/Counted.h"
#include "engine/physics/Pose.h"
#include "engine/scene/Component.h"

namespace vantrel {

struct PlacedCollider;

/// Along or around which of the world's axes a body cannot move. In a file: {x: true, z: true}.
struct FrozenAxes {
    bool x = false, y = false, z = false;

    /// 1 for each axis that is free, else 0.
    Vec3 Freedom() const { return Vec3(!x, !y, !z); }

    void Describe(Fields& fields);
    bool operator==(const FrozenAxes&) const = default;
};

/// Moves its node under gravity, impulses and the contacts of every collider at or below it. Moving the node by any
/// other means teleports the body. Vectors are in the world, and angular velocities in radians a second.
class RigidBody : public Component, public Counted<RigidBody> {
public:
    float linearDamping = 0;  ///< The share of the velocity that is lost in a second.
    float angularDamping = 0.05f;
    /// Between steps the node glides along, up to one step behind the body.
    bool isInterpolated = true;
    FrozenAxes frozenPosition, frozenRotation;

    float Mass() const { return _mass; }
    void SetMass(float kilograms);
    void SetUsesGravity(bool usesGravity);
    /// A kinematic body stands still and stops others like a wall. Going kinematic drops the velocity.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);

    /// By default the centre of mass and the inertia are those of the box around the solid colliders.
    void SetCenterOfMass(Vec3 local);
    /// Gives the body the inertia of a solid box of this size instead.
    void SetInertiaBox(Vec3 size);
    Vec3 WorldCenterOfMass();
    /// In the body's own frame, around its solid colliders; empty when it has none.
    Bounds SolidBounds();

    /// The pose of the node as of the last step. Setting it moves the node too.
    Vec3 Position();
    Quat Rotation();
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    /// Of the centre of mass. A kinematic body ignores these setters and all impulses.
    Vec3 Velocity() const { return _velocity; }
    Vec3 AngularVelocity() const { return _angularVelocity; }
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 angularVelocity);
    Vec3 VelocityAt(Vec3 point);

    /// N·s. A force that acts for one step is an impulse of force × `Time::PHYSICS_STEP`.
    void AddImpulse(Vec3 impulse);
    /// What a unit of impulse adds to the velocity along each axis, and a unit of angular impulse to the spin.
    Vec3 InverseMass() const;
    Mat3 InverseInertia();

    /// A body that has come to rest costs nothing until something touches or changes it.
    bool IsSleeping() const { return !_isAwake; }
    void WakeUp();

    void Describe(Fields& fields) override;

private:
    friend class ContactReports;
    friend class ContactSolver;
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    void MarkCollidersChanged();
    /// Catches up with whatever was done to the node and the colliders.
    void Synchronize();
    void AdoptNodePose();
    void PoseNode(const Pose& pose);
    void UpdateMassProperties();
    Vec3 LocalCenterOfMass() const { return _centerOfMass.value_or(_solidBounds.Center()); }
    Vec3 PrincipalInertia() const;
    void ApplyGravityAndDamping();
    /// Moves the centre of mass and turns the body around it.
    void Advance(Vec3 movement, Vec3 turn);
    bool IsNearlyStill() const;

    float _mass = 1;
    bool _usesGravity = true;
    bool _isKinematic = false;
    std::optional<Vec3> _centerOfMass, _inertiaBox;

    Pose _pose, _previousPose;
    Pose _nodePose;  ///< As read back after the last write.
    Vec3 _velocity, _angularVelocity;

    int64_t _id = 0;
    int64_t _searchedStep = -1;
    std::vector<PlacedCollider*> _colliders;
    Bounds _solidBounds;
    float _restDuration = 0;  ///< Seconds.
    bool _isAwake = false;
    bool _isListed = false;  ///< Among the world's moving bodies.
    bool _wasMoved = false;
};

}  // namespace vantrel
