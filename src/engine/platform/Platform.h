#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/platform/Window.h"

namespace vantrel {

struct Device {
    std::string language = "en";  ///< ISO 639-1.
    std::string region = "US";    ///< ISO 3166-1; may be empty.
    std::string timeZone = "UTC";
    std::string model;
    int memoryMegabytes = 4096;
    bool isOnline = true;
};

/// Everything that the engine takes from the machine it runs on.
struct Platform {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Window> window;
    Device device;
    std::filesystem::path installFolder;  ///< Holds data/, the built-in content, and delivery/, the packs on offer.
    std::filesystem::path dataFolder;     ///< The player's files.
    bool hasSpeakers = true;              ///< Without them the sound is mixed only when somebody asks to measure it.
};

}  // namespace vantrel
