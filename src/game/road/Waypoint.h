#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

class WaypointContainer;

/// A point of the road graph. Its node gives its place and direction.
class Waypoint : public Component {
public:
    std::vector<Ref<WaypointContainer>> containers;  ///< The stretches that it starts, ends or shapes.

    void Describe(Fields& fields) override;
};

}  // namespace vantrel
