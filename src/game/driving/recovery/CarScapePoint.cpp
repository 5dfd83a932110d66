/*
 * Finds the nearest enabled reset point by a linear search.
 */
#include "game/driving/recovery/CarScapePoint.h"

namespace vantrel {

REGISTER_TYPE(CarScapePoint);

Ref<CarScapePoint> CarScapePoint::GetClosestPoint(Vec3 position) {
    // std::ranges::min must not be given an empty range.
    if (_allPoints.empty()) return nullptr;
    return std::ranges::min(_allPoints, {},
                            [&](const auto& point) { return Distance(point->GetNode().Position(), position); });
}

}  // namespace vantrel
