#include "game/app/TimeSessionManager.h"

namespace vantrel {

REGISTER_TYPE(TimeSessionManager);

void TimeSessionManager::OnCreate() {
    if (instance) return GetNode().Destroy();
    instance = this;
}

void TimeSessionManager::OnFrame() {
    _sessionTime += Time::UnscaledDelta();
    _timeSinceLastCheckpoint += Time::UnscaledDelta();
}

}  // namespace vantrel
