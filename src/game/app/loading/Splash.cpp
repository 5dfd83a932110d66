/*
 * Takes the game from launch to the main menu in one routine, StartUp, whose steps run strictly in
 * turn: save, cloud, content catalogue, tunes, asset packs, services, scenes. Several steps wait
 * for flags that the listeners from OnEnable set, so a flag has to be cleared before the request
 * that will raise it. Reach only moves the target of the progress bar, and OnFrame lets the bar
 * follow. Two further components refund withdrawn tyres and show the version.
 */
#include "game/app/loading/Splash.h"

#include "backends/Backends.h"
#include "backends/packs/PackDelivery.h"
#include "engine/platform/Application.h"
#include "engine/text/Languages.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "game/app/loading/SceneLoader.h"
#include "game/app/settings/UnitsController.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/car/catalogue/tune/CarTuneLoader.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/save/SaveCommit.h"
#include "game/save/car/SaveCarConfig.h"
#include "game/save/car/SaveCarCustomizationPurchase.h"
#include "game/save/player/SavePlayer.h"
#include "game/save/player/SaveSettings.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/cloud/CloudSaveManager.h"
#include "game/services/packs/CustomAssetManager.h"
#include "game/services/packs/UICustomAssetDownloader.h"
#include "game/services/store/IAPManager.h"
#include "game/world/graphics/GraphicsSettings.h"

namespace vantrel {

namespace {

// At this speed the bar needs at least four seconds for its full length, however quickly the steps
// finish.
constexpr float BAR_SPEED = 0.25f;           ///< Of its length, a second.
constexpr float PACK_MANAGER_PATIENCE = 10;  ///< Seconds.
constexpr float SERVICE_PATIENCE = 3;

const char* Spell(bool flag) {
    return flag ? "True" : "False";
}

// Running out of time looks the same as success, so a caller who needs to know must test the
// condition again. Unscaled time makes the limit hold even while the game is paused.
Wait UntilOrFor(float seconds, std::function<bool()> condition) {
    return Until([condition, end = Time::Unscaled() + seconds] { return condition() || Time::Unscaled() >= end; });
}

/// The catalogue's figures may have changed since the tunes were saved.
void RebuildTunes() {
    for (const auto& car : CarInventory::instance().bodyworks->bodyworks) {
        // Cars without a record are passed over, so none is saved for them here.
        if (!SaveCarConfig::Exists(car->ident)) continue;
        const std::shared_ptr<SaveCarConfig> record = SaveCarConfig::Load(car->ident, true, PrivateCopy);
        record->config->tune = CarTuneLoader::CreateConfigTune(car->ident);
        record->Save();
    }
}

/// Puts the factory's tyres in place of withdrawn ones, and returns how many of those were bought for the car.
int RetireTires(const CarDataBodywork& car) {
    const CarInventoryWheel& wheels = *CarInventory::instance().wheels;
    const std::shared_ptr<SaveCarConfig> record = SaveCarConfig::Load(car.ident, false, PrivateCopy);
    // Cars that are not owned, or have no configuration, are neither changed nor counted.
    if (!record->purchased || !record->config) return 0;

    bool isChanged = false;
    for (const bool isFront : {true, false}) {
        // A reference into the record, so the assignment below changes what Save writes. Front and
        // rear are checked apart, as only one of them may be withdrawn.
        std::string& tire = record->config->model->GetWheel(isFront).tire.ident;
        if (wheels.GetTireByIdent(tire)) continue;
        tire = car.defaultConfig->model->GetWheel(isFront).tire.ident;
        isChanged = true;
    }
    if (isChanged) record->Save();

    const auto purchases = SaveCarCustomizationPurchase::Load(car.ident, ReadOnly);
    const auto isBought = [&](const std::string& tire) { return purchases->IsCustomizationPurchased(tire); };
    // Counts purchases, not fitted tyres: a car with two withdrawn types bought gives 2 even if
    // neither was on it.
    return static_cast<int>(std::ranges::count_if(wheels.oldTireIdents, isBought));
}

}  // namespace

REGISTER_TYPE(Splash);
REGISTER_TYPE(SplashOldTiresRefund);
REGISTER_TYPE(VersionLabel);

void Splash::Describe(Fields& fields) {
    fields("root", root, Required);
    fields("backdrop", backdrop, Required);
    fields("spinner", spinner, Required);
    fields("slider", slider, Required);
}

void Splash::OnEnable() {
    root->SetActive(true);
    Listen(UICustomAssetDownloader::onShow, [this] {
        spinner->SetActive(false);
        _isCustomAssetPacksDownloading = true;
    });
    // Closing the downloader also counts as finished; otherwise CheckAssetPacks would go on
    // waiting if no separate finish event came.
    Listen(UICustomAssetDownloader::onHide, [this] {
        spinner->SetActive(true);
        _downloadFinished = true;
        _isCustomAssetPacksDownloading = false;
    });
    Listen(CustomAssetManager::onDownloadFinished, [this] { _downloadFinished = true; });
    Listen(CloudSaveManager::onSyncFinished, [this] { _isSyncFinished = true; });
    Listen(UICloudSaveForceSyncFailed::onShow, [this] { _isSaveForceSyncFailShowing = true; });
    Listen(UICloudSaveForceSyncFailed::onHide, [this] { _isSaveForceSyncFailShowing = false; });
    Listen(UICloudSaveSyncConflict::onShow, [this] { spinner->SetActive(false); });
    Listen(UICloudSaveSyncConflict::onHide, [this] { spinner->SetActive(true); });
    // The backdrop stays until the loader's screen covers everything, so no gap shows between the
    // two.
    Listen(SceneLoader::onLoadStarted, [this] { backdrop->SetActive(false); });
}

void Splash::OnStart() {
    slider->SetValue(0);
    Start(StartUp());
}

void Splash::OnFrame() {
    slider->SetValue(MoveTowards(slider->GetValue(), _sliderValue, BAR_SPEED * Time::UnscaledDelta()));
}

// The returned wait lasts one frame, not until the bar has arrived; the bar may lag behind the
// steps.
Wait Splash::Reach(float progress) {
    _sliderValue = progress;
    return NextFrame();
}

Routine Splash::StartUp() {
    co_await Reach(0.1f);
    Log::Info("[Splash] Loading save game");
    SavePlayer::Load(PrivateCopy);
    // The exchange yields the old value, so the setup runs once. If StartUp runs again with the
    // flag set, control falls to the check of the graphics settings instead.
    if (SavePlayer::isFirstSession() && !std::exchange(_hasSetUpFirstSession, true)) {
        co_await SetUpFirstSession();
    } else if (SaveSettings::Load(ReadOnly)->graphicsResolution <= 0) {
        ResetGraphicsSettings();
    }

    // Read before the cloud sync, which may replace the player record, so that the comparison
    // below uses the version this device had stored.
    const BuildVersion lastVersion = SavePlayer::Load(ReadOnly)->buildVersion;
    co_await SyncWithCloud();
    co_await Reach(0.2f);

    if (BuildVersion::GetAppVersion().CompareTo(lastVersion) != 0) co_await RefreshContentCatalog();
    co_await Reach(0.25f);

    Log::Info("[Splash] Checking configs");
    RebuildTunes();
    co_await Reach(0.3f);

    co_await CheckAssetPacks();
    co_await Reach(0.4f);
    co_await StartServices();
    co_await LoadMainMenu();
}

Routine Splash::SetUpFirstSession() {
    // A player record may be missing because it was damaged, and the others must not be reset along with it.
    const std::string& firstCar = CarInventory::instance().bodyworks->defaultBodywork->ident;
    if (!SaveCarConfig::Exists(firstCar)) {
        const std::shared_ptr<SaveCarConfig> car = SaveCarConfig::Load(firstCar, true, PrivateCopy);
        // The first car gets a record but still has to be claimed.
        car->claimed = false;
        car->Save();
    }
    // Existing settings are kept whole, units and graphics alike.
    if (ISave::Exists(SaveSettings::GROUP, SaveSettings::GROUP)) co_return;

    const std::shared_ptr<SaveSettings> settings = SaveSettings::Load(PrivateCopy);
    // English selects imperial units; with other languages the defaults of SaveSettings stand.
    if (Languages::Selected().code == "en") {
        settings->unitsWeightType = UnitsWeight::Type::Imperial;
        settings->unitsDistanceType = UnitsDistance::Type::Imperial;
        settings->unitsSpeedType = UnitsSpeed::Type::Imperial;
        settings->unitsPowerType = UnitsPower::Type::HP;
        settings->unitsTorqueType = UnitsTorque::Type::FtLbs;
    }
    co_await NextFrame();
    // Saved before ResetGraphicsSettings, which loads and saves a copy of its own; saving this
    // older copy afterwards would undo its changes.
    settings->Save();
    UnitsController::onUnitsSetupChanged();
    ResetGraphicsSettings();
}

void Splash::ResetGraphicsSettings() {
    const std::shared_ptr<SaveSettings> settings = SaveSettings::Load(PrivateCopy);
    // Being above 0, this keeps StartUp from resetting the graphics at every later launch.
    settings->graphicsResolution = 1;
    settings->graphicsDynamicShadows = false;
    settings->graphicsMotionBlur = true;
    settings->graphicsChromaticAberration = true;
    settings->graphicsLensFlare = false;
    settings->graphicsGlow = true;
    settings->graphicsMaxFPS = 60;
    settings->graphicsAntiAliasing = GraphicsAntiAliasing::None;
    settings->Save();
    GraphicsSettings::onGraphicSettingsChanged();
}

Routine Splash::SyncWithCloud() {
    const bool usedCloud = SavePlayer::Load(ReadOnly)->useCloud;
    Log::Info("[Splash] Syncing cloud: forceCloudSync({}) - useCloud({})", Spell(CloudSaveForceSync::forceCloudSync),
              Spell(usedCloud));
    // Cleared before Sync is called, so that neither an earlier result nor one that arrives during
    // the call is mistaken.
    _isSyncFinished = _isSaveForceSyncFailShowing = false;
    CloudSaveManager::instance->Sync(CloudSaveForceSync::forceCloudSync);
    // There is no time limit, so every outcome of Sync, failure included, has to end in
    // onSyncFinished.
    co_await Until([this] { return _isSyncFinished; });

    const bool isLogged = CloudSaveManager::instance->IsLogged();
    Log::Info("[Splash] Sync finished. Is logged: {}", Spell(isLogged));
    if (isLogged && !usedCloud) {
        // Loaded afresh, since the sync may have changed the record since usedCloud was read.
        const std::shared_ptr<SavePlayer> player = SavePlayer::Load(PrivateCopy);
        player->useCloud = true;
        player->Save();
    }
    // Waits until the player has closed the failure notice. The force flag is dropped only then,
    // so it applies to one sync.
    co_await Until([this] { return !_isSaveForceSyncFailShowing; });
    CloudSaveForceSync::forceCloudSync = false;
}

Routine Splash::RefreshContentCatalog() {
    ContentCatalog& catalog = Backends::Catalog();
    Log::Info("[Splash] Build version mismatch, cleaning cache...");
    const ContentCatalog::Names locators = catalog.Locators();
    Log::Info("[Splash] Current locators before cleaning: {}", locators.size());
    // A locator that cannot be cleared is logged and the loop goes on; a failure does not stop the
    // launch.
    for (const std::string& locator : locators) {
        const Answer<bool> clearing = catalog.ClearDependencyCache(locator);
        co_await clearing.Done();
        if (clearing.Get()) Log::Info("[Splash] Cache cleared for locator: {}", locator);
        if (!clearing.Get())
            Log::Error("[Splash] Failed to clear cache for locator: {}, Error: {}", locator, clearing.Error());
    }

    const Answer<ContentCatalog::Names> check = catalog.CheckForUpdates();
    co_await check.Done();
    if (check.Get().empty()) {
        Log::Info("[Splash] No catalog updates found.");
    } else {
        Log::Info("[Splash] Catalog updates found. Updating...");
        const Answer<bool> update = catalog.Update(check.Get());
        co_await update.Done();
        if (update.Get()) Log::Info("[Splash] Catalogs updated successfully.");
        if (!update.Get()) Log::Error("[Splash] Catalog update failed: {}", update.Error());
    }

    const Answer<bool> start = catalog.Initialize();
    co_await start.Done();
    if (start.Get()) Log::Info("[Splash] Content catalog initialized.");
    if (!start.Get()) Log::Error("[Splash] Content catalog initialization failed: {}", start.Error());

    const std::shared_ptr<SavePlayer> player = SavePlayer::Load(PrivateCopy);
    // Stored whatever the outcome of the steps above, so the next launch of the same version skips
    // the refresh.
    player->buildVersion = BuildVersion::GetAppVersion();
    player->Save();
}

std::set<std::string> Splash::GetUsedAssetPacks() {
    const CarInventory& inventory = CarInventory::instance();
    // A set, so a pack shared by several cars or by both axles is checked once.
    std::set<std::string> packs;
    for (const auto& car : inventory.bodyworks->GetAvailableBodyworks()) {
        const std::shared_ptr<SaveCarConfig> record = SaveCarConfig::Load(car->ident, true, PrivateCopy);
        if (!record->purchased) continue;
        packs.insert(car->customAsset.pack);
        for (const bool isFront : {true, false}) {
            const auto rim =
                inventory.wheels->GetAlloyWheelByIdent(record->config->model->GetWheel(isFront).alloyWheel.ident);
            // No rim is found when the saved identifier is not in the catalogue; it then adds no
            // pack.
            if (rim) packs.insert(rim->customAsset.pack);
        }
    }
    packs.erase("");
    return packs;
}

Routine Splash::CheckAssetPacks() {
    const Ref<CustomAssetManager> manager = CustomAssetManager::instance;
    Log::Info("[Splash] Waiting for Custom Asset Manager initialization");
    // After ten seconds the launch goes on with whatever statuses the manager has by then.
    co_await UntilOrFor(PACK_MANAGER_PATIENCE, [&] { return manager->IsInitialized(); });
    manager->LogInitializationStatus();

    Log::Info("[Splash] Checking asset packs");
    bool isAnyMissing = false;
    for (const std::string& name : GetUsedAssetPacks()) {
        const std::shared_ptr<CustomAssetPackStatus> pack = manager->GetStatus(name);
        // A pack the manager does not know is not counted as missing, so it cannot trigger a
        // download.
        if (!pack) continue;
        Log::Info("[Splash] Asset pack {} status: {}", name, EnumName(pack->status));
        // The loop does not stop at the first missing pack, so the log shows the status of each
        // known one.
        isAnyMissing |= !pack->IsCompleted();
    }
    if (!isAnyMissing) co_return;

    Log::Info("[Splash] Asset packs needed, requesting");
    // An earlier event may have left this true, and the wait below would then end before the new
    // download does.
    _downloadFinished = false;
    manager->RequestAllPacksDownload(true);
    co_await Until([this] { return _downloadFinished && !_isCustomAssetPacksDownloading; });
}

Routine Splash::StartServices() {
    Log::Info("[Splash] Requesting tracking permission");
    // Awaited before the adverts are initialised, so the player's answer is there by then.
    co_await AdManager::instance->RequestTrackingPermissionRoutine();

    Log::Info("[Splash] Initializing Ads");
    AdManager::instance->Initialize();
    co_await UntilOrFor(SERVICE_PATIENCE, [] { return AdManager::instance->IsInitialized(); });
    co_await Reach(0.7f);

    Log::Info("[Splash] Initializing Purchases");
    IAPManager::instance->Initialize();
    // A reported failure ends the wait at once; the three seconds are for a store that gives no
    // answer at all.
    co_await UntilOrFor(SERVICE_PATIENCE,
                        [] { return IAPManager::instance->isInitialized() || IAPManager::instance->hasFailed(); });
    co_await Reach(0.8f);

    AnalyticsManager::Instance->InitializeProperties();
    AnalyticsManager::Instance->TrackFtueStart();
}

Routine Splash::LoadMainMenu() {
    Log::Info("[Splash] Loading scenes");
    root->SetActive(false);
    // The current scenes are kept, because this routine belongs to one of them and must go on.
    // Automatic fading is off, so the screen stays up until the end of this method.
    SceneLoader::instance->LoadScenes(SceneLoader::GetMainMenuScenes(), 0, false, false);
    // Waits for isLoading and not for IsBusy, which stays true until the fade that this method
    // itself starts below.
    co_await Until([] { return !SceneLoader::instance->isLoading(); });
    co_await Reach(0.9f);

    co_await Until([this] { return !_isCustomAssetPacksDownloading; });
    Log::Info("[Splash] Done");
    co_await Reach(1);
    SceneLoader::instance->FadeOutAndExit();
}

void SplashOldTiresRefund::Describe(Fields& fields) {
    fields("root", root, Required);
    fields("quantityText", quantityText, Required);
}

// Works once per player record. The caller passes a record that may be changed, as it is saved
// here.
void SplashOldTiresRefund::CheckTiresRefund(SavePlayer& player) {
    constexpr const char* ACTION = "checkOldTires";
    constexpr int COINS_PER_TIRE = 1000;
    if (Contains(player.customActionsExecuted, ACTION)) return;

    // The tyres taken off, the coins for them and the mark that the refund is done are saved as one.
    const SaveTogether refunded;
    CurrencyValue refund;
    // A new player has nothing to refund, but the action is still marked as done below.
    if (!SavePlayer::isFirstSession()) {
        for (const auto& car : CarInventory::instance().bodyworks->bodyworks)
            refund.quantity += COINS_PER_TIRE * RetireTires(*car);
    }
    player.customActionsExecuted.emplace_back(ACTION);
    player.Save();
    if (refund.IsZero()) return;

    CurrencyManager::Add(refund, "old_tires_refund");
    quantityText->SetText(refund.GetFormattedQuantityAndIcon(true, false));
    root->SetActive(true);
}

void VersionLabel::Describe(Fields& fields) {
    fields("label", label, Required);
}

void VersionLabel::OnStart() {
    label->SetText(std::string(Application::Version()));
}

}  // namespace vantrel
