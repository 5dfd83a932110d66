#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Closes a side road during a race. It stands across its node's forward direction.
class RoadBarrier : public Component {
public:
    float width = 10;  ///< Metres.

    void Describe(Fields& fields) override;
};

}  // namespace vantrel
