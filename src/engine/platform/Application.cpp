/*
 * Keeps the program's identity and its quit and failure state, and guards access to the platform.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"

namespace vantrel {

std::string_view Application::Version() {
    return VANTREL_VERSION;
}

std::string_view Application::Identifier() {
    return "games.vantrel.drive";
}

void Application::Fail(std::string reason) {
    _isQuitting = true;
    // Later calls still quit, but their reasons are neither logged nor kept.
    if (!_failureReason.empty()) return;
    Log::Error("The game cannot go on: {}", reason);
    _failureReason = std::move(reason);
}

Platform& Application::GetPlatform() {
    if (!_platform) throw std::logic_error("the platform was used while no engine is running");
    return *_platform;
}

}  // namespace vantrel
