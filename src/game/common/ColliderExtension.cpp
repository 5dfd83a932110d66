/*
 * Finds a collider's box by trying each known kind in turn. A mesh collider without a mesh ends up
 * as a point, like an unknown kind.
 */
#include "game/common/ColliderExtension.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/assets/Mesh.h"

namespace vantrel {

Bounds ColliderExtension::GetLocalBounds(const Collider& collider) {
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider))
        return Bounds::Around(box->Center(), box->Size());
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        return Bounds::Around(sphere->Center(), Vec3(2 * sphere->Radius()));
    }
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        Vec3 size(2 * capsule->Radius());
        // The axis serves as an index into x, y, z. A radius of 0.5 and a height of 2 along y give
        // 1 by 2 by 1, so the height counts the round ends.
        size[static_cast<int>(capsule->GetAxis())] = capsule->Height();
        return Bounds::Around(capsule->Center(), size);
    }
    const auto* shaped = dynamic_cast<const MeshCollider*>(&collider);
    return shaped && shaped->GetMesh() ? shaped->GetMesh()->LocalBounds() : Bounds::Around({}, {});
}

}  // namespace vantrel
