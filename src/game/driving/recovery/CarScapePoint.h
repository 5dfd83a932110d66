#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

/// A place, with a heading, to which a car can be reset where there are no roads.
class CarScapePoint : public Component {
public:
    /// Of those that are enabled. Empty when there is none.
    static Ref<CarScapePoint> GetClosestPoint(Vec3 position);

private:
    void OnEnable() override { _allPoints.emplace_back(this); }
    void OnDisable() override { std::erase(_allPoints, this); }

    static inline std::vector<Ref<CarScapePoint>> _allPoints;
};

}  // namespace vantrel
