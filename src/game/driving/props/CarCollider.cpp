/*
 * Supplies the measures that props share, such as the strength of a blow, the limit for each
 * toughness and the volumes from which a mass can be worked out, and also runs the props that
 * topple. The measures are static and keep no state. A toppling prop goes once from its trigger
 * through `FallAxis` to the `Tumble` routine, which turns it over several frames.
 */
#include "game/driving/props/CarCollider.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/RigidBody.h"
#include "game/driving/CarPhysics.h"

namespace vantrel {
namespace {

constexpr float UNBREAKABLE = 99999;

}  // namespace

REGISTER_TYPE(CarColliderStatic);
REGISTER_TYPE(CarColliderTumble);

void CarCollider::Describe(Fields& fields) {
    fields("ident", ident);
    fields("material", material);
    fields("toughness", toughness);
}

float CarCollider::GetSquaredImpactForce(const RigidBody& from, const Collision& collision) {
    if (collision.contacts.empty()) return 0;
    // Squared energy, so it has to be compared with a squared threshold. A car of 1200 kg at 10
    // m/s has 60000, above the medium 50000; at 5 m/s it has 15000 and stays below.
    return Square(0.5f * from.Mass() * LengthSquared(collision.relativeVelocity));
}

float CarCollider::GetForceThresholdByToughness(ToughnessType toughness) {
    switch (toughness) {
        case ToughnessType::Low: return 100;
        case ToughnessType::Medium: return 50000;
        case ToughnessType::High: return 200000;
    }
    return UNBREAKABLE;
}

float CarCollider::GetDensityByToughness(ToughnessType toughness) {
    switch (toughness) {
        case ToughnessType::Low: return 50;
        case ToughnessType::Medium: return 200;
        case ToughnessType::High: return 1000;
    }
    return UNBREAKABLE;
}

// A plain sum, so colliders that overlap count their common space twice.
float CarCollider::GetVolume(const RigidBody& body) {
    float volume = 0;
    for (const Ref<Collider>& collider : body.GetNode().AllInChildren<Collider>()) {
        volume += GetVolume(*collider, collider->GetNode().WorldScale());
    }
    return volume;
}

float CarCollider::GetVolume(Collider& collider, Vec3 scale) {
    // Scaled once, as the physics scales the collider's shape: a round shape stays round and takes the largest stretch.
    const Vec3 stretch = glm::abs(scale);
    if (const auto* box = dynamic_cast<BoxCollider*>(&collider)) {
        const Vec3 size = box->Size() * stretch;
        return BoxVolume(size.x, size.y, size.z);
    }
    // The bounding box stands in for the mesh, so a hollow or slanted one counts for more than it
    // fills.
    if (dynamic_cast<MeshCollider*>(&collider)) {
        const Vec3 size = collider.WorldBounds().Size();  // Already in the world's scale.
        return BoxVolume(size.x, size.y, size.z);
    }
    if (const auto* sphere = dynamic_cast<SphereCollider*>(&collider))
        return SphereVolume(sphere->Radius() * std::max({stretch.x, stretch.y, stretch.z}));
    if (const auto* capsule = dynamic_cast<CapsuleCollider*>(&collider)) {
        // The radius takes the larger stretch of the two axes across: for axis 1 these are 2 and
        // 0.
        const int along = static_cast<int>(capsule->GetAxis());
        return CapsuleVolume(capsule->Height() * stretch[along],
                             capsule->Radius() * std::max(stretch[(along + 1) % 3], stretch[(along + 2) % 3]));
    }
    Log::Warning("Invalid attempt to get volume of {} ({})", collider.GetType().name, collider.GetNode().Path());
    return 0;
}

float CarCollider::SphereVolume(float radius) {
    return 4.f / 3 * PI * radius * radius * radius;
}

float CarCollider::CylinderVolume(float height, float radius) {
    return PI * Square(radius) * height;
}

// The height includes both round ends: height 2 and radius 0.5 give a sphere of 0.524 and a
// cylinder of 0.785, in all 1.309. When the height is less than twice the radius, only the sphere
// is left.
float CarCollider::CapsuleVolume(float height, float radius) {
    return SphereVolume(radius) + CylinderVolume(std::max(0.f, height - 2 * radius), radius);
}

void CarColliderTumble::Describe(Fields& fields) {
    CarCollider::Describe(fields);
    fields("tumbleAxis", tumbleAxis);
}

void CarColliderTumble::OnTriggerEnter(Collider& other) {
    if (_tumbled) return;
    const Ref<CarPhysics> car = other.GetNode().InParents<CarPhysics>();
    if (!car) return;

    // A faster car knocks the prop down sooner: 50 km/h takes 0.3 s.
    const float duration = Lerp(0.5f, 0.1f, car->GetStats().speedometer.speedKMH() / 100);
    Start(Tumble(FallAxis(Normalize(car->GetRigidbody()->Velocity())), duration));
    _tumbled = true;
}

Vec3 CarColliderTumble::FallAxis(Vec3 direction) const {
    const Node& node = GetNode();
    const auto side = [direction](Vec3 from, Vec3 about) {
        return SignedAngle(from, direction, about) < 0 ? 1.f : -1.f;
    };
    switch (tumbleAxis) {
        case Axis::X: return RIGHT * side(node.Right(), node.Up());
        case Axis::Y: return UP * side(node.Up(), node.Right());
        case Axis::Z: return FORWARD * side(node.Forward(), node.Up());
        // No axis gives a zero step, and the prop keeps its rotation.
        case Axis::None: break;
    }
    return {};
}

Routine CarColliderTumble::Tumble(Vec3 axis, float duration) {
    const Quat start = GetNode().LocalRotation();
    const Quat target = FromEuler(ToEuler(start) + axis * 90.f);
    // A quaternion and its negative are the same rotation; taking the one nearer to the start
    // keeps the blend from going the long way round.
    const Quat nearTarget = glm::dot(start, target) < 0 ? -target : target;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        GetNode().SetLocalRotation(glm::normalize(glm::lerp(start, nearTarget, elapsed / duration)));
        co_await NextFrame();
    }
    // The loop ends without reaching the full turn, so the exact end is set here.
    GetNode().SetLocalRotation(target);
}

}  // namespace vantrel
