#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Canvas;
class CarAudioLoader;
class CarDecalLayer;
class CarDecalLoader;
class CarMaterialLoader;
class CarModel;
class CarModelLoader;
class CarPhysics;
class CarTuneLoader;
class GarageCustomizeDoubleSlider;
class GarageCustomizeHSL;
class GarageCustomizeSlider;
class GarageTuneDoubleSlider;
class GarageTuneSlider;
class GarageTuneTransmissionSliders;
class ISave;
class MissionData;
class SaveCarConfig;
class Template;
class UIAchievementPanel;
class UIDailyMissionPanel;
struct CarConfig;
struct GarageCustomizeButtonInfo;
struct GarageDecalLayerButtonInfo;
struct GarageTuneButtonInfo;

/// The main menu's controller. It owns the car on the floor and that car's record, switches between the screens, and
/// carries the events by which they talk to one another.
class Garage : public Component {
public:
    using DecalLayer = std::shared_ptr<CarDecalLayer>;

    /// The first car has been chosen, and is being built.
    static inline Event<> onFirstLoadFinished;
    static inline Event<> onMainMenuStarted, onCarSelectionStarted, onCarCustomizationStarted, onCarOverviewStarted;
    static inline Event<> onCarTuneStarted, onCarSkillPerksStarted, onStageSelectionStarted;

    /// There is a new car, which builds itself over the next frames.
    static inline Event<Garage&> onCarChanged;
    /// With the car's ident.
    static inline Event<const std::string&> onCarSelectionButtonPressed, onCarPurchased;
    static inline Event<const std::string&> onCarClaimedStarted, onCarClaimedFinished;

    static inline Event<const GarageCustomizeButtonInfo&> onGarageItemFocused, onCustomizeButtonSelected;
    static inline Event<const GarageDecalLayerButtonInfo&> onDecalLayerButtonSelected;
    static inline Event<GarageCustomizeSlider&> onCustomizeSliderValueChanged;
    static inline Event<GarageCustomizeDoubleSlider&> onCustomizeDoubleSliderValueChanged;
    static inline Event<GarageCustomizeHSL&> onCustomizeHSLValueChanged;
    static inline Event<> onCustomizeExitRequested;

    static inline Event<const GarageTuneButtonInfo&> onTuneButtonSelected;
    /// With the car's ident.
    static inline Event<const std::string&, const GarageTuneButtonInfo&> onTuneUpgradeInstalled, onTuneUpgradePurchased;
    static inline Event<GarageTuneSlider&> onTuneSliderValueChanged;
    static inline Event<GarageTuneDoubleSlider&> onTuneDoubleSliderValueChanged;
    static inline Event<GarageTuneDoubleSlider&> onTuneDoubleSliderDragStarted, onTuneDoubleSliderDragFinished;
    static inline Event<GarageTuneTransmissionSliders&> onTuneTransmissionSliderValueChanged;

    // Those of the loaders of whichever car is shown.
    static inline Event<CarModel&> onCarModelLoadStarted, onCarModelLoadFinished, onCarModelSuspensionChanged;
    static inline Event<CarModel&> onCarModelWheelsSpacersEditStarted, onCarModelWheelsSpacersEditFinished;
    static inline Event<const DecalLayer&> onCarDecalLayerAdded, onCarDecalLayerTextureLoaded;
    static inline Event<const DecalLayer&> onCarDecalLayerStartEdit, onCarDecalLayerStopEdit;
    static inline Event<> onCarDecalLayerRemoved, onCarDecalAllLayersRemoved, onCarDecalLayersReordered;

    /// As it was on arriving in the garage. Every star lock reads it.
    static inline int stagesTotalCollectedStars = 0;

    std::shared_ptr<MissionData> sandboxMissionData;  ///< What Play starts.
    Ref<Node> mainMenuRoot, carSelectionRoot, carCustomizationRoot, carTuneRoot;
    Ref<Node> carOverviewRoot, carStatsRoot, carSkillPerksRoot, stageSelectionRoot;
    Ref<Canvas> canvasFront, canvasBack;  ///< Off while a new car is presented.
    Ref<UIDailyMissionPanel> dailyMissionPanel;
    Ref<UIAchievementPanel> achievementPanel;
    std::shared_ptr<Template> carPrefab;
    int screenshotWidth = 512;  ///< Pixels. The picture is half as high.

    void Describe(Fields& fields) override;

    // All of these are empty until `onFirstLoadFinished`.
    const Ref<CarPhysics>& car() const { return _car; }
    const Ref<CarModelLoader>& carModelLoader() const { return _carModelLoader; }
    const Ref<CarMaterialLoader>& carMaterialLoader() const { return _carMaterialLoader; }
    const Ref<CarDecalLoader>& carDecalLoader() const { return _carDecalLoader; }
    const Ref<CarTuneLoader>& carTuneLoader() const { return _carTuneLoader; }
    const Ref<CarAudioLoader>& carAudioLoader() const { return _carAudioLoader; }
    /// A private copy, whose `config` the loaders share: what is edited through them is kept when it is saved.
    const std::shared_ptr<SaveCarConfig>& lastSaveCarConfig() const { return _lastSaveCarConfig; }

    bool IsShowing(std::string_view carIdent) const;
    /// Empty until the car has been put together.
    Ref<CarModel> BuiltModel() const;

    /// A car that was only looked at gives way to the player's own; one that is owned becomes the selected one.
    void OnMainMenuButtonPressed();
    void OnSelectCarButtonPressed();
    void OnCustomizeCarButtonPressed();
    void OnTuneButtonPressed();
    void OnOverviewCarButtonPressed();
    void OnCarSkillPerksButtonPressed();
    void OnStageSelectionButtonPressed();
    void OnPlayButtonPressed();
    void OnEnableLightsButtonPressed();

    void ExitCarSelection() { OnMainMenuButtonPressed(); }
    void ExitStageSelection() { OnMainMenuButtonPressed(); }
    void ExitCarOverviewFromMainMenu() { OnMainMenuButtonPressed(); }
    void ExitCarOverviewFromCarSelection() { OnSelectCarButtonPressed(); }
    void ExitFromSkillPerk() { OnSelectCarButtonPressed(); }
    /// The checkout decides whether the screen is left.
    void ExitCustomizationRequested() { onCustomizeExitRequested(); }
    void ExitCustomization();
    void ExitTune();

    void ChangeCar(const std::string& ident);
    /// Builds the car anew from its record.
    void LoadLastSaveCarConfig();
    /// For tools: shows any configuration under a fresh record.
    void ImportConfig(std::shared_ptr<CarConfig> config);
    void SaveScreenshot(const std::filesystem::path& path);
    /// As the car's icon.
    void SaveScreenshot();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { _loaderSubscriptions.clear(); }

    Routine FirstLoad();
    Routine ClaimWhenUncovered(std::string ident);
    void ShowScreen(const Ref<Node>& screen);
    void ShowCanvases(bool areShown);
    void SelectShownCar();
    void HandConfigToLoaders();
    void RelayLoaderEvents();

    void OnCarSelectionButtonSelected(const std::string& ident);
    /// The car tapped in the list is shown once the pack that it waited for is in.
    void OnPacksDownloaded();
    void OnTuneButtonSelected(const GarageTuneButtonInfo& info);
    void OnCarPurchased(const std::string& ident);
    void OnCarModelLoadFinished();
    void OnCarInitialized(CarPhysics& initialized);
    void OnSave(ISave& record);

    Ref<CarPhysics> _car;
    Ref<CarModelLoader> _carModelLoader;
    Ref<CarMaterialLoader> _carMaterialLoader;
    Ref<CarDecalLoader> _carDecalLoader;
    Ref<CarTuneLoader> _carTuneLoader;
    Ref<CarAudioLoader> _carAudioLoader;
    std::shared_ptr<SaveCarConfig> _lastSaveCarConfig;
    std::vector<Subscription> _loaderSubscriptions;
    bool _isCameraBackgroundBlurred = false;
    /// The car tapped in the list while its pack was missing.
    std::string _carAwaitingPack;
};

}  // namespace vantrel
