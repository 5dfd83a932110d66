#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// The game has no store to buy from, so no products ever arrive.
class IAPManager : public Component {
public:
    struct IAPPurchase {
        std::string ident;
        bool success = false;
    };

    static inline Ref<IAPManager> instance;
    /// With the product's id.
    static inline Event<const std::string&> onPurchaseStarted;
    static inline Event<const IAPPurchase&> onPurchaseFinished;

    void Initialize();
    bool isInitialized() const { return false; }
    /// The products will not come, so there is no point in waiting for them.
    bool hasFailed() const { return _hasFailed; }

private:
    void OnCreate() override;

    bool _hasFailed = false;
};

}  // namespace vantrel
