#pragma once

#include <cstdint>
#include <optional>

#include "game/common/Lists.h"
#include "game/economy/daily_missions/DailyMissionConfig.h"
#include "game/save/ISave.h"
#include "game/save/SavedEntries.h"

namespace vantrel {

/// Today's missions and how far each has got.
class SaveDailyMission : public SingleSave<SaveDailyMission> {
public:
    static constexpr std::string_view GROUP = "DailyMission";

    struct Progress {
        std::optional<DailyMissionConfig> config;
        std::string progress;  ///< A number, written the same way in every region.
        bool completed = false;
        bool rewarded = false;

        void Describe(Fields& fields);

        /// False, leaving `value` as it is, when no such number is stored.
        bool GetProgress(int& value) const;
        bool GetProgress(float& value) const;
        void SetProgress(int value);
        void SetProgress(float value);
    };

    int nextPackIndex = 0;
    int64_t refreshMissionsTargetTime = -1;  ///< Ticks of the local calendar; -1 when not set.

    void Describe(Fields& fields) override;

    /// In the order in which they were handed out.
    Entries<Progress> GetCurrentDailyMissions() const;
    std::shared_ptr<Progress> GetDailyMission(std::string_view ident) const { return FindEntry(_dailyMissions, ident); }
    std::shared_ptr<Progress> GetOrCreateDailyMission(std::string_view ident) {
        return FindOrAddEntry(_dailyMissions, ident);
    }
    bool HasCompletedButNotRewardedMissions() const;
    void ClearDailyMissions() { _dailyMissions.clear(); }

private:
    SavedEntries<Progress> _dailyMissions;
};

}  // namespace vantrel
