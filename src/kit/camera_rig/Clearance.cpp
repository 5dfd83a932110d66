#include "kit/camera_rig/Clearance.h"

#include "engine/physics/Physics.h"

namespace vantrel {

float Clearance(const Ray& ray, float wanted, LayerSet obstacles) {
    constexpr float MARGIN = 0.45f;

    // A fan of rays, so that a wall that is met at a shallow angle counts too.
    const Quat frame = LookRotation(ray.direction);
    float free = wanted;
    for (const Vec2 aside : {Vec2(0, 0), Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)}) {
        const Vec3 direction = Normalize(frame * Vec3(aside * MARGIN, wanted));
        if (const auto hit = Physics::Raycast({ray.origin, direction}, wanted + MARGIN, {obstacles})) {
            free = std::min(free, hit->distance - MARGIN);
        }
    }
    return std::max(free, 0.f);
}

}  // namespace vantrel
