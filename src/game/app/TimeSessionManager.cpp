#include "game/app/TimeSessionManager.h"

#include "game/common/Singleton.h"

namespace vantrel {

REGISTER_TYPE(TimeSessionManager);

void TimeSessionManager::OnCreate() {
    BecomeInstance(instance, *this);
}

void TimeSessionManager::OnFrame() {
    _sessionTime += Time::UnscaledDelta();
    _timeSinceLastCheckpoint += Time::UnscaledDelta();
}

}  // namespace vantrel
