#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class CameraPostPro;

/// Blurs the showroom from the opening of the first panel to the closing of the last.
class GarageCameraBackgroundBlur : public Component {
public:
    static inline Event<> onBackgroundBlurEnabled, onBackgroundBlurDisabled;

    Ref<CameraPostPro> postPro;

    void Describe(Fields& fields) override;

    void AddBackgroundCounter();
    void RemoveBackgroundCounter();
    void CheckBackground() { EnableBackgroundBlur(_backgroundCounter > 0); }
    void EnableBackgroundBlur(bool enable);

private:
    void OnEnable() override;

    template <class... Panels>
    void CountPanels();

    int _backgroundCounter = 0;
};

}  // namespace vantrel
