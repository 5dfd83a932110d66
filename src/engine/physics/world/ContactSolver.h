#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/world/PlacedCollider.h"

namespace vantrel {

/// The contacts of one step between two colliders. `a` has a body that is free to move.
struct ContactGroup {
    PlacedCollider* a = nullptr;
    PlacedCollider* b = nullptr;
    Vec3 relativeVelocity;  ///< b's less a's.
    std::vector<Contact> contacts;
};

/// Finds the impulses that keep bodies out of each other, and moves the bodies through the step.
class ContactSolver {
public:
    ContactSolver();
    ~ContactSolver();

    /// `bodies` holds every free body that the groups name. Fills in the contacts' impulses.
    void SolveAndAdvance(std::span<RigidBody* const> bodies, std::span<ContactGroup> groups);

private:
    struct State;

    std::unique_ptr<State> _state;
};

}  // namespace vantrel
