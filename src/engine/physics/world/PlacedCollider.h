#pragma once

#include <memory>

#include "engine/physics/shapes/Contacts.h"

struct btDbvtNode;

namespace vantrel {

class ColliderTree;

/// The world's view of an enabled collider.
struct PlacedCollider {
    Collider& collider;
    int64_t id = 0;  ///< In the order of enabling. Whatever has to be in some order is in this one.

    std::shared_ptr<const CollisionShape> shape;
    RigidBody* body = nullptr;
    int layer = 0;
    bool isTrigger = false;
    bool isGhost = false;

    Pose pose, poseInBody;
    Bounds bounds;
    Vec3 lastMotion;  ///< Of its body, in the step `movedStep`.
    int64_t movedStep = -1;

    ColliderTree* tree = nullptr;
    btDbvtNode* leaf = nullptr;
    int leafLayer = 0;  ///< What it was when the leaf was made, like the next.
    bool isLeafTrigger = false;
    size_t memberSlot = 0;  ///< In the tree's list of the leaf's layer.
    bool isChanged = false;

    bool IsSolid() const { return shape && !isTrigger && !isGhost; }
    PosedShape Posed() const { return {*shape, pose}; }
};

}  // namespace vantrel
