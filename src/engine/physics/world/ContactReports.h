#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/world/ContactSolver.h"
#include "engine/scene/Component.h"

namespace vantrel {

/// Remembers what touches and overlaps what, and tells the components when that begins, goes on and ends.
class ContactReports {
public:
    /// Whether any component would hear of the two overlapping.
    static bool IsOverlapWanted(const PlacedCollider& a, const PlacedCollider& b);

    bool WereOverlapping(const PlacedCollider& a, const PlacedCollider& b) const;
    void NoteOverlap(PlacedCollider& a, PlacedCollider& b, int64_t step);
    void NoteContacts(std::span<const ContactGroup> groups, int64_t step);

    /// A collider that leaves the world ends its contacts without a word. Returns the bodies that it touched.
    std::vector<RigidBody*> Forget(const PlacedCollider& collider);

    /// What was not noted in this step has ended if one of its colliders moved, and otherwise lasts.
    void Send(int64_t step);

private:
    using Key = std::pair<int64_t, int64_t>;

    struct Meeting {
        PlacedCollider* a = nullptr;
        PlacedCollider* b = nullptr;
        int64_t firstStep = 0;
        int64_t lastStep = 0;
        Collision collision;  ///< As a sees it.

        bool HasEnded(int64_t step) const { return lastStep != step && (a->movedStep == step || b->movedStep == step); }
    };

    struct Report {
        Ref<Node> receiver;
        Callback callback;
        Collision collision;  ///< A trigger's has only the other collider.
    };

    static Key KeyOf(const PlacedCollider& a, const PlacedCollider& b);
    static Key PartiesOf(const PlacedCollider& a, const PlacedCollider& b);
    static void ReportCollision(const Meeting& touch, Callback callback, std::vector<Report>& reports);
    static void ReportOverlap(const Meeting& overlap, Callback callback, std::vector<Report>& reports);

    std::map<Key, Meeting> _touches;   ///< By the two parties.
    std::map<Key, Meeting> _overlaps;  ///< By the two colliders.
};

}  // namespace vantrel
