/*
 * Reads the saved graphics options at the start and again on `onGraphicSettingsChanged`; the decal
 * sizes are picked once, by device memory.
 */
#include "game/world/graphics/GraphicsSettings.h"

#include "engine/platform/Application.h"
#include "engine/render/Rendering.h"
#include "game/save/player/SaveSettings.h"

namespace vantrel {

REGISTER_TYPE(GraphicsSettings);

void GraphicsSettings::OnStart() {
    Setup();
    const bool hasMemoryToSpare = Application::GetDevice().memoryMegabytes > 3500;
    // Until this runs, the getters return the initial 2048 and 1024.
    _playerDecalSize = hasMemoryToSpare ? 2048 : 1024;
    _otherDecalSize = hasMemoryToSpare ? 512 : 256;
}

void GraphicsSettings::Setup() {
    const std::shared_ptr<SaveSettings> settings = SaveSettings::Load(ReadOnly);
    Application::targetFrameRate = settings->graphicsMaxFPS;
    Rendering::SetAntiAliasing(static_cast<int>(settings->graphicsAntiAliasing));
}

}  // namespace vantrel
