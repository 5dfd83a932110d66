/*
 * Keeps two maps of meetings from step to step, touches by party and overlaps by collider, and
 * turns them into enter, stay and exit callbacks. Within a step the world notes contacts and
 * overlaps first, then Send compares each meeting's steps with the current one to choose the
 * callback. Send builds its reports and drops what has ended before it calls a handler. Meetings
 * hold plain pointers, so Forget has to run before a collider goes.
 */
#include "engine/physics/world/ContactReports.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Callbacks.h"

namespace vantrel {
namespace {

/// A contact that carries no impulse begins a collision only when it is nearer than this, in metres.
constexpr float TOUCHING_GAP = 0.001f;

Node& PartyNode(const PlacedCollider& placed) {
    return placed.body ? placed.body->GetNode() : placed.collider.GetNode();
}

bool WantsOverlaps(const Node& node) {
    return Callbacks::IsWanted(node, Callback::TriggerEnter) || Callbacks::IsWanted(node, Callback::TriggerStay) ||
           Callbacks::IsWanted(node, Callback::TriggerExit);
}

// Works on a copy, so the stored collision keeps a's view. The colliders change places along with
// the normal.
Collision SeenFromTheOtherSide(Collision collision) {
    collision.relativeVelocity = -collision.relativeVelocity;
    collision.impulse = -collision.impulse;
    for (ContactPoint& contact : collision.contacts) {
        contact = {contact.point, -contact.normal, contact.otherCollider, contact.collider};
    }
    return collision;
}

}  // namespace

// Covers the nodes that ReportOverlap can send to. The world does not even test a pair for which
// this is false.
bool ContactReports::IsOverlapWanted(const PlacedCollider& a, const PlacedCollider& b) {
    return WantsOverlaps(a.collider.GetNode()) || WantsOverlaps(b.collider.GetNode()) || WantsOverlaps(PartyNode(a)) ||
           WantsOverlaps(PartyNode(b));
}

ContactReports::Key ContactReports::KeyOf(const PlacedCollider& a, const PlacedCollider& b) {
    return std::minmax(a.id, b.id);
}

// Bodies and colliders draw their ids from one counter, so the two kinds cannot clash. If body 7
// rests on bodiless collider 3 with its colliders 8 and 9, both pairs give (3, 7) and make one
// touch.
ContactReports::Key ContactReports::PartiesOf(const PlacedCollider& a, const PlacedCollider& b) {
    const int64_t partyA = a.body ? a.body->_id : a.id, partyB = b.body ? b.body->_id : b.id;
    return std::minmax(partyA, partyB);
}

bool ContactReports::WereOverlapping(const PlacedCollider& a, const PlacedCollider& b) const {
    return _overlaps.contains(KeyOf(a, b));
}

void ContactReports::NoteOverlap(PlacedCollider& a, PlacedCollider& b, int64_t step) {
    const Meeting overlap = a.id < b.id ? Meeting{&a, &b, step} : Meeting{&b, &a, step};
    // An overlap already known keeps its firstStep, by which Send tells enter from stay.
    _overlaps.try_emplace(KeyOf(a, b), overlap).first->second.lastStep = step;
}

void ContactReports::NoteContacts(std::span<const ContactGroup> groups, int64_t step) {
    std::vector<std::pair<const ContactGroup*, const Contact*>> hardestFirst;
    for (const ContactGroup& group : groups) {
        for (const Contact& contact : group.contacts) {
            if (contact.impulse > 0 || contact.gap < CONTACT_REACH) hardestFirst.emplace_back(&group, &contact);
        }
    }
    // The first contact of two parties supplies the colliders and velocity of their touch, so the
    // hardest must lead. It also opens the touch for weaker contacts that could not begin one
    // themselves.
    std::ranges::stable_sort(hardestFirst, std::greater(), [](const auto& entry) { return entry.second->impulse; });

    for (const auto& [group, contact] : hardestFirst) {
        const Key key = PartiesOf(*group->a, *group->b);
        const bool isTouching = contact->impulse > 0 || (contact->time == 0 && contact->gap < TOUCHING_GAP);
        if (!isTouching && !_touches.contains(key)) continue;

        // The -1 sends a new entry through the reset below, which drops an earlier step's contacts
        // but keeps firstStep.
        Meeting& touch = _touches.try_emplace(key, Meeting{.firstStep = step, .lastStep = -1}).first->second;
        if (touch.lastStep != step) {
            touch = {group->a, group->b, touch.firstStep, step, {.relativeVelocity = group->relativeVelocity}};
        }
        touch.collision.impulse += contact->normal * contact->impulse;
        // Brings the point to where b was at the contact: a motion of 0.2 m at time 0.5 adds 0.1
        // m. A lastMotion from an earlier step does not count.
        const Vec3 movedB = group->b->movedStep == step ? group->b->lastMotion * contact->time : Vec3();
        touch.collision.contacts.push_back(
            {contact->onB + movedB, contact->normal, group->a->collider, group->b->collider});
    }
}

std::vector<RigidBody*> ContactReports::Forget(const PlacedCollider& collider) {
    const auto isInvolved = [&](const auto& entry) {
        return entry.second.a == &collider || entry.second.b == &collider;
    };
    std::vector<RigidBody*> touched;
    for (const auto& entry : _touches) {
        RigidBody* other = (entry.second.a == &collider ? entry.second.b : entry.second.a)->body;
        if (isInvolved(entry) && other) touched.push_back(other);
    }
    std::erase_if(_touches, isInvolved);
    std::erase_if(_overlaps, isInvolved);
    return touched;
}

void ContactReports::Send(int64_t step) {
    std::vector<Report> reports;
    // Noted in steps 4 and 5, an overlap gives enter, then stay. Not noted in 6, it gives exit if
    // either collider moved in that step, and stay if both rested.
    for (const auto& [key, overlap] : _overlaps) {
        const Callback lasting = overlap.firstStep == step ? Callback::TriggerEnter : Callback::TriggerStay;
        ReportOverlap(overlap, overlap.HasEnded(step) ? Callback::TriggerExit : lasting, reports);
    }
    for (auto& [key, touch] : _touches) {
        // Unlike an overlap, a touch that was neither noted nor ended is kept without a report, so
        // it later resumes with stay, not enter.
        if (touch.lastStep == step) {
            ReportCollision(touch, touch.firstStep == step ? Callback::CollisionEnter : Callback::CollisionStay,
                            reports);
        } else if (touch.HasEnded(step)) {
            // An exit carries no impulse or contacts from the last step of touching.
            touch.collision = {};
            ReportCollision(touch, Callback::CollisionExit, reports);
        }
    }
    const auto hasEnded = [step](const auto& entry) { return entry.second.HasEnded(step); };
    std::erase_if(_overlaps, hasEnded);
    std::erase_if(_touches, hasEnded);

    // From here on the handlers may do anything, another step included.
    for (const Report& report : reports) {
        // Tested just before each delivery, as an earlier handler may have switched the receiver
        // off.
        if (!report.receiver || !report.receiver->IsActive() || !report.collision.otherCollider) continue;
        if (report.collision.otherNode) {
            Callbacks::Send(*report.receiver, report.callback, report.collision);
        } else {
            Callbacks::Send(*report.receiver, report.callback, *report.collision.otherCollider);
        }
    }
}

void ContactReports::ReportCollision(const Meeting& touch, Callback callback, std::vector<Report>& reports) {
    for (const auto& [own, other] : {std::pair(touch.a, touch.b), std::pair(touch.b, touch.a)}) {
        if (!Callbacks::IsWanted(PartyNode(*own), callback)) continue;
        Collision collision = own == touch.a ? touch.collision : SeenFromTheOtherSide(touch.collision);
        collision.otherCollider = other->collider;
        collision.otherBody = other->body;
        collision.otherNode = PartyNode(*other);
        reports.push_back({PartyNode(*own), callback, std::move(collision)});
    }
}

void ContactReports::ReportOverlap(const Meeting& overlap, Callback callback, std::vector<Report>& reports) {
    for (const auto& [own, other] : {std::pair(overlap.a, overlap.b), std::pair(overlap.b, overlap.a)}) {
        Node &node = own->collider.GetNode(), &party = PartyNode(*own);
        if (Callbacks::IsWanted(node, callback)) reports.push_back({node, callback, {other->collider}});
        // Without the first test, a collider on its body's own node would be reported twice.
        if (&party != &node && Callbacks::IsWanted(party, callback)) {
            reports.push_back({party, callback, {other->collider}});
        }
    }
}

}  // namespace vantrel
