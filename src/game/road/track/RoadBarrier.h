#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Closes a side road during a race. It stands across its node's forward direction.
class RoadBarrier : public Component {
public:
    float width = 10;  ///< Metres, as it is made.

    void Describe(Fields& fields) override;

    /// Closes a road of that width from side to side: stretched or squeezed a little, or else with copies beside it,
    /// so that no barrier looks drawn out.
    void SpanRoad(float roadWidth);
};

}  // namespace vantrel
