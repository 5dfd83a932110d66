/*
 * Holds the motion state of a body and keeps its pose in agreement with its node. Moves from
 * outside are flagged by `OnMoved` and taken over by `AdoptNodePose`, while `PoseNode` writes the
 * other way and remembers what it wrote, so that the body's own writes do not look like teleports.
 * Getters that depend on the colliders call `Synchronize` first. Velocity changes go through
 * setters that respect frozen axes and wake the body.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/world/PhysicsWorld.h"

namespace vantrel {
namespace {

// Also applied wherever the mass is divided by or multiplied in, because `Describe` can fill
// `_mass` without passing through `SetMass`.
constexpr float MIN_MASS = 0.001f;
constexpr float MAX_ANGULAR_SPEED = 15;
constexpr float STILL_SPEED = 0.08f, STILL_ANGULAR_SPEED = 0.15f;

}  // namespace

REGISTER_TYPE(RigidBody);

void FrozenAxes::Describe(Fields& fields) {
    fields("x", x);
    fields("y", y);
    fields("z", z);
}

void RigidBody::Describe(Fields& fields) {
    fields("mass", _mass);
    fields("usesGravity", _usesGravity);
    fields("isKinematic", _isKinematic);
    fields("isInterpolated", isInterpolated);
    fields("linearDamping", linearDamping);
    fields("angularDamping", angularDamping);
    fields("frozenPosition", frozenPosition);
    fields("frozenRotation", frozenRotation);
    fields("centerOfMass", _centerOfMass);
}

void RigidBody::SetMass(float kilograms) {
    _mass = std::max(MIN_MASS, kilograms);
}

void RigidBody::SetUsesGravity(bool usesGravity) {
    _usesGravity = usesGravity;
    WakeUp();
}

void RigidBody::SetKinematic(bool isKinematic) {
    _isKinematic = isKinematic;
    if (!isKinematic) return WakeUp();

    // Pending moves are taken over first, so that the body freezes where it was last put. An
    // interpolated node may lag behind the body, so it is then set to the final pose, and equal
    // poses leave nothing to glide between.
    Synchronize();
    _velocity = _angularVelocity = {};
    _previousPose = _pose;
    _isAwake = false;
    if (IsRunning()) PoseNode(_pose);
}

void RigidBody::SetCenterOfMass(Vec3 local) {
    _centerOfMass = local;
}

void RigidBody::SetInertiaBox(Vec3 size) {
    _inertiaBox = size;
}

Vec3 RigidBody::WorldCenterOfMass() {
    Synchronize();
    return _pose * LocalCenterOfMass();
}

Bounds RigidBody::SolidBounds() {
    Synchronize();
    return _solidBounds;
}

Vec3 RigidBody::Position() {
    AdoptNodePose();
    return _pose.position;
}

Quat RigidBody::Rotation() {
    AdoptNodePose();
    return _pose.rotation;
}

void RigidBody::SetPosition(Vec3 position) {
    GetNode().SetPosition(position);
    AdoptNodePose();
    // Written even after adopting: an interpolated node may already stand at this position while
    // the body is ahead of it, and then no move would be noticed.
    _pose.position = _previousPose.position = position;
}

void RigidBody::SetRotation(Quat rotation) {
    GetNode().SetRotation(rotation);
    AdoptNodePose();
    _pose.rotation = _previousPose.rotation = rotation;
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (!IsFinite(velocity)) return Log::Error("{}: the velocity is not finite", Path());
    if (_isKinematic) return;
    _velocity = velocity * frozenPosition.Freedom();
    WakeUp();
}

void RigidBody::SetAngularVelocity(Vec3 angularVelocity) {
    if (!IsFinite(angularVelocity)) return Log::Error("{}: the angular velocity is not finite", Path());
    if (_isKinematic) return;
    _angularVelocity = angularVelocity * frozenRotation.Freedom();
    WakeUp();
}

Vec3 RigidBody::VelocityAt(Vec3 point) {
    // The spin adds to the velocity with the distance from the centre of mass. Turning at 2 rad/s
    // around Y, a point 1 m along X gains -2 m/s along Z.
    return _velocity + Cross(_angularVelocity, point - WorldCenterOfMass());
}

void RigidBody::AddImpulse(Vec3 impulse) {
    SetVelocity(_velocity + impulse * InverseMass());
}

Vec3 RigidBody::InverseMass() const {
    // Zero along frozen axes and for a kinematic body, which impulses therefore cannot move. An
    // impulse of 10 on 2 kg adds 5 m/s.
    return _isKinematic ? Vec3() : frozenPosition.Freedom() / std::max(MIN_MASS, _mass);
}

Mat3 RigidBody::InverseInertia() {
    if (_isKinematic) return Mat3(0);
    Synchronize();
    const Mat3 axes = glm::mat3_cast(_pose.rotation);
    const Vec3 inverse = 1.f / PrincipalInertia();
    // Clears the world components of the body's axes around which it may not turn. The product
    // below then has zero rows and columns there, so no angular impulse causes spin around a
    // frozen axis.
    const Mat3 free = Mat3(axes[0] * frozenRotation.Freedom(), axes[1] * frozenRotation.Freedom(),
                           axes[2] * frozenRotation.Freedom());
    return Mat3(free[0] * inverse.x, free[1] * inverse.y, free[2] * inverse.z) * glm::transpose(free);
}

void RigidBody::WakeUp() {
    if (_isKinematic || !IsRunning()) return;
    // The time at rest starts over even when the body is already awake.
    _restDuration = 0;
    if (!_isAwake) PhysicsWorld::Current().Wake(*this);
}

void RigidBody::OnEnable() {
    // All three poses start equal, so the first comparison finds no teleport and nothing glides in
    // from an old place.
    _pose = _previousPose = _nodePose = {GetNode().Position(), GetNode().Rotation()};
    PhysicsWorld::Current().Add(*this);
    MarkCollidersChanged();
    WakeUp();
}

void RigidBody::OnDisable() {
    _velocity = _angularVelocity = {};
    PhysicsWorld::Current().Remove(*this);
}

void RigidBody::OnMoved() {
    // Registers with the world once, however often the node moves while the flag is set.
    if (!std::exchange(_wasMoved, true)) PhysicsWorld::Current().NoteMoved(*this);
}

void RigidBody::MarkCollidersChanged() {
    for (const Ref<Collider>& collider : GetNode().AllInChildren<Collider>()) collider->MarkChanged();
}

void RigidBody::Synchronize() {
    // The world's changes come first, so that the bounds and the centre of mass are current for
    // the caller.
    if (IsRunning()) PhysicsWorld::Current().ApplyChanges();
    AdoptNodePose();
}

void RigidBody::AdoptNodePose() {
    if (IsRunning() && !_wasMoved) return;

    // Each part on its own: the one that was left alone may be an interpolated value.
    const Pose present{GetNode().Position(), GetNode().Rotation()};
    const bool isShifted = present.position != _nodePose.position, isTurned = present.rotation != _nodePose.rotation;
    // The previous pose jumps too, or the node would glide across the gap.
    if (isShifted) _pose.position = _previousPose.position = present.position;
    if (isTurned) _pose.rotation = _previousPose.rotation = present.rotation;
    _nodePose = present;
    if (isShifted || isTurned) WakeUp();
}

void RigidBody::PoseNode(const Pose& pose) {
    // Without that counting as a teleport.
    GetNode().SetPoseQuietly(pose.position, pose.rotation);
    // Read back rather than copied from `pose`, because `AdoptNodePose` compares exactly and a
    // rounding difference in the node would pass for a move.
    _nodePose = {GetNode().Position(), GetNode().Rotation()};
    // A node reports its next move only once this one has been read, or it is asked to.
    for (const PlacedCollider* placed : _colliders) placed->collider.GetNode().ReportNextMove();
}

void RigidBody::UpdateMassProperties() {
    _solidBounds = {};
    for (const PlacedCollider* placed : _colliders) {
        // Colliders that are not solid add nothing, and without a solid one the bounds stay empty.
        if (placed->IsSolid()) _solidBounds.Include(placed->poseInBody * placed->shape->LocalBounds());
    }
}

Vec3 RigidBody::PrincipalInertia() const {
    // An explicit box comes first, then the solid bounds, then a unit cube.
    Vec3 size = _inertiaBox.value_or(_solidBounds.IsEmpty() ? Vec3(1) : _solidBounds.Size());
    // A pole would spin around its own axis faster than a step can follow.
    size = glm::max(size, std::max({size.x, size.y, size.z, 0.1f}) / 4);
    const Vec3 squared = size * size;
    // The inertia of a solid box. A pole of 0.1 × 4 × 0.1 is first thickened to 1 × 4 × 1, and at
    // 12 kg gives (17, 2, 17).
    return Vec3(squared.y + squared.z, squared.x + squared.z, squared.x + squared.y) * std::max(MIN_MASS, _mass) / 12.f;
}

void RigidBody::ApplyGravityAndDamping() {
    if (_usesGravity) _velocity.y -= Physics::GRAVITY * Time::PHYSICS_STEP;
    // Comes after gravity, so that a frozen Y axis cancels it. Saturating stops strong damping at
    // zero instead of reversing the motion.
    _velocity *= frozenPosition.Freedom() * Saturate(1 - linearDamping * Time::PHYSICS_STEP);
    _angularVelocity *= frozenRotation.Freedom() * Saturate(1 - angularDamping * Time::PHYSICS_STEP);
    _angularVelocity = LimitLength(_angularVelocity, MAX_ANGULAR_SPEED);
}

void RigidBody::Advance(Vec3 movement, Vec3 turn) {
    const Vec3 center = LocalCenterOfMass();
    const Vec3 oldOffset = _pose.rotation * center;
    // Tiny turns are skipped, as dividing by a zero angle would spoil the rotation. Normalizing
    // keeps rounding errors from building up over the steps.
    if (const float angle = Length(turn); angle > 1e-7f) {
        _pose.rotation = glm::normalize(glm::angleAxis(angle, turn / angle) * _pose.rotation);
    }
    // The pose is that of the node's origin, so the origin shifts to let the centre of mass move
    // by `movement` alone. With the centre at (0, 1, 0), half a turn around Z lifts the origin by
    // 2.
    _pose.position += movement + (oldOffset - _pose.rotation * center);
}

bool RigidBody::IsNearlyStill() const {
    return LengthSquared(_velocity) < Square(STILL_SPEED) &&
           LengthSquared(_angularVelocity) < Square(STILL_ANGULAR_SPEED);
}

}  // namespace vantrel
