#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// How one camera mode frames a vehicle.
struct VehicleView {
    float distance = 5.5f;  ///< Metres behind its origin,
    float height = 2;       ///< and above it.
    float tilt = 7;         ///< Degrees downwards.
    /// With these it is a view from on board, along the node; the second is for looking back.
    Ref<Node> mount, rearMount;

    void Describe(Fields& fields);
};

/// On a vehicle: a view for each mode of the `VehicleCameraController`.
class VehicleViews : public Component {
public:
    std::vector<VehicleView> views;

    void Describe(Fields& fields) override;
};

}  // namespace vantrel
