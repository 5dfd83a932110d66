#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace vantrel {

class Collider;
class Node;
class RigidBody;

struct ContactPoint {
    Vec3 point;
    Vec3 normal;  ///< The way in which the receiver is pushed.
    Ref<Collider> collider;
    Ref<Collider> otherCollider;
};

/// One step of the contact between two parties, as the receiver sees it. A party is a body with all of its colliders,
/// or one collider without a body.
struct Collision {
    Ref<Collider> otherCollider;
    Ref<RigidBody> otherBody;            ///< Empty for fixed scenery.
    Ref<Node> otherNode;                 ///< That of the other body, or else of the other collider.
    Vec3 relativeVelocity;               ///< The other's less the receiver's, before they met.
    Vec3 impulse;                        ///< N·s on the receiver, summed over the contacts.
    std::vector<ContactPoint> contacts;  ///< The hardest first. None on exit.
};

}  // namespace vantrel
