/*
 * Keeps a prop in its place under light contact and hands it over to the physics once a car's
 * blows reach the limit of its toughness. Contacts go through `SolveImpact`, which either pins the
 * body at its starting pose or, a single time, frees it, calls the subclass's `OnCrash` and then
 * raises `onCrashed`. One subclass throws the prop itself; the other switches it off and can throw
 * its pieces.
 */
#include "game/driving/props/CarColliderHybrid.h"

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/driving/CarPhysics.h"

namespace vantrel {
namespace {

/// Seconds without a contact after which the blows stop adding up.
constexpr float SERIES_GAP = 0.1f;
/// How far a knocked prop strays from the car's direction.
constexpr float SCATTER = 0.4f;
/// The share of the car's speed with which pieces fly off at most.
constexpr float PIECE_SPEED = 0.8f;

/// With a spin, because wreckage that keeps its attitude looks carried rather than thrown.
void Fling(RigidBody& body, Vec3 velocity, Vec3 spin) {
    body.SetVelocity(body.Velocity() + velocity);
    body.SetAngularVelocity(body.AngularVelocity() + spin);
}

}  // namespace

REGISTER_TYPE(CarColliderDynamic);
REGISTER_TYPE(CarColliderFracture);

void CarColliderHybrid::Describe(Fields& fields) {
    CarCollider::Describe(fields);
    fields("isScoreable", isScoreable);
    fields("applyAccumForces", _applyAccumForces);
}

void CarColliderHybrid::OnStart() {
    _rb = Get<RigidBody>();
    // Without gravity the untouched prop stays where it was placed, even with nothing under it.
    _rb->SetUsesGravity(false);
    _rb->SetKinematic(false);
    _rb->SetMass(GetVolume(*_rb) * GetDensityByToughness(toughness));
    _sourcePose = {_rb->Position(), _rb->Rotation()};
}

void CarColliderHybrid::SolveImpact(const Collision& collision) {
    if (_isDynamic || !_rb) return;
    const Ref<CarPhysics> car = collision.otherCollider->GetNode().InParents<CarPhysics>();
    if (!car) return;

    if (!_applyAccumForces || Time::Now() - _lastCollisionTime > SERIES_GAP)
        _maxImpactForceSQ = _impactForceAccumSQ = 0;
    const float lastImpactForceSQ = GetSquaredImpactForce(*car->GetRigidbody(), collision);
    _maxImpactForceSQ = std::max(_maxImpactForceSQ, lastImpactForceSQ);
    // Each contact of a series adds the strongest blow so far. At medium toughness a blow of 30000
    // adds 9e8 towards 2.5e9, so the third contact breaks the prop, even if the later ones are
    // weaker.
    _impactForceAccumSQ += _maxImpactForceSQ;
    _lastCollisionTime = Time::Now();

    if (_impactForceAccumSQ < Square(GetForceThresholdByToughness(toughness))) {
        // Pinned until `OnCollisionExit`, so that a car leaning on the prop cannot push it away.
        _rb->SetKinematic(true);
        RestorePose();
        return;
    }
    _rb->SetUsesGravity(true);
    // An earlier light contact may have left the body kinematic, and then the velocity that
    // `OnCrash` gives it would not carry it off.
    _rb->SetKinematic(false);
    // Set before the calls below and never cleared, so a prop crashes only once.
    _isDynamic = true;
    OnCrash(*car, ImpactPosition(collision), lastImpactForceSQ);
    onCrashed(*car, *this);
}

void CarColliderHybrid::OnCollisionExit(const Collision&) {
    if (_isDynamic || !_rb) return;
    RestorePose();
    _rb->SetKinematic(false);
}

Vec3 CarColliderHybrid::ImpactPosition(const Collision& collision) const {
    if (collision.contacts.empty()) return GetNode().Position();
    Vec3 sum;
    for (const ContactPoint& contact : collision.contacts) sum += contact.point;
    return sum / static_cast<float>(collision.contacts.size());
}

void CarColliderHybrid::RestorePose() {
    _rb->SetPosition(_sourcePose.position);
    _rb->SetRotation(_sourcePose.rotation);
}

void CarColliderDynamic::Describe(Fields& fields) {
    CarColliderHybrid::Describe(fields);
    fields("afterCrashAndBecameInvisible", afterCrashAndBecameInvisible);
    fields("afterCrashTarget", afterCrashTarget);
    fields("changeLayerAfterCrash", changeLayerAfterCrash);
    fields("afterCrashLayer", afterCrashLayer);
    fields("addExplosionOnCollision", addExplosionOnCollision);
}

void CarColliderDynamic::OnCrash(CarPhysics& car, Vec3, float) {
    if (changeLayerAfterCrash) _rb->GetNode().SetLayer(Layers::Index(afterCrashLayer));
    if (!addExplosionOnCollision) return;

    const Vec3 velocity = car.GetRigidbody()->Velocity();
    const Vec3 scatter = Normalize(Random::Shared().InSphere()) * SCATTER;
    // The scatter is 0.4 long, so the added velocity strays by at most about 24 degrees and keeps
    // the car's speed. At 20 m/s the added spin has a length of 8.
    Fling(*_rb, Normalize(Normalize(velocity) + scatter) * Length(velocity), scatter * Length(velocity));
}

void CarColliderDynamic::OnBecameInvisible() {
    // A prop that still stands has to survive going out of view.
    if (!isDynamic()) return;
    Node& target = afterCrashTarget ? *afterCrashTarget : GetNode();
    if (afterCrashAndBecameInvisible == CrashBehaviourType::Destroy) target.Destroy();
    if (afterCrashAndBecameInvisible == CrashBehaviourType::SetInactive) target.SetActive(false);
}

void CarColliderFracture::Describe(Fields& fields) {
    CarColliderHybrid::Describe(fields);
    fields("piecesRoot", piecesRoot);
    fields("addExplosionOnFracture", addExplosionOnFracture);
}

void CarColliderFracture::OnStart() {
    // Runs first, because it works out the mass that is shared among the pieces below.
    CarColliderHybrid::OnStart();
    _applyAccumForces = false;
    if (!piecesRoot) return;

    // The pieces wait switched off until the crash, and share the whole prop's mass all the same.
    const std::vector<Ref<RigidBody>> pieces = piecesRoot->AllInChildren<RigidBody>(Inactive::Include);
    for (const Ref<RigidBody>& piece : pieces) piece->SetMass(_rb->Mass() / static_cast<float>(pieces.size()));
}

void CarColliderFracture::OnCrash(CarPhysics& car, Vec3, float) {
    // Comes before the search for pieces below, which, unlike the one in `OnStart`, does not ask
    // for inactive nodes.
    if (piecesRoot) piecesRoot->SetActive(true);
    GetNode().SetActive(false);
    if (!addExplosionOnFracture || !piecesRoot) return;

    const float speed = PIECE_SPEED * Length(car.GetRigidbody()->Velocity());
    for (const Ref<RigidBody>& piece : piecesRoot->AllInChildren<RigidBody>()) {
        // Not brought to unit length, so the speed added to a piece varies up to 0.8 of the car's.
        // The vertical part is made positive, so that no piece is thrown down into the ground.
        const Vec3 scatter = Random::Shared().InSphere();
        Fling(*piece, Vec3(scatter.x, std::abs(scatter.y), scatter.z) * speed, scatter * speed);
    }
}

}  // namespace vantrel
