#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// The game has no store to buy from, so no products ever arrive.
class IAPManager : public Component {
public:
    static inline Ref<IAPManager> instance;

    void Initialize();
    bool isInitialized() const { return false; }
    /// The products will not come, so there is no point in waiting for them.
    bool hasFailed() const { return _hasFailed; }

private:
    void OnCreate() override;

    bool _hasFailed = false;
};

}  // namespace vantrel
