#include "engine/physics/world/PhysicsWorld.h"

#include <array>
#include <bit>

#include "engine/content/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/world/LayerMatrix.h"

namespace vantrel {
namespace {

constexpr float STEP = Time::PHYSICS_STEP;
constexpr float SLEEP_DELAY = 0.5f;

/// Worked out from the local transforms, so that it does not pick up the rounding of a place far from the origin.
Pose PoseWithin(const Node& node, const Node& ancestor) {
    if (&node == &ancestor) return {};
    const Node& parent = *node.Parent();
    Vec3 scale(1);
    for (Ref<Node> above = node.Parent(); above; above = above->Parent()) scale *= above->LocalScale();
    return PoseWithin(parent, ancestor) * Pose{node.LocalPosition() * scale, node.LocalRotation()};
}

Vec3 VelocityOf(const PlacedCollider& collider) {
    return collider.body ? collider.body->Velocity() : Vec3();
}

}  // namespace

REGISTER_SYSTEM(PhysicsWorld);

std::unique_ptr<PlacedCollider> PhysicsWorld::Add(Collider& collider) {
    auto placed = std::make_unique<PlacedCollider>(collider, ++_lastId);
    NoteChanged(*placed);
    return placed;
}

void PhysicsWorld::Remove(PlacedCollider& collider) {
    for (RigidBody* touched : _reports.Forget(collider)) touched->WakeUp();
    if (collider.isChanged) std::erase(_changed, &collider);
    if (collider.movedStep == _step) std::erase(_displaced, &collider);
    if (collider.tree) collider.tree->Remove(collider);
    Attach(collider, nullptr);
}

void PhysicsWorld::NoteChanged(PlacedCollider& collider) {
    if (!std::exchange(collider.isChanged, true)) _changed.push_back(&collider);
}

void PhysicsWorld::Add(RigidBody& body) {
    body._id = ++_lastId;
}

void PhysicsWorld::Remove(RigidBody& body) {
    _sceneryNearBodies.erase(body._id);
    if (body._isListed) std::erase(_moving, &body);
    if (body._wasMoved) std::erase(_movedBodies, &body);
    body._isAwake = body._isListed = body._wasMoved = false;
    for (PlacedCollider* collider : std::exchange(body._colliders, {})) {
        _reports.Forget(*collider);
        collider->body = nullptr;
        NoteChanged(*collider);
    }
}

void PhysicsWorld::NoteMoved(RigidBody& body) {
    _movedBodies.push_back(&body);
}

void PhysicsWorld::Wake(RigidBody& body) {
    body._isAwake = true;
    if (!std::exchange(body._isListed, true)) _moving.push_back(&body);
}

void PhysicsWorld::ApplyNotedChanges() {
    for (RigidBody* body : std::exchange(_movedBodies, {})) {
        body->AdoptNodePose();
        body->_wasMoved = false;
        for (PlacedCollider* collider : body->_colliders) NoteChanged(*collider);
    }
    for (PlacedCollider* collider : std::exchange(_changed, {})) Refresh(*collider);
    _scenery.Rebalance();
    _attached.Rebalance();
}

void PhysicsWorld::Refresh(PlacedCollider& placed) {
    Collider& collider = placed.collider;
    placed.isChanged = false;
    placed.shape = collider.CurrentShape();
    placed.layer = collider.GetNode().Layer();
    placed.isTrigger = collider.IsTrigger();
    placed.isGhost = collider.IsGhost();

    const Ref<RigidBody> owner = collider.AttachedBody();
    RigidBody* body = owner && owner->IsRunning() ? owner.Get() : nullptr;
    Attach(placed, body);
    if (body) {
        placed.poseInBody = PoseWithin(collider.GetNode(), body->GetNode());
        body->UpdateMassProperties();
    }

    if (placed.tree && (!placed.shape || placed.tree != (body ? &_attached : &_scenery))) placed.tree->Remove(placed);
    if (!placed.shape) return;
    if (placed.movedStep != _step) _displaced.push_back(&placed);
    MarkMoved(placed, {});
    Place(placed, body ? body->_pose * placed.poseInBody : collider.NodePose());
}

void PhysicsWorld::Attach(PlacedCollider& collider, RigidBody* body) {
    if (collider.body == body) return;
    if (RigidBody* old = std::exchange(collider.body, body)) {
        std::erase(old->_colliders, &collider);
        old->UpdateMassProperties();
    }
    if (body) body->_colliders.push_back(&collider);
}

void PhysicsWorld::Place(PlacedCollider& collider, const Pose& pose) {
    collider.pose = pose;
    collider.bounds = pose * collider.shape->LocalBounds();
    (collider.body ? _attached : _scenery).Place(collider);
}

void PhysicsWorld::MarkMoved(PlacedCollider& collider, Vec3 motion) {
    collider.lastMotion = motion;
    collider.movedStep = _step;
}

namespace {

ColliderTree::Kinds KindsFor(const RayFilter& filter) {
    return filter.triggers == Triggers::Include ? ColliderTree::Kinds::All : ColliderTree::Kinds::NoTriggers;
}

/// To the bit, so that a ray that is cast again finds exactly what it found before.
bool IsSameRay(const std::pair<Ray, float>& last, const Ray& ray, float maxDistance) {
    const auto bits = [](Vec3 v) {
        return std::array{std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y), std::bit_cast<uint32_t>(v.z)};
    };
    return bits(last.first.origin) == bits(ray.origin) && bits(last.first.direction) == bits(ray.direction) &&
           std::bit_cast<uint32_t>(last.second) == std::bit_cast<uint32_t>(maxDistance);
}

bool CanHit(const Ray& ray, float maxDistance) {
    return maxDistance > 0 && LengthSquared(ray.direction) > 0 && IsFinite(ray.origin);
}

/// A ray up to its distance, ready to be tested against many boxes. It may find that it meets a box that it passes
/// by a hair's breadth, which is all that its caller needs.
class Way {
public:
    Way(const Ray& ray, float maxDistance) : _origin(ray.origin), _length(maxDistance) {
        // Along an axis that the ray does not follow, the box is met from everywhere or nowhere.
        constexpr float ACROSS = 1e30f;
        for (int axis = 0; axis < 3; ++axis)
            _inverse[axis] = ray.direction[axis] != 0 ? 1 / ray.direction[axis] : ACROSS;
    }

    bool Meets(const Bounds& box) const {
        const Vec3 toMin = (box.min - _origin) * _inverse, toMax = (box.max - _origin) * _inverse;
        const Vec3 enters = glm::min(toMin, toMax), leaves = glm::max(toMin, toMax);
        return std::max({0.f, enters.x, enters.y, enters.z}) <= std::min({_length, leaves.x, leaves.y, leaves.z});
    }

private:
    Vec3 _origin, _inverse;
    float _length;
};

/// A shape is hit only within its bounds grown by 0.1 m along its own axes, and so within these, which is all the
/// more room for rounding.
Bounds ReachOf(const PlacedCollider& collider) {
    return collider.bounds.Grown(0.2f);
}

}  // namespace

LayerSet PhysicsWorld::RayLayers(const RayFilter& filter) {
    if (!_defaultRayLayers) _defaultRayLayers = ~LayerSet::Of({"IgnoreRays"});
    return filter.layers.value_or(*_defaultRayLayers);
}

void PhysicsWorld::KeepFiltered(LayerSet layers, const RayFilter& filter) {
    std::erase_if(_found, [&](const PlacedCollider* collider) {
        return !layers.Contains(collider->layer) || collider->isGhost ||
               (collider->isTrigger && filter.triggers == Triggers::Skip) ||
               (collider->body && collider->body == filter.ignoredBody);
    });
    std::ranges::sort(_found, {}, &PlacedCollider::id);
}

void PhysicsWorld::CastRay(const Ray& ray, float maxDistance, const RayFilter& filter,
                           const std::function<void(const RayHit&)>& onHit) {
    if (!CanHit(ray, maxDistance)) return;
    ApplyChanges();
    const LayerSet layers = RayLayers(filter);

    const bool withTriggers = filter.triggers == Triggers::Include;
    _found.clear();
    _scenery.Find(ray, maxDistance, layers, withTriggers, _found);
    _attached.Find(ray, maxDistance, layers, withTriggers, _found);
    KeepFiltered(layers, filter);
    CastAtFound(ray, maxDistance, onHit);
}

void PhysicsWorld::CastRay(const Ray& ray, float maxDistance, const RayFilter& filter, RayNeighbourhood& nearby,
                           const std::function<void(const RayHit&)>& onHit) {
    // The box in which the scenery is kept reaches this much farther than the ray on every side.
    constexpr float REACH = 0.5f;
    const std::optional<Bounds> region = ColliderTree::SlimRegion(ray, maxDistance);
    if (!CanHit(ray, maxDistance) || !region) return CastRay(ray, maxDistance, filter, onHit);
    ApplyChanges();
    const LayerSet layers = RayLayers(filter);

    const bool isSame =
        nearby._stamp == _scenery.Stamp() && nearby._layers == layers && nearby._triggers == filter.triggers;
    // The same scenery, and so the same hits on it, for the same ray to the bit. Its kept boxes would stay as they are.
    const bool isRepeated = isSame && nearby._lastRay && IsSameRay(*nearby._lastRay, ray, maxDistance);
    if (!isRepeated && (!nearby._kept.Keeps(*region, REACH) || !isSame)) {
        if (!isSame) nearby._scenery.clear();
        _found.clear();
        _scenery.Find(nearby._kept.box, _found, KindsFor(filter));
        KeepFiltered(layers, {.triggers = filter.triggers});
        // The parts of a collider that is kept are still near the ray.
        std::vector<NearbyParts> parts(_found.size());
        for (size_t i = 0, old = 0; i < _found.size(); ++i) {
            while (old < nearby._scenery.size() && nearby._scenery[old]->id < _found[i]->id) ++old;
            if (old < nearby._scenery.size() && nearby._scenery[old] == _found[i])
                parts[i] = std::move(nearby._parts[old]);
        }
        nearby._scenery = _found;
        nearby._parts = std::move(parts);
        nearby._stamp = _scenery.Stamp();
        nearby._layers = layers;
        nearby._triggers = filter.triggers;
    }

    // Whatever the search for the ray finds in the scenery lies in the kept box, and so among the kept colliders.
    FindBodiesNear(*region, layers, filter.triggers);
    KeepFiltered(layers, filter);
    size_t next = 0;
    const auto castAt = [&](PlacedCollider& collider, NearbyParts* parts) {
        std::optional<RayHit> hit = parts ? collider.shape->Raycast(collider.pose, ray, maxDistance, *parts)
                                          : collider.shape->Raycast(collider.pose, ray, maxDistance);
        if (hit) hit->collider = collider.collider;
        return hit;
    };
    // In the order of enabling, as the bodies' colliders are too.
    const std::vector<PlacedCollider*>& attached = _found;
    const auto castAtAttachedBefore = [&](int64_t id) {
        for (; next < attached.size() && attached[next]->id < id; ++next) {
            if (const std::optional<RayHit> hit = castAt(*attached[next], nullptr)) onHit(*hit);
        }
    };
    if (isRepeated) {
        for (const RayNeighbourhood::SceneryHit& kept : nearby._sceneryHits) {
            castAtAttachedBefore(kept.id);
            onHit(kept.hit);
        }
    } else {
        nearby._sceneryHits.clear();
        for (size_t i = 0; i < nearby._scenery.size(); ++i) {
            PlacedCollider& collider = *nearby._scenery[i];
            if (!ColliderTree::IsFoundIn(collider, *region)) continue;
            castAtAttachedBefore(collider.id);
            if (std::optional<RayHit> hit = castAt(collider, &nearby._parts[i])) {
                nearby._sceneryHits.push_back({collider.id, *hit});
                onHit(*hit);
            }
        }
        nearby._lastRay.emplace(ray, maxDistance);
    }
    castAtAttachedBefore(std::numeric_limits<int64_t>::max());
}

void PhysicsWorld::FindBodiesNear(const Bounds& region, LayerSet layers, Triggers triggers) {
    // The box reaches this much farther than the ray on every side, which takes in the other wheels of a car.
    constexpr float REACH = 4;
    BodiesNearRays& near = _bodiesNearRays;
    const bool isInside = glm::all(glm::lessThanEqual(near.box.min, region.min)) &&
                          glm::all(glm::lessThanEqual(region.max, near.box.max));
    if (!isInside || near.stamp != _attached.Stamp() || near.layers != layers || near.triggers != triggers) {
        near.box = region.Grown(REACH);
        near.colliders.clear();
        _attached.Find(near.box, layers, KindsFor({.triggers = triggers}), near.colliders);
        near.stamp = _attached.Stamp();
        near.layers = layers;
        near.triggers = triggers;
    }
    // What the tree's search for the ray finds lies in the box, and so among those.
    _found.clear();
    for (PlacedCollider* collider : near.colliders) {
        if (ColliderTree::IsFoundIn(*collider, region)) _found.push_back(collider);
    }
}

void PhysicsWorld::CastAtFound(const Ray& ray, float maxDistance, const std::function<void(const RayHit&)>& onHit) {
    for (PlacedCollider* collider : _found) {
        if (std::optional<RayHit> hit = collider->shape->Raycast(collider->pose, ray, maxDistance)) {
            hit->collider = collider->collider;
            onHit(*hit);
        }
    }
}

void PhysicsWorld::CastRays(std::span<const Ray> rays, std::span<const float> maxDistances, const RayFilter& filter,
                            const std::function<void(size_t ray, const RayHit&)>& onHit) {
    // What a ray hits lies within the bounds of its way, and so within these.
    constexpr float LONGEST_RAY = 1e6f, MARGIN = 0.01f;
    // Whether each of the first rays can hit anything, as a bit: a bundle is mostly a few rays.
    constexpr size_t NOTED_RAYS = 64;
    uint64_t castable = 0;
    const auto canHit = [&](size_t i) {
        return i < NOTED_RAYS ? (castable >> i & 1) != 0 : CanHit(rays[i], maxDistances[i]);
    };
    Bounds region;
    for (size_t i = 0; i < rays.size(); ++i) {
        if (!CanHit(rays[i], maxDistances[i])) continue;
        if (i < NOTED_RAYS) castable |= uint64_t(1) << i;
        region.Include(
            Swept({rays[i].origin, rays[i].origin}, rays[i].direction * std::min(maxDistances[i], LONGEST_RAY)));
    }
    if (region.IsEmpty()) return;
    ApplyChanges();
    const LayerSet layers = RayLayers(filter);

    _found.clear();
    _scenery.Find(region.Grown(MARGIN), layers, KindsFor(filter), _found);
    _attached.Find(region.Grown(MARGIN), layers, KindsFor(filter), _found);
    KeepFiltered(layers, filter);

    // A handler may cast rays of its own, which search again.
    if (_raysCastTogether == _rayCandidates.size()) _rayCandidates.push_back(std::make_unique<RayCandidates>());
    RayCandidates& kept = *_rayCandidates[_raysCastTogether];
    const struct Ending {
        size_t& casts;
        ~Ending() { --casts; }
    } ending{++_raysCastTogether};
    const std::vector<PlacedCollider*>& candidates = kept.colliders;
    std::vector<Bounds>& reaches = kept.reaches;
    kept.colliders.assign(_found.begin(), _found.end());
    reaches.clear();
    for (const PlacedCollider* collider : candidates) reaches.push_back(ReachOf(*collider));
    for (size_t i = 0; i < rays.size(); ++i) {
        if (!canHit(i)) continue;
        const Way way(rays[i], maxDistances[i]);
        for (size_t k = 0; k < candidates.size(); ++k) {
            if (!way.Meets(reaches[k])) continue;
            PlacedCollider* collider = candidates[k];
            if (std::optional<RayHit> hit = collider->shape->Raycast(collider->pose, rays[i], maxDistances[i])) {
                hit->collider = collider->collider;
                onHit(i, *hit);
            }
        }
    }
}

void PhysicsWorld::BeginFrame() {
    // The steps of this frame see the nodes where the bodies really are.
    ApplyChanges();
    for (RigidBody* body : _moving) {
        if (body->isInterpolated) body->PoseNode(body->_pose);
    }
}

void PhysicsWorld::StepPhysics() {
    Step();
}

void PhysicsWorld::AfterPhysics() {
    ApplyChanges();
    const float share = Time::StepFraction();
    for (RigidBody* body : _moving) {
        if (!body->isInterpolated) continue;
        const Pose &from = body->_previousPose, &to = body->_pose;
        body->PoseNode({Mix(from.position, to.position, share), Slerp(from.rotation, to.rotation, share)});
    }
}

void PhysicsWorld::StepByHand() {
    Step();
    for (RigidBody* body : _moving) body->_previousPose = body->_pose;
}

void PhysicsWorld::Step() {
    ApplyChanges();
    PrepareBodies();
    Physics::onApplyForces();
    ApplyChanges();
    std::erase_if(_moving, [](RigidBody* body) { return !(body->_isListed = body->_isAwake); });

    std::vector<ContactGroup> groups = FindContacts();
    _solver.SolveAndAdvance(_moving, groups);
    for (RigidBody* body : _moving) FinishMoving(*body);

    _reports.NoteContacts(groups, _step);
    FindOverlaps();
    _reports.Send(_step++);
}

void PhysicsWorld::PrepareBodies() {
    for (RigidBody* body : _moving) {
        body->_previousPose = body->_pose;
        // Weightless props stay exactly as they were placed, however deep they stand in the ground.
        if (!body->_usesGravity && body->_velocity == Vec3() && body->_angularVelocity == Vec3())
            body->_isAwake = false;
        if (body->_isAwake) {
            body->ApplyGravityAndDamping();
        } else {
            body->PoseNode(body->_pose);
        }
    }
}

std::vector<ContactGroup> PhysicsWorld::FindContacts() {
    float fastest = 0;
    for (const RigidBody* body : _moving) fastest = std::max(fastest, Length(body->_velocity));

    std::vector<ContactGroup> groups;
    // The list grows by the sleepers that are touched.
    for (size_t i = 0; i < _moving.size(); ++i) FindContacts(*_moving[i], fastest * STEP, groups);
    return groups;
}

void PhysicsWorld::FindContacts(RigidBody& body, float fastestMotion, std::vector<ContactGroup>& groups) {
    body._searchedStep = _step;
    if (body._solidBounds.IsEmpty()) return;

    // Of two moving bodies only the first to search finds their contacts, so it has to allow for the other's motion.
    const Bounds region = Swept(body._pose * body._solidBounds, body._velocity * STEP).Grown(CONTACT_REACH);
    _found.clear();
    FindSceneryNear(body, region, _found);
    _attached.Find(region.Grown(fastestMotion), _found, ColliderTree::Kinds::NoTriggers);
    std::ranges::sort(_found, {}, &PlacedCollider::id);

    for (PlacedCollider* other : _found) {
        if (!other->IsSolid() || (other->body && other->body->_searchedStep == _step)) continue;
        const Vec3 relativeVelocity = VelocityOf(*other) - body._velocity;
        for (PlacedCollider* own : body._colliders) {
            if (!own->IsSolid() || !LayersMeet(*own, *other)) continue;
            const Vec3 motion = -relativeVelocity * STEP;
            if (!Swept(own->bounds, motion).Grown(CONTACT_REACH).Overlaps(other->bounds)) continue;

            ContactGroup group{own, other, relativeVelocity};
            vantrel::FindContacts(own->Posed(), motion, other->Posed(), !other->body, group.contacts);
            if (group.contacts.empty()) continue;
            if (other->body && !other->body->IsKinematic()) Wake(*other->body);
            groups.push_back(std::move(group));
        }
    }
}

void PhysicsWorld::FindSceneryNear(const RigidBody& body, const Bounds& region, std::vector<PlacedCollider*>& found) {
    // The box in which the scenery is kept reaches this much farther than the region on every side.
    constexpr float REACH = 0.5f;
    KeptScenery& near = _sceneryNearBodies[body._id];
    if (!near.kept.Keeps(region, REACH) || near.stamp != _scenery.Stamp()) {
        near.colliders.clear();
        // Triggers have no contacts.
        _scenery.Find(near.kept.box, near.colliders, ColliderTree::Kinds::NoTriggers);
        near.stamp = _scenery.Stamp();
    }
    // A collider that the tree's search finds in the region overlaps it itself, and so lies in the box too.
    for (PlacedCollider* collider : near.colliders) {
        if (ColliderTree::IsFoundIn(*collider, region)) found.push_back(collider);
    }
}

void PhysicsWorld::FinishMoving(RigidBody& body) {
    if (!IsFinite(body._pose.position) || !IsFinite(body._velocity) || !IsFinite(body._angularVelocity)) {
        Log::Error("{}: the body's motion is not finite", body.Path());
        body._pose = body._previousPose;
        body._velocity = body._angularVelocity = {};
    }
    body.PoseNode(body._pose);
    for (PlacedCollider* collider : body._colliders) {
        if (!collider->shape) continue;
        MarkMoved(*collider, body._pose.position - body._previousPose.position);
        Place(*collider, body._pose * collider->poseInBody);
    }

    body._restDuration = body.IsNearlyStill() ? body._restDuration + STEP : 0;
    if (body._restDuration > SLEEP_DELAY) {
        body._isAwake = false;
        body._velocity = body._angularVelocity = {};
    }
}

void PhysicsWorld::FindOverlaps() {
    for (RigidBody* body : _moving) FindOverlaps(body->_colliders);
    for (PlacedCollider* collider : std::exchange(_displaced, {})) {
        if (!collider->body || !collider->body->_isListed) FindOverlaps({&collider, 1});
    }
}

void PhysicsWorld::FindOverlaps(std::span<PlacedCollider* const> colliders) {
    Bounds region;
    // Only a pair with a trigger in it overlaps, so of the others only those that an own trigger meets matter.
    LayerSet metByTriggers;
    for (const PlacedCollider* own : colliders) {
        if (!own->shape) continue;
        region.Include(Swept(own->bounds, -own->lastMotion));
        if (own->isTrigger) metByTriggers = metByTriggers | Matrix().Met(own->layer);
    }
    if (region.IsEmpty()) return;

    // The pairs are independent of each other, so the order in which they are found does not matter.
    _found.clear();
    const auto findIn = [&](const ColliderTree& tree) {
        tree.Find(region, LayerSet::All(), ColliderTree::Kinds::OnlyTriggers, _found);
        tree.Find(region, metByTriggers, ColliderTree::Kinds::NoTriggers, _found);
    };
    if (colliders[0]->body) findIn(_scenery);
    findIn(_attached);

    for (PlacedCollider* other : _found) {
        if (other->body == colliders[0]->body) continue;
        for (PlacedCollider* own : colliders) {
            if (!own->shape || !(own->isTrigger || other->isTrigger) || !LayersMeet(*own, *other)) continue;

            // A pair that begins to overlap is tested along the way that it came, so that no trigger is too thin.
            Vec3 back = (other->movedStep == _step ? other->lastMotion : Vec3()) - own->lastMotion;
            if (!Swept(own->bounds, back).Overlaps(other->bounds)) continue;
            if (!ContactReports::IsOverlapWanted(*own, *other)) continue;
            if (_reports.WereOverlapping(*own, *other)) back = {};
            if (Overlap(own->Posed(), back, other->Posed())) _reports.NoteOverlap(*own, *other, _step);
        }
    }
}

bool PhysicsWorld::LayersMeet(const PlacedCollider& a, const PlacedCollider& b) {
    return Matrix().Meet(a.layer, b.layer);
}

const LayerMatrix& PhysicsWorld::Matrix() {
    if (!_layerMatrix) _layerMatrix = &Assets::Catalogue<LayerMatrix>("LayerMatrix");
    return *_layerMatrix;
}

}  // namespace vantrel
