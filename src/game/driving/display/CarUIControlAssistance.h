#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class CarModelHeadlight;
class CarPhysics;
class ImageBox;

/// The buttons and tell-tales of the headlights and the three driving aids.
class CarUIControlAssistance : public Component {
public:
    /// A button has switched it, to this state.
    static inline Event<bool> onLightsChanged, onESPChanged, onTCChanged, onABSChanged;

    Ref<ImageBox> imageLight, imageESP, imageTC, imageABS;
    Color colorOff, colorOn;
    Color colorActive;  ///< While an aid is stepping in, and a moment longer.

    void Describe(Fields& fields) override;

    void OnLightButtonPressed();
    void OnESPButtonPressed();
    void OnTCButtonPressed();
    void OnABSButtonPressed();

    void EnableLights(bool enable);
    void EnableESP(bool enable);
    void EnableTC(bool enable);
    void EnableABS(bool enable);

private:
    void OnEnable() override;
    void OnFrame() override;

    void ShowLights(const CarModelHeadlight& headlight, bool areOn);
    void ShowAid(ImageBox& image, bool isOn, bool isActing, float& elapsedInactive) const;

    Ref<CarPhysics> _car;
    float _elapsedESPInactive = 100, _elapsedTCInactive = 100, _elapsedABSInactive = 100;  ///< Seconds.
};

}  // namespace vantrel
