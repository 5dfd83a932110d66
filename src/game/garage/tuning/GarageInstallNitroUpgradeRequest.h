#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Garage;
class GarageTuneBar;

/// Opens the nitro menu of the tuning screen on arriving in the garage, when a mission's panel has asked for it.
class GarageInstallNitroUpgradeRequest : public Component {
public:
    /// Set it before loading the main menu.
    static inline bool request = false;

    Ref<Garage> garage;
    Ref<GarageTuneBar> tuneBar;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnStart() override { SetEnabled(request); }
    void OnFirstLoadFinished();
};

}  // namespace vantrel
