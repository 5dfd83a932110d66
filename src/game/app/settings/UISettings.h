#pragma once

#include "engine/scene/Component.h"
#include "engine/text/Languages.h"

namespace vantrel {

class Dropdown;
class SaveSettings;
class Slider;
class Toggle;

/// The settings screen. Each control saves its choice at once and tells whoever applies it.
class UISettings : public Component {
public:
    static inline Event<> onEnabled, onDisabled;

    Ref<Node> root;
    Ref<Slider> sliderMasterVolume, sliderMusicVolume;
    Ref<Dropdown> languageDropdown, speedUnitsDropdown, powerUnitsDropdown, torqueUnitsDropdown;
    Ref<Dropdown> graphicsResolutionDropdown, graphicsViewDistanceDropdown;
    Ref<Dropdown> graphicsAntialiasingDropdown, graphicsMaxFrameRateDropdown;
    Ref<Toggle> graphicsDynamicShadowsToggle, graphicsMotionBlurToggle, graphicsChromaticAberrationToggle;
    Ref<Toggle> graphicsGlowToggle, graphicsLensFlareToggle;
    Ref<Node> radioButtonDebug, syncWithCloudButton;
    LocalizedText localizedStringMetric, localizedStringImperial, localizedStringDisabled;
    LocalizedText localizedStringLow, localizedStringMedium, localizedStringHigh;

    void Describe(Fields& fields) override;

    void Enable(bool enable);
    void OnSettingsButtonPressed() { Enable(true); }
    void OnCloseButtonPressed() { Enable(false); }

private:
    void OnEnable() override;
    void OnStart() override;
    void ListenToGraphicsControls();
    /// While the screen is open, a change of `control` has `store` put it into the record, and raises `changed`.
    template <class Control, class Store>
    void SaveOnChange(const Ref<Control>& control, const Event<>& changed, Store store);

    void FillControls();
    void OnLanguageDropdownChanged();
    void OnSyncWithCloudButtonPressed();
    void OnDownloadContentButtonPressed();
    void OnDeleteContentButtonPressed();
    void OnRateUsButtonPressed();
    void OnShowCloudUI();
};

}  // namespace vantrel
