#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// A stretch of road between two points of the graph.
class WaypointContainer : public Component {
public:
    bool isOneWay = true;

    void Describe(Fields& fields) override;
};

}  // namespace vantrel
