#include "tools/playtest/Pictures.h"

#include "engine/platform/Files.h"
#include "engine/render/Rendering.h"

namespace vantrel {

Image TakePicture(GameDriver& game) {
    // Some effects show what they kept of the frame before, so that one is drawn too.
    game.RunShownFrame();
    return Rendering::CaptureScreen();
}

std::filesystem::path SavePicture(GameDriver& game, std::string_view name) {
    if (!Files::IsPlainName(name)) throw PlayError(fmt::format("\"{}\" cannot be the name of a picture", name));
    const std::filesystem::path file = game.GetOptions().outputFolder / fmt::format("{}.png", name);
    Files::Write(file, TakePicture(game).EncodePng());
    return file;
}

}  // namespace vantrel
