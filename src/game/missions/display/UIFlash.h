#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vantrel {

class ImageBox;

/// Flashes the whole screen. The last one to be enabled answers; without one nothing happens.
class UIFlash : public Component {
public:
    Ref<ImageBox> image;

    /// It fades from `color`, and replaces a flash that is running.
    static void Flash(Color color, float seconds);
    static void FlashCheckpoint() { Flash({0, 1, 0, 0.1f}, 0.4f); }
    static void FlashRadar() { Flash({1, 1, 1, 0.5f}, 0.4f); }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { _flash = this; }
    void OnDisable() override;

    static inline Ref<UIFlash> _flash;
};

}  // namespace vantrel
