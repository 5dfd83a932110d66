#include "engine/physics/world/ContactSolver.h"

#include <deque>
#include <map>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/shapes/BulletMath.h"

namespace vantrel {
namespace {

constexpr float STEP = Time::PHYSICS_STEP;
/// The share of its spin that a body loses in a second of contact. Without it a ball would roll for ever.
constexpr float ROLLING_LOSS = 0.8f;

/// A body as the solver sees it. Its centre of mass is the origin, so what the solver moves it by can be read off.
struct SolverBody {
    btRigidBody solved{0, nullptr, nullptr};
    Vec3 center;
    float impulse = 0;
    float impulseTimesTime = 0;
};

btContactSolverInfo Settings() {
    btContactSolverInfo settings;
    settings.m_timeStep = STEP;
    settings.m_numIterations = 14;
    // Every step starts cold, but the solver only reports its impulses when it expects to need them again.
    settings.m_solverMode = SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_USE_WARMSTARTING;
    // Overlaps are undone by moving, never by adding speed.
    settings.m_splitImpulsePenetrationThreshold = 0;
    settings.m_erp2 = 0.3f;
    settings.m_splitImpulseTurnErp = 0.5f;
    settings.m_restitutionVelocityThreshold = 2;
    return settings;
}

const SurfaceMaterial& MaterialOf(const PlacedCollider& placed, Vec3 point) {
    static const SurfaceMaterial plain;
    const std::shared_ptr<SurfaceMaterial>& material = placed.collider.MaterialAt(point);
    return material ? *material : plain;
}

}  // namespace

struct ContactSolver::State {
    btSequentialImpulseConstraintSolver solver;
    SolverBody scenery;
    std::map<int64_t, SolverBody> bodies;
    std::deque<btPersistentManifold> manifolds;

    SolverBody& BodyOf(const PlacedCollider& collider) {
        RigidBody* body = collider.body;
        if (!body || body->IsKinematic()) return scenery;

        const auto [entry, isNew] = bodies.try_emplace(body->_id);
        if (isNew) {
            btRigidBody& solved = entry->second.solved;
            solved.setFlags(0);
            solved.setMassProps(std::max(body->Mass(), 0.001f), ToBullet(body->PrincipalInertia()));
            solved.setLinearFactor(ToBullet(body->frozenPosition.Freedom()));
            solved.setAngularFactor(ToBullet(body->frozenRotation.Freedom()));
            solved.setCenterOfMassTransform(ToBullet(Pose{Vec3(), body->_pose.rotation}));
            solved.setLinearVelocity(ToBullet(body->_velocity));
            solved.setAngularVelocity(ToBullet(body->_angularVelocity));
            entry->second.center = body->_pose * body->LocalCenterOfMass();
        }
        return entry->second;
    }

    /// One manifold for each contact, so that they come back in the same order.
    void Add(const ContactGroup& group) {
        SolverBody &a = BodyOf(*group.a), &b = BodyOf(*group.b);
        const SurfaceMaterial& materialA = MaterialOf(*group.a, group.contacts[0].onA);
        const SurfaceMaterial& materialB = MaterialOf(*group.b, group.contacts[0].onB);
        for (const Contact& contact : group.contacts) {
            btManifoldPoint point(btVector3(0, 0, 0), btVector3(0, 0, 0), ToBullet(contact.normal), contact.gap);
            point.m_positionWorldOnA = ToBullet(contact.onA - a.center);
            point.m_positionWorldOnB = ToBullet(contact.onB - b.center);
            point.m_combinedFriction = std::sqrt(materialA.friction * materialB.friction);
            point.m_combinedRestitution = (materialA.bounce + materialB.bounce) / 2;
            manifolds.emplace_back(&a.solved, &b.solved, 0, CONTACT_REACH, BT_LARGE_FLOAT)
                .addManifoldPoint(point, true);
        }
    }

    void Solve() {
        std::vector<btCollisionObject*> objects;
        std::vector<btPersistentManifold*> pointers;
        for (auto& [id, body] : bodies) objects.push_back(&body.solved);
        for (btPersistentManifold& manifold : manifolds) pointers.push_back(&manifold);
        solver.solveGroup(objects.data(), static_cast<int>(objects.size()), pointers.data(),
                          static_cast<int>(pointers.size()), nullptr, 0, Settings(), nullptr, nullptr);
    }

    void ReadImpulses(std::span<ContactGroup> groups) {
        auto manifold = manifolds.begin();
        for (ContactGroup& group : groups) {
            for (Contact& contact : group.contacts) {
                contact.impulse = manifold++->getContactPoint(0).getAppliedImpulse();
                for (SolverBody* body : {&BodyOf(*group.a), &BodyOf(*group.b)}) {
                    body->impulse += contact.impulse;
                    body->impulseTimesTime += contact.impulse * contact.time;
                }
            }
        }
    }

    /// The body keeps its old velocity up to the moment of the blow, and goes on with the new one. So even the fastest
    /// ends the step at what it hit, and has taken the whole impulse in that step.
    static void Advance(RigidBody& body, const SolverBody& outcome) {
        const float blowTime = outcome.impulse > 0 ? outcome.impulseTimesTime / outcome.impulse : 0;
        const Vec3 oldVelocity = body._velocity, oldSpin = body._angularVelocity;
        const Vec3 velocity = FromBullet(outcome.solved.getLinearVelocity());
        const Vec3 spin = FromBullet(outcome.solved.getAngularVelocity());
        const btTransform& pushed = outcome.solved.getWorldTransform();
        const btQuaternion turn = pushed.getRotation() * ToBullet(body._pose.rotation).inverse();
        const Vec3 pushTurn = Vec3(turn.x(), turn.y(), turn.z()) * (2 * Sign(turn.w()));

        body._velocity = velocity;
        body._angularVelocity = spin * (outcome.impulse > 0 ? 1 - ROLLING_LOSS * STEP : 1);
        body.Advance(Mix(velocity, oldVelocity, blowTime) * STEP + FromBullet(pushed.getOrigin()),
                     Mix(spin, oldSpin, blowTime) * STEP + pushTurn);
    }
};

ContactSolver::ContactSolver() : _state(std::make_unique<State>()) {}
ContactSolver::~ContactSolver() = default;

void ContactSolver::SolveAndAdvance(std::span<RigidBody* const> bodies, std::span<ContactGroup> groups) {
    State& state = *_state;
    if (!groups.empty()) {
        for (const ContactGroup& group : groups) state.Add(group);
        state.Solve();
        state.ReadImpulses(groups);
    }

    for (RigidBody* body : bodies) {
        if (const auto outcome = state.bodies.find(body->_id); outcome != state.bodies.end()) {
            State::Advance(*body, outcome->second);
        } else {
            body->Advance(body->_velocity * STEP, body->_angularVelocity * STEP);
        }
    }
    state.manifolds.clear();
    state.bodies.clear();
}

}  // namespace vantrel
