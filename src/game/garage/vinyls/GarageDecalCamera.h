#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// The base of the vinyl editor's controller of the garage camera.
class GarageDecalCamera : public Component {
public:
    virtual void RefreshEditLayer() = 0;
};

}  // namespace vantrel
