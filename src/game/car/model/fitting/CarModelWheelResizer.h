#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class CarModelWheel;

/// Reshapes copies of a wheel's rim and tyre to a size. Scaling them would thicken the spokes along with the tyre.
/// It also shades them in their vertex colours, darker towards the inside of the car.
class CarModelWheelResizer : public Component {
public:
    Ref<CarModelWheel> GetCarModelWheel() const;

    /// Metres. Once for each wheel: it starts from the meshes as they were modelled.
    void Resize(float newWidth, float newInRadius, float newOutRadius);
};

}  // namespace vantrel
