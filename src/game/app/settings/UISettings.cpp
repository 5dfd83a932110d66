/*
 * Fills the settings screen from the saved record and writes each change straight back. Most
 * controls are bound through SaveOnChange, whose handler loads the record, stores one choice,
 * saves and raises the event of the system concerned. Enable fills the controls while the root is
 * still inactive, and those handlers ignore changes until it is active. Lists work by line number,
 * which the arrays and helpers at the top turn into stored values and back. The language goes
 * through Languages instead of the record.
 */
#include "game/app/settings/UISettings.h"

#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "game/app/developer/Devices.h"
#include "game/app/loading/SceneLoader.h"
#include "game/app/settings/UnitsController.h"
#include "game/app/shell/ApplicationPauseChecker.h"
#include "game/app/sound/AudioManager.h"
#include "game/save/player/SaveSettings.h"
#include "game/services/cloud/CloudSaveManager.h"
#include "game/services/packs/CustomAssetManager.h"
#include "game/services/store/UIRateUs.h"
#include "game/world/graphics/GraphicsSettings.h"

namespace vantrel {

namespace {

// What each line of a list stands for.
constexpr std::array RESOLUTIONS = SaveSettings::GRAPHICS_RESOLUTIONS;
// GetViewDistance has its limits midway between these values, so the two have to be changed
// together.
constexpr std::array VIEW_DISTANCES{0.5f, 1.f, 1.5f};
constexpr std::array ANTI_ALIASINGS{GraphicsAntiAliasing::None, GraphicsAntiAliasing::X2, GraphicsAntiAliasing::X4};
constexpr std::array FRAME_RATES{30, 60};

int GetResolution(float stored) {
    return stored < RESOLUTIONS[1] ? 0 : stored < RESOLUTIONS[2] ? 1 : 2;
}

int GetViewDistance(float stored) {
    return stored < 0.75f ? 0 : stored < 1.25f ? 1 : 2;
}

// The index comes second because it is a line of the new options, and it is set silently so that
// filling a list is not taken for a choice by the player.
void Fill(Dropdown& list, std::vector<std::string> options, int index) {
    list.SetOptions(std::move(options));
    list.SetIndexSilently(index);
}

/// For an enum whose values count up from 0.
template <class Enum>
void FillWithNames(Dropdown& list, Enum selected) {
    // The entries have to come in the order of their values, because the selected value itself
    // serves as the line number: value 2 selects the third name.
    std::vector<std::string> names;
    for (const EnumNames::Entry& entry : EnumNames::Of<Enum>().Entries()) names.push_back(entry.name);
    Fill(list, std::move(names), static_cast<int>(selected));
}

}  // namespace

REGISTER_TYPE(UISettings);

void UISettings::Describe(Fields& fields) {
    fields("root", root, Required);
    fields("sliderMasterVolume", sliderMasterVolume, Required);
    fields("sliderMusicVolume", sliderMusicVolume, Required);
    fields("languageDropdown", languageDropdown, Required);
    fields("speedUnitsDropdown", speedUnitsDropdown, Required);
    fields("powerUnitsDropdown", powerUnitsDropdown, Required);
    fields("torqueUnitsDropdown", torqueUnitsDropdown, Required);
    fields("graphicsResolutionDropdown", graphicsResolutionDropdown, Required);
    fields("graphicsViewDistanceDropdown", graphicsViewDistanceDropdown, Required);
    fields("graphicsAntialiasingDropdown", graphicsAntialiasingDropdown, Required);
    fields("graphicsMaxFrameRateDropdown", graphicsMaxFrameRateDropdown, Required);
    fields("graphicsDynamicShadowsToggle", graphicsDynamicShadowsToggle, Required);
    fields("graphicsMotionBlurToggle", graphicsMotionBlurToggle, Required);
    fields("graphicsChromaticAberrationToggle", graphicsChromaticAberrationToggle, Required);
    fields("graphicsGlowToggle", graphicsGlowToggle, Required);
    fields("graphicsLensFlareToggle", graphicsLensFlareToggle, Required);
    fields("radioButtonDebug", radioButtonDebug, Required);
    fields("syncWithCloudButton", syncWithCloudButton, Required);
    fields("localizedStringMetric", localizedStringMetric, Required);
    fields("localizedStringImperial", localizedStringImperial, Required);
    fields("localizedStringLow", localizedStringLow, Required);
    fields("localizedStringMedium", localizedStringMedium, Required);
    fields("localizedStringHigh", localizedStringHigh, Required);
    fields("localizedStringDisabled", localizedStringDisabled, Required);
    fields.Method("OnSettingsButtonPressed", this, &UISettings::OnSettingsButtonPressed);
    fields.Method("OnCloseButtonPressed", this, &UISettings::OnCloseButtonPressed);
    fields.Method("OnSyncWithCloudButtonPressed", this, &UISettings::OnSyncWithCloudButtonPressed);
    fields.Method("OnDownloadContentButtonPressed", this, &UISettings::OnDownloadContentButtonPressed);
    fields.Method("OnDeleteContentButtonPressed", this, &UISettings::OnDeleteContentButtonPressed);
    fields.Method("OnRateUsButtonPressed", this, &UISettings::OnRateUsButtonPressed);
    fields.Method("OnShowCloudUI", this, &UISettings::OnShowCloudUI);
}

template <class Control, class Store>
void UISettings::SaveOnChange(const Ref<Control>& control, const Event<>& changed, Store store) {
    // The event is captured by reference and has to outlive the listener, which holds because the
    // callers pass static events. The store function is captured by copy, so a temporary lambda
    // will do.
    Listen(control->onChanged, [this, &changed, store](auto value) {
        // Lets FillControls set the toggles before the screen opens without each of them saving
        // the record and raising its event.
        if (!root->IsActiveSelf()) return;
        const std::shared_ptr<SaveSettings> settings = SaveSettings::Load(PrivateCopy);
        store(*settings, value);
        settings->Save();
        // Raised after the save because listeners such as UnitsController take no value from the
        // event and read the record again.
        changed();
    });
}

void UISettings::OnEnable() {
    SaveOnChange(sliderMasterVolume, AudioManager::onMasterVolumeChanged,
                 [](SaveSettings& settings, float volume) { settings.masterVolume = volume; });
    SaveOnChange(sliderMusicVolume, MusicController::onMusicOptionsChanged,
                 [](SaveSettings& settings, float volume) { settings.musicVolume = volume; });

    const Event<>& unitsChanged = UnitsController::onUnitsSetupChanged;
    // One list drives three units, so distance, speed and weight change together. The line number
    // is cast to each enum, so in all three 0 has to be the metric value and 1 the imperial one.
    // FillControls picks the line from the speed unit alone.
    SaveOnChange(speedUnitsDropdown, unitsChanged, [](SaveSettings& settings, int index) {
        settings.unitsDistanceType = UnitsDistance::Type{index};
        settings.unitsSpeedType = UnitsSpeed::Type{index};
        settings.unitsWeightType = UnitsWeight::Type{index};
    });
    SaveOnChange(powerUnitsDropdown, unitsChanged,
                 [](SaveSettings& settings, int index) { settings.unitsPowerType = UnitsPower::Type{index}; });
    SaveOnChange(torqueUnitsDropdown, unitsChanged,
                 [](SaveSettings& settings, int index) { settings.unitsTorqueType = UnitsTorque::Type{index}; });

    Listen(languageDropdown->onChanged, &UISettings::OnLanguageDropdownChanged);
    // The lists hold texts of the language that was chosen when they were filled.
    Listen(Languages::onChanged, [this] {
        // A closed screen can wait, since Enable fills the lists when it opens.
        if (root->IsActiveSelf()) FillControls();
    });
    ListenToGraphicsControls();
}

void UISettings::ListenToGraphicsControls() {
    const auto bindList = [this](const Ref<Dropdown>& list, auto SaveSettings::* field, auto values) {
        SaveOnChange(list, GraphicsSettings::onGraphicSettingsChanged,
                     [field, values](SaveSettings& settings, int index) { settings.*field = values.at(index); });
    };
    bindList(graphicsResolutionDropdown, &SaveSettings::graphicsResolution, RESOLUTIONS);
    bindList(graphicsViewDistanceDropdown, &SaveSettings::graphicsViewDistance, VIEW_DISTANCES);
    bindList(graphicsAntialiasingDropdown, &SaveSettings::graphicsAntiAliasing, ANTI_ALIASINGS);
    bindList(graphicsMaxFrameRateDropdown, &SaveSettings::graphicsMaxFPS, FRAME_RATES);

    // Toggles need no table, as their value is the stored one. They raise the same event as the
    // graphics lists, so its listeners cannot tell which setting has changed.
    const auto bindToggle = [this](const Ref<Toggle>& toggle, bool SaveSettings::* field) {
        SaveOnChange(toggle, GraphicsSettings::onGraphicSettingsChanged,
                     [field](SaveSettings& settings, bool isOn) { settings.*field = isOn; });
    };
    bindToggle(graphicsDynamicShadowsToggle, &SaveSettings::graphicsDynamicShadows);
    bindToggle(graphicsMotionBlurToggle, &SaveSettings::graphicsMotionBlur);
    bindToggle(graphicsChromaticAberrationToggle, &SaveSettings::graphicsChromaticAberration);
    bindToggle(graphicsGlowToggle, &SaveSettings::graphicsGlow);
    bindToggle(graphicsLensFlareToggle, &SaveSettings::graphicsLensFlare);
}

void UISettings::OnStart() {
    // Both buttons are decided at start and not again when the screen is opened.
    radioButtonDebug->SetActive(Devices::IsTestDevice());
    syncWithCloudButton->SetActive(SceneLoader::IsMainMenuSceneLoaded());
}

void UISettings::Enable(bool enable) {
    // Asking for the state the screen is already in does nothing, so onEnabled and onDisabled are
    // raised only when it really opens or closes.
    if (root->IsActiveSelf() == enable) return;
    // Filling has to come before activation. With the root already active, a toggle that is set
    // here could pass the check in SaveOnChange and save as if the player had pressed it.
    if (enable) FillControls();
    root->SetActive(enable);
    (enable ? onEnabled : onDisabled)();
}

void UISettings::FillControls() {
    const std::shared_ptr<SaveSettings> settings = SaveSettings::Load(ReadOnly);
    sliderMasterVolume->SetValueSilently(settings->masterVolume);
    sliderMusicVolume->SetValueSilently(settings->musicVolume);

    std::vector<std::string> languages;
    // OnLanguageDropdownChanged looks the chosen line up in the same list, so the names must be
    // added in its order, with none left out.
    for (const Languages::Language& language : Languages::All()) languages.push_back(language.name);
    Fill(*languageDropdown, languages, Languages::SelectedIndex());
    Fill(*speedUnitsDropdown, {localizedStringMetric.Get(), localizedStringImperial.Get()},
         static_cast<int>(settings->unitsSpeedType));
    FillWithNames(*powerUnitsDropdown, settings->unitsPowerType);
    FillWithNames(*torqueUnitsDropdown, settings->unitsTorqueType);

    // The grades run from low to high because RESOLUTIONS and VIEW_DISTANCES are indexed by the
    // same lines.
    const std::vector grades{localizedStringLow.Get(), localizedStringMedium.Get(), localizedStringHigh.Get()};
    Fill(*graphicsResolutionDropdown, grades, GetResolution(settings->graphicsResolution));
    Fill(*graphicsViewDistanceDropdown, grades, GetViewDistance(settings->graphicsViewDistance));
    // A value that none of the lines stands for leaves the line that was shown.
    const auto antiAliasing = std::ranges::find(ANTI_ALIASINGS, settings->graphicsAntiAliasing);
    Fill(*graphicsAntialiasingDropdown, {localizedStringDisabled.Get(), "x2", "x4"},
         antiAliasing == ANTI_ALIASINGS.end() ? graphicsAntialiasingDropdown->Index()
                                              : static_cast<int>(antiAliasing - ANTI_ALIASINGS.begin()));
    // The midpoint of 30 and 60 is 45, so a stored rate up to and including 45 shows the first
    // line and 46 or more the second.
    Fill(*graphicsMaxFrameRateDropdown, {std::to_string(FRAME_RATES[0]), std::to_string(FRAME_RATES[1])},
         settings->graphicsMaxFPS <= std::midpoint(FRAME_RATES[0], FRAME_RATES[1]) ? 0 : 1);

    graphicsDynamicShadowsToggle->SetOn(settings->graphicsDynamicShadows);
    graphicsMotionBlurToggle->SetOn(settings->graphicsMotionBlur);
    graphicsChromaticAberrationToggle->SetOn(settings->graphicsChromaticAberration);
    graphicsGlowToggle->SetOn(settings->graphicsGlow);
    graphicsLensFlareToggle->SetOn(settings->graphicsLensFlare);
}

// Unlike the handlers made by SaveOnChange, this one does not check that the screen is open; it
// relies on FillControls setting the list silently.
void UISettings::OnLanguageDropdownChanged() {
    Languages::Select(Languages::All().at(languageDropdown->Index()).code);
}

void UISettings::OnSyncWithCloudButtonPressed() {
    // The flag is static and is set before the reset, so that it is already in place when the
    // splash scene loads.
    CloudSaveForceSync::forceCloudSync = true;
    ApplicationPauseChecker::ResetGame();
}

void UISettings::OnDownloadContentButtonPressed() {
    CustomAssetManager::instance->RequestAllPacksDownload(false);
}

void UISettings::OnDeleteContentButtonPressed() {
    CustomAssetManager::instance->RemoveAllAssetPacks();
    // From the pause menu, time is standing still and the loading screen could not fade in.
    Time::SetScale(1);
    SceneLoader::instance->LoadMainMenu();
}

void UISettings::OnRateUsButtonPressed() {
    UIRateUs::onRateUsRequested();
}

void UISettings::OnShowCloudUI() {
    CloudSaveManager::instance->ShowNativeUI();
}

}  // namespace vantrel
