/*
 * Stores the daily missions with their progress, which is kept as text so that one field serves
 * both whole and fractional counts. The overloads of SetProgress and GetProgress convert between
 * that text and the type the caller uses.
 */
#include "game/save/economy/SaveDailyMission.h"

#include <utility>

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/data/Fields.h"

namespace vantrel {

REGISTER_TYPE(SaveDailyMission);

void SaveDailyMission::Progress::Describe(Fields& fields) {
    fields("config", config);
    fields("progress", progress);
    fields("completed", completed);
    fields("rewarded", rewarded);
}

bool SaveDailyMission::Progress::GetProgress(int& value) const {
    const std::optional<int64_t> number = Strings::ParseInteger(progress);
    // The text is parsed as 64 bits and must also fit an int: 3000000000 is refused and `value`
    // stays unchanged, where a plain cast would alter the number.
    if (!number || !std::in_range<int>(*number)) return false;
    value = static_cast<int>(*number);
    return true;
}

bool SaveDailyMission::Progress::GetProgress(float& value) const {
    const std::optional<double> number = Strings::ParseNumber(progress);
    if (number) value = static_cast<float>(*number);
    return number.has_value();
}

void SaveDailyMission::Progress::SetProgress(int value) {
    progress = fmt::format("{}", value);
}

void SaveDailyMission::Progress::SetProgress(float value) {
    // Without a precision, fmt writes the shortest text that reads back as the same float, such as
    // 0.1.
    progress = fmt::format("{}", value);
}

void SaveDailyMission::Describe(Fields& fields) {
    fields("_dailyMissions", _dailyMissions);
    fields("nextPackIndex", nextPackIndex);
    fields("refreshMissionsTargetTime", refreshMissionsTargetTime);
}

Entries<SaveDailyMission::Progress> SaveDailyMission::GetCurrentDailyMissions() const {
    Entries<Progress> missions;
    for (const auto& [ident, mission] : _dailyMissions) {
        // Empty entries are skipped here, so callers such as the check below can follow each
        // pointer.
        if (mission) missions.push_back(mission);
    }
    return missions;
}

bool SaveDailyMission::HasCompletedButNotRewardedMissions() const {
    return std::ranges::any_of(GetCurrentDailyMissions(),
                               [](const auto& mission) { return mission->completed && !mission->rewarded; });
}

}  // namespace vantrel
