#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Applies the frame-rate cap and the anti-aliasing, and suits the cars' vinyl textures to the device.
class GraphicsSettings : public Component {
public:
    /// A graphics option has been saved.
    static inline Event<> onGraphicSettingsChanged;

    /// In pixels.
    static int InGameCarPlayerDecalSize() { return _playerDecalSize; }
    static int InGameCarCPUDecalSize() { return _otherDecalSize; }

private:
    void OnEnable() override { Listen(onGraphicSettingsChanged, &GraphicsSettings::Setup); }
    void OnStart() override;
    void Setup();

    static inline int _playerDecalSize = 2048, _otherDecalSize = 1024;
};

}  // namespace vantrel
