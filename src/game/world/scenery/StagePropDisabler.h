#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Switches its node off in every mission but free roam.
class StagePropDisabler : public Component {
private:
    void OnEnable() override;
};

}  // namespace vantrel
