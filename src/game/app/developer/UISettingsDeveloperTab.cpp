/*
 * Carries out the buttons of the developers' settings tab, which grant cars, stars, currency and
 * experience, try out adverts, shift timers and wipe the saved game. Describe registers each
 * handler under a name. Most handlers that change progress load a private copy of a record, alter
 * it and save it, so nothing is kept until Save is called. The interstitial test is the only one
 * that runs on as a routine.
 */
#include "game/app/developer/UISettingsDeveloperTab.h"

#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "game/app/developer/UITestDeviceCanvas.h"
#include "game/app/loading/SceneLoader.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/common/SaturatingAdd.h"
#include "game/economy/currency/CurrencyData.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/economy/piggy_bank/PiggyBankManager.h"
#include "game/economy/shop/ShopDataInventory.h"
#include "game/missions/data/MissionData.h"
#include "game/save/car/SaveCarConfig.h"
#include "game/save/economy/SaveDailyReward.h"
#include "game/save/economy/SavePlayerLevel.h"
#include "game/save/missions/SaveMission.h"
#include "game/save/missions/SaveSideMission.h"
#include "game/save/player/SavePlayer.h"
#include "game/services/ads/AdClients.h"
#include "game/services/ads/AdFormatManagers.h"
#include "game/services/ads/AdManager.h"
#include "game/world/side_missions/SideMissionData.h"
#include "game/world/stages/StageInventory.h"

namespace vantrel {

namespace {

namespace fs = std::filesystem;
using Tab = UISettingsDeveloperTab;

// Deletes what is in the folder but keeps the folder itself. An entry that cannot be deleted is
// logged, and the rest are still tried.
void EmptyFolder(const fs::path& folder) {
    std::error_code error;
    const fs::directory_iterator entries(folder, error);
    if (error) return Log::Warning("Directory Application.persistentDataPath doesn't exist");

    // The entries are gathered into a list first, because deleting files while a directory
    // iterator is still walking the folder may or may not affect what it returns.
    for (const fs::path& entry : std::vector<fs::path>(entries, {})) {
        // Asked before the removal, since afterwards there is nothing left to tell a folder from a
        // file.
        const bool isFolder = fs::is_directory(entry, error);
        fs::remove_all(entry, error);
        if (error)
            Log::Error("{} {}: {}", isFolder ? "Error al borrar el directorio" : "Error deleting file", entry.string(),
                       error.message());
    }
}

// Taking the part as a pointer to a member lets one function serve both the buttons and the frame
// rate display. Without a panel in the scene nothing happens.
void Flip(Ref<Node> UITestDeviceCanvas::* part) {
    const Ref<UITestDeviceCanvas> panel = Scenes::Find<UITestDeviceCanvas>();
    if (panel) (*panel.*part)->SetActive(!(*panel.*part)->IsActiveSelf());
}

}  // namespace

REGISTER_TYPE(UISettingsDeveloperTab);

// The registered names are plain strings, so renaming a method does not rename its entry here; the
// two have to be kept in step by hand.
void UISettingsDeveloperTab::Describe(Fields& fields) {
    fields.Method("OnTestInterstitialButtonPressed", this, &Tab::OnTestInterstitialButtonPressed);
    fields.Method("OnTestVideoRewardButtonPressed", this, &Tab::OnTestVideoRewardButtonPressed);
    fields.Method("OnPurchaseAllCarsButtonPressed", this, &Tab::OnPurchaseAllCarsButtonPressed);
    fields.Method("OnSetLevelsCompleteButtonPressed", this, &Tab::OnSetLevelsCompleteButtonPressed);
    fields.Method("OnAddCurrencyButtonPressed", this, &Tab::OnAddCurrencyButtonPressed);
    fields.Method("OnAddXPButtonPressed", this, &Tab::OnAddXPButtonPressed);
    fields.Method("OnSetPremiumUserButtonPressed", this, &Tab::OnSetPremiumUserButtonPressed);
    fields.Method("OnAdd24HoursToDailyRewardButtonPressed", this, &Tab::OnAdd24HoursToDailyRewardButtonPressed);
    fields.Method("OnConsume24HoursToShopOffersButtonPressed", this, &Tab::OnConsume24HoursToShopOffersButtonPressed);
    fields.Method("OnReloadMenuButtonPressed", this, &Tab::OnReloadMenuButtonPressed);
    fields.Method("OnFillPiggyBankButtonPressed", this, &Tab::OnFillPiggyBankButtonPressed);
    fields.Method("OnResetPiggyBankButtonPressed", this, &Tab::OnResetPiggyBankButtonPressed);
    fields.Method("OnShowDebugPanelButtonPressed", this, &Tab::OnShowDebugPanelButtonPressed);
    fields.Method("OnShowFPSButtonPressed", this, &Tab::OnShowFPSButtonPressed);
    fields.Method("OnDeleteSaveGameButtonPressed", this, &Tab::OnDeleteSaveGameButtonPressed);
}

void UISettingsDeveloperTab::OnTestInterstitialButtonPressed() {
    // A second press replaces a test that is still waiting, so that two of them do not each show
    // an advert.
    StopRoutines();
    Start(TestInterstitial());
}

Routine UISettingsDeveloperTab::TestInterstitial() {
    // A build without an interstitial unit, or a network that has none to give, answers every load with none: the
    // test ends there rather than waiting for ever.
    if (!AdManager::instance->IsInitialized()) {
        Log::Warning("[UISettingsDeveloperTab] The adverts have not started");
        co_return;
    }
    bool isRefused = false;
    // Subscribed before the request, so that a refusal that comes at once is not missed. The
    // handler writes to a local of this routine, which lives on across the wait.
    const Subscription refusal = AdInterstitialManager::onInterstitialNotAvailable.Subscribe([&] { isRefused = true; });
    AdManager::instance->RequestInterstitial();
    co_await Until([&] { return isRefused || AdManager::instance->IsInterstitialAvailable(); });
    // Availability decides, not the refusal flag: if an advert is ready by now it is shown, even
    // if a refusal was also reported.
    if (!AdManager::instance->IsInterstitialAvailable()) {
        Log::Warning("[UISettingsDeveloperTab] The network has no interstitial to show");
        co_return;
    }
    AdManager::instance->ShowInterstitial("Debug");
}

void UISettingsDeveloperTab::OnTestVideoRewardButtonPressed() {
    AdManager::instance->RequestAndPlayVideoReward("Debug", 10, true);
}

// Each car has a record of its own, so each is saved inside the loop.
void UISettingsDeveloperTab::OnPurchaseAllCarsButtonPressed() {
    for (const auto& car : CarInventory::instance().bodyworks->bodyworks) {
        const std::shared_ptr<SaveCarConfig> record = SaveCarConfig::Load(car->ident, true, PrivateCopy);
        record->purchased = true;
        record->Save();
    }
}

// Both records are loaded once, filled for all stages and saved once, instead of being written for
// each mission. Missions without an entry get one. The menu is reloaded only after both saves, so
// that it can show the new stars.
void UISettingsDeveloperTab::OnSetLevelsCompleteButtonPressed() {
    const std::shared_ptr<SaveMission> missions = SaveMission::Load(PrivateCopy);
    const std::shared_ptr<SaveSideMission> sideMissions = SaveSideMission::Load(PrivateCopy);
    for (const auto& stage : StageInventory::instance().stages) {
        for (const auto& mission : stage->missions) missions->GetOrCreateMission(mission->ident)->stars = 3;
        for (const auto& mission : stage->sideMissions) sideMissions->GetOrCreateSideMission(mission->ident)->stars = 3;
    }
    missions->Save();
    sideMissions->Save();
    OnReloadMenuButtonPressed();
}

void UISettingsDeveloperTab::OnAddCurrencyButtonPressed() {
    const CurrencyDataInventory& currencies = CurrencyDataInventory::instance();
    CurrencyManager::Add({currencies.softCoinsCurrency, 10'000'000}, "debug_add_currency");
    CurrencyManager::Add({currencies.hardCoinsCurrency, 10'000}, "debug_add_currency");
    CurrencyManager::Add({currencies.masteryPointsCurrency, 1'000}, "debug_add_currency");
}

// The experience goes to the pending amount and leaves the level alone. Near the limit of the
// number the sum stops there instead of overflowing.
void UISettingsDeveloperTab::OnAddXPButtonPressed(int xp) {
    const std::shared_ptr<SavePlayerLevel> record = SavePlayerLevel::Load(PrivateCopy);
    record->playerLevelXPPending = SaturatingAdd(record->playerLevelXPPending, xp);
    record->Save();
}

// The first item of the shop stands in for a real purchase: its ident is added to the player's
// list of bought items, and no payment is involved.
void UISettingsDeveloperTab::OnSetPremiumUserButtonPressed() {
    const Entries<ShopDataItem>& items = ShopDataInventory::instance().items;
    if (items.empty()) return Log::Warning("The shop has no item to count as bought");
    const std::shared_ptr<SavePlayer> player = SavePlayer::Load(PrivateCopy);
    player->purchasedIAPs.push_back(items.front()->ident);
    player->Save();
}

// Sets the last claim to 24 hours before now, whatever it was. Pressing twice therefore does not
// add up to 48 hours.
void UISettingsDeveloperTab::OnAdd24HoursToDailyRewardButtonPressed() {
    const std::shared_ptr<SaveDailyReward> record = SaveDailyReward::Load(PrivateCopy);
    record->lastRewardClaimedTimestamp = (Time::LocalNow() - Duration::FromHours(24)).ticks;
    record->Save();
}

void UISettingsDeveloperTab::OnConsume24HoursToShopOffersButtonPressed() {
    for (const auto& item : ShopDataInventory::instance().items) item->ConsumeHoursToOfferTime(24);
}

void UISettingsDeveloperTab::OnReloadMenuButtonPressed() {
    // The time scale is global, so a paused or slowed game would otherwise carry its pace into the
    // menu.
    Time::SetScale(1);
    SceneLoader::instance->LoadMainMenu();
}

void UISettingsDeveloperTab::OnFillPiggyBankButtonPressed() {
    PiggyBankManager::instance->DEBUG_Fill();
}

void UISettingsDeveloperTab::OnResetPiggyBankButtonPressed() {
    PiggyBankManager::instance->DEBUG_ResetCooldown();
}

void UISettingsDeveloperTab::OnShowDebugPanelButtonPressed() {
    Flip(&UITestDeviceCanvas::buttonRoot);
}

void UISettingsDeveloperTab::OnShowFPSButtonPressed() {
    Flip(&UITestDeviceCanvas::fpsRoot);
}

// The order matters: whatever still writes to the data folder must do so before it is emptied, or
// the old progress would be back at the next start.
void UISettingsDeveloperTab::OnDeleteSaveGameButtonPressed() {
    // Components save on their way out, so they go first.
    Scenes::Load("Empty");
    // Anything that this writes into the data folder is then deleted with the rest.
    Preferences::Save();
    EmptyFolder(Application::DataFolder());
    // On quitting, TimeSessionManager books played time only if the player record is on the disk,
    // so it does not bring back the one just deleted.
    Application::Quit();
}

}  // namespace vantrel
