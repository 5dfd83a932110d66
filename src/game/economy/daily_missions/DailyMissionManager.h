#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/text/Languages.h"
#include "game/economy/daily_missions/DailyMissionInventory.h"

namespace vantrel {

/// Hands out today's daily missions, and a new set at the next 02:00 of the device's clock.
class DailyMissionManager : public Component {
public:
    static constexpr int REFRESH_HOUR = 2;
    static constexpr int COMPLETE_ALL_REWARD = 3000;

    static inline Ref<DailyMissionManager> instance;
    static inline Event<> onRefreshDailyMissions;

    std::shared_ptr<DailyMissionData> dailyMissionCompleteAllMissions;
    LocalizedText localizedStringRemaining;  ///< The line of what is left, with a place for it.
    LocalizedText localizedStringSeconds;

    void Describe(Fields& fields) override;

    /// Negative when the refresh is overdue.
    Duration GetRemainingTimeForRefreshMissions() const;
    void ForceRefreshMissions() { RefreshMissions(); }
    bool CheckTimeOut();
    void RefreshMissions();
    void SetRefreshMissionsTimeForNextHourDayDate(int hour);
    DailyMissionInventory::DailyMissionConfigPack CreateRandomPack() const;
    static DailyMissionConfig CreateRandomConfig(const DailyMissionData& data);
    DailyMissionConfig CreateCompleteAllMissionsConfig() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    int64_t _refreshMissionsTargetTime = -1;
    bool _isClockBehindNoted = false;
};

}  // namespace vantrel
