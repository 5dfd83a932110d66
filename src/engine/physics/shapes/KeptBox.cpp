#include "engine/physics/shapes/KeptBox.h"

namespace vantrel {

bool KeptBox::Keeps(const Bounds& region, float reach) {
    // The box reaches as far ahead as the ray goes in this many casts. A jump farther than the longest is a teleport.
    constexpr float CASTS_AHEAD = 6, LONGEST_MOTION = 2;
    const Vec3 centre = region.Center();
    Vec3 motion = hasLast ? centre - lastCentre : Vec3();
    lastCentre = centre;
    hasLast = true;
    if (glm::all(glm::lessThanEqual(box.min, region.min)) && glm::all(glm::lessThanEqual(region.max, box.max)))
        return true;

    if (!(LengthSquared(motion) <= Square(LONGEST_MOTION))) motion = {};
    box = region;
    box.Include(region.min + motion * CASTS_AHEAD);
    box.Include(region.max + motion * CASTS_AHEAD);
    box = box.Grown(reach);
    return false;
}

}  // namespace vantrel
