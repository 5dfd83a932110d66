/*
 * Turns the car's collisions into camera shake, impact effects and an event for the rest of the
 * game. `OnCollisionEnter` shows only fast impacts but reports slow ones too. `ShowImpact` uses
 * `_hashImpactTimes` to keep one object from showing again too soon, and `OnFrame` clears out the
 * expired entries. The event's data can then judge whether the hit was light enough for a clean
 * skill or hard enough to cancel one.
 */
#include "game/driving/collisions/CarCollisionHandler.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Template.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/props/CarColliderHybrid.h"
#include "game/world/cameras/GameCamera.h"

namespace vantrel {
namespace {

/// N·s.
constexpr float CLEAN_IMPULSE = 5000, CANCEL_IMPULSE = 7000, TILTED_CANCEL_IMPULSE = 2000;
/// M/s.
constexpr float MIN_IMPACT_SPEED = 10;
/// Seconds for which one object shows no second impact.
constexpr float IMPACT_INTERVAL = 2;
/// Metres above the ground, below which a hit is the underside scraping.
constexpr float UNDERSIDE_HEIGHT = 0.25f;

}  // namespace

REGISTER_TYPE(CarCollisionEffectsCatalog);
REGISTER_TYPE(CarCollisionHandler);

bool CarCollisionEventData::IsCleanSkillCollision() const {
    return collision && Length(collision->impulse) < CLEAN_IMPULSE;
}

bool CarCollisionEventData::IsCancelableSkillCollision() const {
    if (!collision) return false;
    const Vec3 up = car->GetNode().Up();
    // The push comes from below, within about 37 degrees of the car's own up.
    const bool isLanding = Dot(up, Normalize(collision->impulse)) > 0.8f;
    // A prop that has just fallen to pieces is already switched off.
    const Ref<Node>& other = collision->otherNode;
    if (isLanding || (other && (other->Get<CarColliderHybrid>() || other->InChildren<CarColliderHybrid>())))
        return false;

    // Leaning more than about 53 degrees. An impulse of 3000 then cancels the skill, while an
    // upright car needs 7000.
    const bool isTilted = Dot(up, UP) < 0.6f;
    return Length(collision->impulse) >= (isTilted ? TILTED_CANCEL_IMPULSE : CANCEL_IMPULSE);
}

void CarCollisionEffect::Describe(Fields& fields) {
    fields("material", material);
    fields("prefab", prefab, Required);
    fields("attachToCar", attachToCar);
}

const CarCollisionEffect* CarCollisionEffectsCatalog::GetEffect(CarCollider::MaterialType material) const {
    const auto row = std::ranges::find(collisionEffects, material, &CarCollisionEffect::material);
    // The first row for a material wins; a material without a row gives null.
    return row == collisionEffects.end() ? nullptr : &*row;
}

void CarCollisionHandler::Describe(Fields& fields) {
    fields("catalog", catalog, Required);
    fields("cameraShakeMaxDeltaVelocity", cameraShakeMaxDeltaVelocity);
}

void CarCollisionHandler::OnStart() {
    _car = Get<CarPhysics>();
    _rb = _car->GetRigidbody();
}

void CarCollisionHandler::OnFrame() {
    // An object hit at 10 s can show an impact again once the time has passed 12 s.
    std::erase_if(_hashImpactTimes, [](const Impact& impact) { return Time::Now() - impact.time > IMPACT_INTERVAL; });
}

void CarCollisionHandler::OnCollisionEnter(const Collision& collision) {
    if (!_car) return;
    // Squares are compared: 12 m/s gives 144 against 100.
    if (LengthSquared(collision.relativeVelocity) > Square(MIN_IMPACT_SPEED)) ShowImpact(collision);
    // The data points at the engine's collision, so listeners should read it during the call and
    // not keep it.
    onCarCollision({_car, &collision});
}

void CarCollisionHandler::ShowImpact(const Collision& collision) {
    for (const ContactPoint& contact : collision.contacts) {
        // The collision's own body and node still stand when the other party has switched itself off.
        Node& object = *collision.otherNode;
        // The object is recorded for computer cars too. Further contacts of the same collision
        // find it recorded, so the camera shakes once.
        if (!RecordImpact(object) || !_car->IsPlayer()) continue;
        ShakeCamera(collision);

        const auto surface = SurfaceOf(collision, object, static_cast<bool>(collision.otherBody));
        const CarCollisionEffect* effect = surface ? catalog->GetEffect(*surface) : nullptr;
        if (!effect) continue;

        Node& shown = Instantiate(effect->prefab, contact.point, effect->prefab->Root().LocalRotation());
        // An effect that is not attached stays where the impact happened.
        if (effect->attachToCar) shown.SetParent(GetNode());
        return;
    }
}

bool CarCollisionHandler::RecordImpact(Node& object) {
    if (std::ranges::any_of(_hashImpactTimes, [&](const Impact& impact) { return impact.object == &object; }))
        return false;
    _hashImpactTimes.push_back({object, Time::Now()});
    return true;
}

void CarCollisionHandler::ShakeCamera(const Collision& collision) const {
    if (!GameCamera::instance) return;
    GameCamera::instance->ShakeOnCollision(
        Saturate(Length(collision.impulse) / _rb->Mass() / cameraShakeMaxDeltaVelocity));
}

std::optional<CarCollider::MaterialType> CarCollisionHandler::SurfaceOf(const Collision& collision, const Node& object,
                                                                        bool hasBody) const {
    using enum CarCollider::MaterialType;
    // The underside is tested first, so it overrides whatever material the object is marked with.
    if (GetNode().PointToLocal(collision.contacts[0].point).y < UNDERSIDE_HEIGHT) return Plastic;
    // Scenery without a body that pushes within 60 degrees of the car's up counts as the underside
    // too.
    if (!hasBody && Dot(Normalize(collision.impulse), GetNode().Up()) > 0.5f) return Plastic;
    // A mark decides next. Without one, an object with a body shows no effect, and bodiless
    // scenery passes for concrete.
    if (const Ref<CarCollider> marked = object.Get<CarCollider>()) return marked->material;
    if (hasBody) return std::nullopt;
    return Concrete;
}

}  // namespace vantrel
