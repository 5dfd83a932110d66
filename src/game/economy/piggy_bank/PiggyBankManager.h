/*
 * Declares the component that holds the piggy bank's base capacity, reachable through one static
 * instance, with an event for changes of its fill.
 */
#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class PiggyBankManager : public Component {
public:
    static inline Ref<PiggyBankManager> instance;
    static inline Event<> onFillChanged;

    int baseCapacity = 0;  ///< Soft coins.

    void Describe(Fields& fields) override;
    void DEBUG_Fill();
    void DEBUG_ResetCooldown();

private:
    void OnCreate() override;
};

}  // namespace vantrel
