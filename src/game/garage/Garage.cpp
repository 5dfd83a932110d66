/*
 * Runs the garage: switches between its screens, builds the car on show and keeps that car's save
 * record at hand. ChangeCar and ImportConfig set _lastSaveCarConfig, and LoadLastSaveCarConfig
 * then replaces the car, gives its loaders the configuration and passes their events on as the
 * garage's own. Other code can therefore listen to the garage without following each new car.
 * Screens change through ShowScreen, and the shown car becomes the player's selected one only
 * through SelectShownCar.
 */
#include "game/garage/Garage.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "game/app/loading/SceneLoader.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/car/catalogue/config/CarConfig.h"
#include "game/car/catalogue/tune/CarTuneLoader.h"
#include "game/car/model/CarAudioLoader.h"
#include "game/car/model/CarMaterialLoader.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/CarModelLoader.h"
#include "game/car/model/CarScreenshot.h"
#include "game/car/model/decals/CarDecalLoader.h"
#include "game/car/model/lights/CarModelHeadlight.h"
#include "game/car/model/lights/CarModelRearLights.h"
#include "game/car/model/parts/CarModelBodywork.h"
#include "game/driving/CarPhysics.h"
#include "game/economy/achievements/UIAchievementPanel.h"
#include "game/economy/daily_missions/IDailyMission.h"
#include "game/economy/daily_missions/UIDailyMissionPanel.h"
#include "game/economy/unlocks/UIItemUnlocked.h"
#include "game/garage/cameras/GarageCameraBackgroundBlur.h"
#include "game/garage/customization/GarageCustomizeCartCheckout.h"
#include "game/garage/tuning/GarageTuneButtonInfo.h"
#include "game/missions/MissionLoader.h"
#include "game/missions/data/MissionData.h"
#include "game/save/ISaveNotifier.h"
#include "game/save/car/SaveCarConfig.h"
#include "game/save/car/SaveCarTuneBalance.h"
#include "game/save/player/SavePlayer.h"
#include "game/services/packs/CustomAssetManager.h"
#include "game/world/stages/StageInventory.h"

namespace vantrel {

namespace {

// Physics steps run in one go when a car is initialized, so that it comes to rest at once instead
// of dropping in view.
constexpr int SETTLING_STEPS = 50;

const CarInventoryBodywork& Bodyworks() {
    return *CarInventory::instance().bodyworks;
}

}  // namespace

REGISTER_TYPE(Garage);

void Garage::Describe(Fields& fields) {
    fields("sandboxMissionData", sandboxMissionData, Required);
    fields("mainMenuRoot", mainMenuRoot, Required);
    fields("carSelectionRoot", carSelectionRoot, Required);
    fields("carCustomizationRoot", carCustomizationRoot, Required);
    fields("carTuneRoot", carTuneRoot, Required);
    fields("carOverviewRoot", carOverviewRoot, Required);
    fields("carStatsRoot", carStatsRoot, Required);
    fields("carSkillPerksRoot", carSkillPerksRoot, Required);
    fields("stageSelectionRoot", stageSelectionRoot, Required);
    fields("canvasFront", canvasFront, Required);
    fields("canvasBack", canvasBack, Required);
    // These two panels are optional, so they are checked for null where they are used.
    fields("dailyMissionPanel", dailyMissionPanel);
    fields("achievementPanel", achievementPanel);
    fields("carPrefab", carPrefab, Required);
    fields("screenshotWidth", screenshotWidth);
    fields.Method("OnMainMenuButtonPressed", this, &Garage::OnMainMenuButtonPressed);
    fields.Method("OnSelectCarButtonPressed", this, &Garage::OnSelectCarButtonPressed);
    fields.Method("OnCustomizeCarButtonPressed", this, &Garage::OnCustomizeCarButtonPressed);
    fields.Method("OnTuneButtonPressed", this, &Garage::OnTuneButtonPressed);
    fields.Method("OnOverviewCarButtonPressed", this, &Garage::OnOverviewCarButtonPressed);
    fields.Method("OnCarSkillPerksButtonPressed", this, &Garage::OnCarSkillPerksButtonPressed);
    fields.Method("OnStageSelectionButtonPressed", this, &Garage::OnStageSelectionButtonPressed);
    fields.Method("OnPlayButtonPressed", this, &Garage::OnPlayButtonPressed);
    fields.Method("OnEnableLightsButtonPressed", this, &Garage::OnEnableLightsButtonPressed);
}

void Garage::OnCreate() {
    ShowScreen(mainMenuRoot);
    // The held-back notices are static and outlive a scene load, so those left from a drive are
    // dropped on entering the garage.
    UIItemUnlocked::ClearPendingQueue();
}

void Garage::OnEnable() {
    Listen(onCarSelectionButtonPressed, &Garage::OnCarSelectionButtonSelected);
    Listen(onTuneButtonSelected, &Garage::OnTuneButtonSelected);
    Listen(onCarPurchased, &Garage::OnCarPurchased);
    // Only the canvases are disabled, not the screens on them, so the same screen returns when the
    // claim is over.
    Listen(onCarClaimedStarted, [this] { ShowCanvases(false); });
    Listen(onCarClaimedFinished, [this] { ShowCanvases(true); });
    Listen(GarageCustomizeCartCheckout::onCheckoutFinished, &Garage::ExitCustomization);
    Listen(GarageCustomizeCartCheckout::onCheckoutCancelled, &Garage::ExitCustomization);
    Listen(GarageCameraBackgroundBlur::onBackgroundBlurEnabled, [this] { _isCameraBackgroundBlurred = true; });
    Listen(GarageCameraBackgroundBlur::onBackgroundBlurDisabled, [this] { _isCameraBackgroundBlurred = false; });
    Listen(CarPhysics::onInitialized, &Garage::OnCarInitialized);
    Listen(IDailyMission::onDailyMissionCompleted, [this] {
        if (dailyMissionPanel) dailyMissionPanel->RefreshContainer();
    });
    Listen(ISaveNotifier::onSave, &Garage::OnSave);
    Listen(CustomAssetManager::onDownloadFinished, [this](const CustomAssetDownloadRequest&) { OnPacksDownloaded(); });
    Listen(CustomAssetManager::onDownloadCanceled,
           [this](const CustomAssetDownloadRequest&) { _carAwaitingPack.clear(); });
    // Ties the relays to the current loaders again after a later enable. Before the first car
    // there are no loaders to follow.
    if (_car) RelayLoaderEvents();
}

void Garage::OnStart() {
    Start(FirstLoad());
    stagesTotalCollectedStars = StageInventory::instance().GetStagesCollectedStars();
    // OnCreate shows the menu without raising this event, so it is raised here if the menu is
    // still up.
    if (mainMenuRoot->IsActive()) onMainMenuStarted();
}

Routine Garage::FirstLoad() {
    if (achievementPanel) achievementPanel->Initialize();
    bool isLoading = true;
    // Waits until the scene loader is done, or goes on if there is none. The wait comes after the
    // check, so at least one frame passes either way.
    while (isLoading) {
        isLoading = SceneLoader::instance && SceneLoader::instance->isLoading();
        co_await NextFrame();
    }
    std::string ident =
        Bodyworks().CheckBodyworkAndReturnDefaultIfNotExists(SavePlayer::Load(PrivateCopy)->selectedCarIdent);
    // A car whose pack has been removed is not shown: the packs are offered again, and the free car stands in.
    if (!Bodyworks().GetBodyworkByIdent(ident)->customAsset.IsDownloaded()) {
        CustomAssetManager::instance->RequestAllPacksDownload(false);
        ident = Bodyworks().defaultBodywork->ident;
    }
    ChangeCar(ident);
    onFirstLoadFinished();
}

bool Garage::IsShowing(std::string_view carIdent) const {
    return _lastSaveCarConfig && _lastSaveCarConfig->ident == carIdent;
}

// Null until the loader has finished its set-up, so callers must check the result.
Ref<CarModel> Garage::BuiltModel() const {
    return _carModelLoader && _carModelLoader->isInitialized() ? _carModelLoader->loadedModel() : nullptr;
}

void Garage::ShowScreen(const Ref<Node>& screen) {
    for (const Ref<Node>& root : {mainMenuRoot, carSelectionRoot, carCustomizationRoot, carTuneRoot, carOverviewRoot,
                                  carSkillPerksRoot, stageSelectionRoot}) {
        // The wanted screen is left out here, so one that is already open is not switched off and
        // on again.
        if (root != screen) root->SetActive(false);
    }
    screen->SetActive(true);
    // The stats are not a screen of their own: they accompany car selection and tuning only.
    carStatsRoot->SetActive(screen == carSelectionRoot || screen == carTuneRoot);
}

void Garage::ShowCanvases(bool areShown) {
    canvasBack->SetEnabled(areShown);
    canvasFront->SetEnabled(areShown);
}

void Garage::OnMainMenuButtonPressed() {
    if (_lastSaveCarConfig) {
        const std::string selected = SavePlayer::Load(PrivateCopy)->selectedCarIdent;
        // A car that was only looked at is exchanged for the saved one, while an owned car that
        // differs from the saved one becomes the selection.
        if (!_lastSaveCarConfig->purchased) {
            ChangeCar(selected);
        } else if (!IsShowing(selected)) {
            SelectShownCar();
        }
    }
    ShowScreen(mainMenuRoot);
    onMainMenuStarted();
}

void Garage::OnSelectCarButtonPressed() {
    ShowScreen(carSelectionRoot);
    onCarSelectionStarted();
}

void Garage::OnCustomizeCarButtonPressed() {
    ShowScreen(carCustomizationRoot);
    onCarCustomizationStarted();
}

void Garage::OnTuneButtonPressed() {
    ShowScreen(carTuneRoot);
    onCarTuneStarted();
}

void Garage::OnOverviewCarButtonPressed() {
    ShowScreen(carOverviewRoot);
    onCarOverviewStarted();
}

void Garage::OnCarSkillPerksButtonPressed() {
    ShowScreen(carSkillPerksRoot);
    onCarSkillPerksStarted();
}

void Garage::OnStageSelectionButtonPressed() {
    SelectShownCar();
    ShowScreen(stageSelectionRoot);
    onStageSelectionStarted();
}

void Garage::OnPlayButtonPressed() {
    // Saved before the mission loads, so that the record names the car on show.
    SelectShownCar();
    MissionLoader::LoadMission(sandboxMissionData, false);
}

void Garage::SelectShownCar() {
    // Before the first car is loaded there is nothing to select, and the record stays as it is.
    if (!_lastSaveCarConfig) return;
    const std::shared_ptr<SavePlayer> player = SavePlayer::Load(PrivateCopy);
    player->selectedCarIdent = _lastSaveCarConfig->ident;
    player->Save();
}

void Garage::OnEnableLightsButtonPressed() {
    const Ref<CarModel> model = BuiltModel();
    if (!model) return;
    // The headlights alone decide the new state, and the tail lights follow them, so the two
    // cannot drift apart.
    const bool areLit = !model->bodywork->headlights->AreLightsEnabled();
    model->bodywork->headlights->EnableLights(areLit);
    model->bodywork->tailLights->EnablePositionLights(areLit);
}

// Bound to both the finished and the cancelled checkout, so the record and the screenshot are
// written either way. Needs a car to be loaded.
void Garage::ExitCustomization() {
    _lastSaveCarConfig->Save();
    SaveScreenshot();
    OnSelectCarButtonPressed();
}

void Garage::ExitTune() {
    _lastSaveCarConfig->Save();
    // The tune is also copied into a record of its own under the same ident, because ChangeCar
    // does not use the tune stored with the car.
    const std::shared_ptr<SaveCarTuneBalance> balance =
        SaveCarTuneBalance::Load(_lastSaveCarConfig->ident, PrivateCopy);
    balance->CopyFromConfig(*_lastSaveCarConfig->config->tune);
    balance->Save();
    SaveScreenshot();
    OnSelectCarButtonPressed();
}

void Garage::ChangeCar(const std::string& ident) {
    _lastSaveCarConfig = SaveCarConfig::Load(ident, true, PrivateCopy);
    // Replaces the tune in the loaded record with one made for this ident, and must happen before
    // the loaders receive the configuration.
    _lastSaveCarConfig->config->tune = CarTuneLoader::CreateConfigTune(_lastSaveCarConfig->ident);
    LoadLastSaveCarConfig();
}

void Garage::ImportConfig(std::shared_ptr<CarConfig> config) {
    // The ident is read before the next line moves config away. The record is new and is not saved
    // here, and the tune is the one that came with the configuration.
    _lastSaveCarConfig = std::make_shared<SaveCarConfig>(config->model->bodywork.ident);
    _lastSaveCarConfig->config = std::move(config);
    LoadLastSaveCarConfig();
}

void Garage::LoadLastSaveCarConfig() {
    // The subscriptions belong to the loaders of the car about to be destroyed, so they go first.
    _loaderSubscriptions.clear();
    if (_car) _car->GetNode().Destroy();

    _car = Instantiate(carPrefab).Get<CarPhysics>();
    _carModelLoader = _car->GetModelLoader();
    _carMaterialLoader = _car->GetMaterialLoader();
    _carDecalLoader = _car->GetDecalLoader();
    _carTuneLoader = _car->GetTuneLoader();
    _carAudioLoader = _car->Get<CarAudioLoader>();
    HandConfigToLoaders();
    _carDecalLoader->editable = true;
    _car->EnableAudio(false);
    // Pinned in x and z so that the car stays on its spot while it settles vertically.
    _car->GetRigidbody()->frozenPosition = {.x = true, .z = true};

    // Raised before the relays are set, so listeners learn of the new car before any of its loader
    // events reach them through the garage.
    onCarChanged(*this);
    RelayLoaderEvents();
}

// Must run again whenever _lastSaveCarConfig is replaced for the same car, or the loaders would go
// on with the parts of the earlier record. The audio loader gets the same tune as the tune loader.
void Garage::HandConfigToLoaders() {
    const CarConfig& config = *_lastSaveCarConfig->config;
    _carModelLoader->configModel = config.model;
    _carDecalLoader->configDecal = config.decal;
    _carTuneLoader->configTune = config.tune;
    _carAudioLoader->configTune = config.tune;
}

void Garage::RelayLoaderEvents() {
    // Makes a repeated call harmless: without it each event would be passed on twice.
    _loaderSubscriptions.clear();
    const auto relay = [this](auto& from, auto& to) {
        _loaderSubscriptions.push_back(from.Subscribe(this, [&to](auto&&... args) { to(args...); }));
    };
    CarModelLoader& model = *_carModelLoader;
    relay(model.onCarModelLoadStarted, onCarModelLoadStarted);
    relay(model.onCarModelLoadFinished, onCarModelLoadFinished);
    relay(model.onCarModelSuspensionChanged, onCarModelSuspensionChanged);
    relay(model.onCarModelWheelsSpacersEditStarted, onCarModelWheelsSpacersEditStarted);
    relay(model.onCarModelWheelsSpacersEditFinished, onCarModelWheelsSpacersEditFinished);
    CarDecalLoader& decals = *_carDecalLoader;
    relay(decals.onCarDecalLayerAdded, onCarDecalLayerAdded);
    relay(decals.onCarDecalLayerRemoved, onCarDecalLayerRemoved);
    relay(decals.onCarDecalAllLayersRemoved, onCarDecalAllLayersRemoved);
    relay(decals.onCarDecalLayersReordered, onCarDecalLayersReordered);
    relay(decals.onCarDecalLayerStartEdit, onCarDecalLayerStartEdit);
    relay(decals.onCarDecalLayerStopEdit, onCarDecalLayerStopEdit);
    relay(decals.onCarDecalLayerTextureLoaded, onCarDecalLayerTextureLoaded);
    // The garage also needs this event itself, to start the claim of a car that is not yet
    // claimed.
    _loaderSubscriptions.push_back(model.onCarModelLoadFinished.Subscribe(this, &Garage::OnCarModelLoadFinished));
}

void Garage::SaveScreenshot(const std::filesystem::path& path) {
    // The picture is twice as wide as it is high: a width of 1000 gives a height of 500.
    _car->GetNode().InChildren<CarScreenshot>()->CaptureToFile(path, screenshotWidth, screenshotWidth / 2, false);
}

void Garage::SaveScreenshot() {
    SaveScreenshot(Bodyworks().GetBodyworkByIdent(_lastSaveCarConfig->ident)->GetScreenshotPath());
}

void Garage::OnCarSelectionButtonSelected(const std::string& ident) {
    // Ignores a press while the present car is still being built, and a press on the car already
    // shown. Before the first car there is no loader, and the press goes through.
    if (_carModelLoader && (!_carModelLoader->isInitialized() || _carModelLoader->isLoading() || IsShowing(ident)))
        return;
    if (Bodyworks().GetBodyworkByIdent(ident)->customAsset.IsDownloaded()) {
        // A car that can be shown now cancels the wait for an earlier one, so a download that ends
        // later does not take its place.
        _carAwaitingPack.clear();
        ChangeCar(ident);
    } else {
        _carAwaitingPack = ident;
        CustomAssetManager::instance->RequestAllPacksDownload(false);
    }
}

void Garage::OnPacksDownloaded() {
    // Emptied whatever happens next, so a second finished download does not bring the car up
    // again.
    const std::string ident = std::exchange(_carAwaitingPack, {});
    // Only while the list is still in front of the player, and only once the car can be built.
    if (ident.empty() || !carSelectionRoot->IsActive()) return;
    if (Bodyworks().GetBodyworkByIdent(ident)->customAsset.IsDownloaded()) OnCarSelectionButtonSelected(ident);
}

void Garage::OnTuneButtonSelected(const GarageTuneButtonInfo& info) {
    using enum GarageTuneType;
    // The stats are hidden for transmission, suspension height and wheel spacers, and come back
    // with any other choice.
    carStatsRoot->SetActive(info.customType != MenuTuneTransmission && info.customType != MenuTuneSuspensionHeight &&
                            info.customType != MenuTuneWheelSpacers);
}

void Garage::OnCarPurchased(const std::string& ident) {
    // A bought car that is not on show is left alone here; its claim starts when its model has
    // next finished loading.
    if (IsShowing(ident) && !_lastSaveCarConfig->claimed) onCarClaimedStarted(ident);
}

void Garage::OnCarModelLoadFinished() {
    if (!_lastSaveCarConfig->claimed) Start(ClaimWhenUncovered(_lastSaveCarConfig->ident));
}

// The ident is taken by value because the routine outlives the call, and a reference could dangle
// across the waits.
Routine Garage::ClaimWhenUncovered(std::string ident) {
    co_await NextFrame();
    while (_isCameraBackgroundBlurred) co_await Seconds(0.1f);
    // The player may have moved on to another car during the wait, in which case this claim is
    // dropped.
    if (IsShowing(ident)) onCarClaimedStarted(ident);
}

void Garage::OnCarInitialized(CarPhysics& initialized) {
    // The car here is for show, so it must not react to the player's driving controls.
    initialized.EnableUserInput(false);
    Physics::Step(SETTLING_STEPS);
}

void Garage::OnSave(ISave& record) {
    // The type is tested as well as the ident, because a car's tune balance is a different record
    // kept under the same ident.
    if (!dynamic_cast<SaveCarConfig*>(&record) || !IsShowing(record.GetIdent())) return;
    // The garage works on a private copy, so a save made elsewhere reaches it only by taking over
    // the saved record. The dynamic_cast above has already proved the type.
    _lastSaveCarConfig = std::static_pointer_cast<SaveCarConfig>(record.Share());
    HandConfigToLoaders();
}

}  // namespace vantrel
