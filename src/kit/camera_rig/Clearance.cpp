#include "kit/camera_rig/Clearance.h"

#include <array>

#include "engine/physics/Physics.h"

namespace vantrel {

float Clearance(const Ray& ray, float wanted, LayerSet obstacles) {
    constexpr float MARGIN = 0.45f;

    // A fan of rays, so that a wall that is met at a shallow angle counts too.
    const Quat frame = LookRotation(ray.direction);
    std::array<Ray, 5> fan;
    const std::array<Vec2, 5> asides{Vec2(0, 0), Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)};
    for (size_t i = 0; i < fan.size(); ++i) fan[i] = {ray.origin, Normalize(frame * Vec3(asides[i] * MARGIN, wanted))};

    float free = wanted;
    for (const std::optional<RayHit>& hit : Physics::Raycast(fan, wanted + MARGIN, {obstacles})) {
        if (hit) free = std::min(free, hit->distance - MARGIN);
    }
    return std::max(free, 0.f);
}

}  // namespace vantrel
