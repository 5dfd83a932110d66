/*
 * Registers the component and publishes it as the shared instance on creation.
 */
#include "game/services/analytics/AnalyticsManager.h"

#include "game/common/Singleton.h"

namespace vantrel {

REGISTER_TYPE(AnalyticsManager);

void AnalyticsManager::OnCreate() {
    BecomeInstance(Instance, *this);
}

}  // namespace vantrel
