#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Tells the cameras how to look at a car.
class CarCameraSetup : public Component {
public:
    Ref<Node> lookBack;          ///< Where the rear view is seen from.
    bool isLookingBack = false;  ///< While the driver holds the key.

    void Describe(Fields& fields) override;
};

}  // namespace vantrel
