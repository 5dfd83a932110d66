/*
 * Keeps one set of daily missions in the save and replaces it once its end has passed on the local
 * clock. Start-up and every frame ask CheckTimeOut, which works from a cached copy of the saved
 * end time, and a true answer leads to RefreshMissions. That picks a pack, writes its missions and
 * the complete-all mission into the record, saves it and raises onRefreshDailyMissions. The cached
 * end time and the saved one have to change together.
 */
#include "game/economy/daily_missions/DailyMissionManager.h"

#include <cmath>

#include "engine/math/Random.h"
#include "game/common/Singleton.h"
#include "game/economy/achievements/TargetText.h"
#include "game/economy/currency/CurrencyData.h"

namespace vantrel {

REGISTER_TYPE(DailyMissionManager);

void DailyMissionManager::Describe(Fields& fields) {
    fields("dailyMissionCompleteAllMissions", dailyMissionCompleteAllMissions, Required);
    fields("localizedStringRemaining", localizedStringRemaining, Required);
    fields("localizedStringSeconds", localizedStringSeconds, Required);
}

void DailyMissionManager::OnCreate() {
    if (!BecomeInstance(instance, *this)) return;
    TargetText::remaining = localizedStringRemaining;
    TargetText::seconds = localizedStringSeconds;
}

void DailyMissionManager::OnStart() {
    if (CheckTimeOut()) RefreshMissions();
}

void DailyMissionManager::OnFrame() {
    if (CheckTimeOut()) RefreshMissions();
}

// Means something only after CheckTimeOut or RefreshMissions has set the target: the initial -1
// would give a huge negative time.
Duration DailyMissionManager::GetRemainingTimeForRefreshMissions() const {
    return DateTime{_refreshMissionsTargetTime} - Time::LocalNow();
}

bool DailyMissionManager::CheckTimeOut() {
    // A negative target means not loaded yet. If the saved one is negative too, a set is due at
    // once, and RefreshMissions then stores a real time, so later frames skip the load.
    if (_refreshMissionsTargetTime < 0) {
        _refreshMissionsTargetTime = SaveDailyMission::Load(ReadOnly)->refreshMissionsTargetTime;
        if (_refreshMissionsTargetTime < 0) return true;
    }
    const Duration remaining = GetRemainingTimeForRefreshMissions();
    // A set is handed out at most a day before its end, so more than that means the clock was put back. The set is
    // kept until the clock reaches its end again.
    if (remaining > Duration::FromDays(1) && !_isClockBehindNoted) {
        Log::Warning("Daily missions: the clock reads {} h before the set was handed out; the set stays until {}",
                     static_cast<int>(remaining.TotalHours()) - 24, DateTime{_refreshMissionsTargetTime}.ToString());
        // The check runs every frame, so this flag holds the warning to one until RefreshMissions
        // clears it.
        _isClockBehindNoted = true;
    }
    return remaining.ticks < 0;
}

void DailyMissionManager::SetRefreshMissionsTimeForNextHourDayDate(int hour) {
    const DateTime now = Time::LocalNow();
    DateTime next = now.Date() + Duration::FromHours(hour);
    // With hour 2, a call at 01:30 gives today 02:00, and one at 02:10 or 14:00 gives tomorrow
    // 02:00. Without the equal case, the call at 02:10 would set an end already past, and the next
    // frame would refresh again.
    if (now.ToCalendar().hour >= hour) next = next + Duration::FromDays(1);
    _refreshMissionsTargetTime = next.ticks;
}

void DailyMissionManager::RefreshMissions() {
    SetRefreshMissionsTimeForNextHourDayDate(REFRESH_HOUR);
    _isClockBehindNoted = false;
    const auto record = SaveDailyMission::Load(PrivateCopy);
    record->refreshMissionsTargetTime = _refreshMissionsTargetTime;
    record->ClearDailyMissions();

    const DailyMissionInventory& catalogue = DailyMissionInventory::instance();
    DailyMissionInventory::DailyMissionConfigPack pack;
    if (catalogue.enableTestEditorPack)
        pack = catalogue.testEditorPack;
    else if (record->nextPackIndex >= 0 && record->nextPackIndex < static_cast<int>(catalogue.initialPacks.size()))
        pack = catalogue.initialPacks[record->nextPackIndex];
    else
        pack = CreateRandomPack();

    record->GetOrCreateDailyMission(dailyMissionCompleteAllMissions->ident)->config = CreateCompleteAllMissionsConfig();
    for (const DailyMissionConfig* config : {&pack.config1, &pack.config2, &pack.config3}) {
        // CreateRandomPack leaves slots without an ident when fewer than three missions can be
        // drawn.
        if (config->ident.empty()) continue;
        record->GetOrCreateDailyMission(config->ident)->config = *config;
    }
    // The index moves on with the test pack too. With two initial packs, indices 0 and 1 hand
    // those out, and 2 falls through to a random pack.
    record->nextPackIndex = std::max(record->nextPackIndex, 0) + 1;
    // Saved before the event, because listeners load the record again to show the new set.
    record->Save();
    Log::Info("Daily missions: a new set until {}", DateTime{_refreshMissionsTargetTime}.ToString());
    onRefreshDailyMissions();
}

DailyMissionInventory::DailyMissionConfigPack DailyMissionManager::CreateRandomPack() const {
    Entries<DailyMissionData> missions = DailyMissionInventory::instance().GetRandomizableMissions();
    Shuffle(missions);
    DailyMissionInventory::DailyMissionConfigPack pack;
    DailyMissionConfig* configs[] = {&pack.config1, &pack.config2, &pack.config3};
    for (size_t i = 0; i < 3 && i < missions.size(); ++i) *configs[i] = CreateRandomConfig(*missions[i]);
    if (missions.size() < 3) Log::Error("Daily missions: fewer than three missions can be drawn at random");
    return pack;
}

DailyMissionConfig DailyMissionManager::CreateRandomConfig(const DailyMissionData& data) {
    using Type = TargetParamType;
    DailyMissionConfig config;
    config.ident = data.ident;
    // A draw of 2 pays 1000 + 500 * 2 = 2000.
    config.reward = {CurrencyDataInventory::instance().softCoinsCurrency, 1000 + 500 * Random::Shared().Integer(0, 3)};
    for (const DailyMissionData::Param& param : data.targetParams) {
        const float value = param.randomValue.GetRandomValue();
        const bool isWhole = param.type == Type::Integer || param.type == Type::Meters ||
                             param.type == Type::KilometersPerHour || param.type == Type::Seconds;
        // Targets are kept as text, in the order of targetParams. Whole-number kinds are rounded
        // first: 12.6 becomes "13", where the cast alone would give 12.
        config.targets.push_back(isWhole ? std::to_string(static_cast<int>(std::nearbyint(value)))
                                         : TargetText::PlainFloat(value));
    }
    return config;
}

DailyMissionConfig DailyMissionManager::CreateCompleteAllMissionsConfig() const {
    return {.ident = dailyMissionCompleteAllMissions->ident,
            .reward = {CurrencyDataInventory::instance().softCoinsCurrency, COMPLETE_ALL_REWARD}};
}

}  // namespace vantrel
