#include "engine/platform/Application.h"

namespace vantrel {

std::string_view Application::Version() {
    return VANTREL_VERSION;
}

std::string_view Application::Identifier() {
    return "games.vantrel.drive";
}

Platform& Application::GetPlatform() {
    if (!_platform) throw std::logic_error("the platform was used while no engine is running");
    return *_platform;
}

}  // namespace vantrel
