#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Makes the player's units the default of every conversion.
class UnitsController : public Component {
public:
    static inline Event<> onUnitsSetupChanged;

    void CheckOptions();

private:
    void OnEnable() override;
};

}  // namespace vantrel
