#pragma once

#include <filesystem>
#include <string_view>

#include "engine/render/assets/Image.h"
#include "tools/playtest/GameDriver.h"

namespace vantrel {

/// Runs one frame and returns the whole screen, interface included, as a player would see it.
Image TakePicture(GameDriver& game);

/// The same, written as `name`.png in the driver's output folder. Returns the file.
std::filesystem::path SavePicture(GameDriver& game, std::string_view name);

}  // namespace vantrel
