/*
 * Ties a mission component to the entry of the current set that has the same ident as its data. At
 * start it finds the car, enables itself by that entry, loads its state and announces itself; a
 * new set repeats the enabling and loading. Targets and progress are looked up in the save on each
 * call, and progress goes back through Save, so the saved entry is what this code and the UI
 * share.
 */
#include "game/economy/daily_missions/IDailyMission.h"

#include "engine/core/Strings.h"
#include "game/driving/CarPhysics.h"
#include "game/economy/daily_missions/DailyMissionInventory.h"
#include "game/save/economy/SaveDailyMission.h"

namespace vantrel {
namespace {

// Null without data; callers also treat a null entry as the mission not being in the current set.
std::shared_ptr<SaveDailyMission::Progress> Entry(const std::shared_ptr<DailyMissionData>& data, SaveAccess access) {
    return data ? SaveDailyMission::Load(access)->GetDailyMission(data->ident) : nullptr;
}

/// A saved target that does not read counts as 0, which the log tells.
template <class... T>
bool ReadTargets(const std::shared_ptr<DailyMissionData>& data, T&... targets) {
    ((targets = 0), ...);
    // The targets are already 0 here, so a mission without an entry leaves them defined and
    // returns false with no warning.
    const auto entry = Entry(data, ReadOnly);
    if (!entry || !entry->config) return false;
    const DailyMissionConfig& config = *entry->config;
    bool isRead = false;
    if constexpr (sizeof...(T) == 1)
        isRead = config.GetTarget(targets...);
    else
        isRead = config.GetTargets(targets...);
    if (!isRead)
        Log::Warning("Daily mission '{}' has the targets [{}], which are not {} number(s): they count as 0",
                     data->ident, Strings::Join(config.targets, ", "), sizeof...(T));
    return isRead;
}

template <class T>
void Save(const std::shared_ptr<DailyMissionData>& data, const T* progress, bool completed) {
    if (!data) return;
    const auto record = SaveDailyMission::Load(PrivateCopy);
    const auto entry = record->GetDailyMission(data->ident);
    if (!entry) return;
    // A later save with completed false keeps an earlier true. A null progress leaves the saved
    // progress as it was.
    entry->completed = entry->completed || completed;
    if (progress) entry->SetProgress(*progress);
    record->Save();
}

}  // namespace

void IDailyMission::Describe(Fields& fields) {
    fields("data", data, Required);
}

void IDailyMission::OnStart() {
    Initialize();
    // Runs after Initialize, so _car has been looked up, and runs even if CheckEnabling has just
    // switched the component off.
    LoadState();
    if (IsReadyAtStart()) onDailyMissionInitialized(*this);
}

void IDailyMission::Initialize() {
    _car = GetNode().InParents<CarPhysics>(Inactive::Include);
    CheckEnabling();
}

void IDailyMission::CheckEnabling() {
    const auto entry = Entry(data, ReadOnly);
    SetEnabled(entry && !entry->completed);
}

void IDailyMission::OnMissionsRefreshed() {
    CheckEnabling();
    if (!IsEnabled()) return;
    // The new targets are loaded before RestartMeasuring, so that measuring starts against them.
    LoadState();
    RestartMeasuring();
}

bool IDailyMission::LoadTarget(int& target) const {
    return ReadTargets(data, target);
}

bool IDailyMission::LoadTarget(float& target) const {
    return ReadTargets(data, target);
}

bool IDailyMission::LoadTargets(int& first, int& second) const {
    return ReadTargets(data, first, second);
}

bool IDailyMission::LoadTargets(float& first, float& second) const {
    return ReadTargets(data, first, second);
}

void IDailyMission::LoadTargetAndProgress(int& target, int& progress) const {
    progress = 0;
    LoadTarget(target);
    // The target's result is ignored, so progress is loaded even if the target cannot be read. A
    // failed progress read ends as 0.
    if (const auto entry = Entry(data, ReadOnly); entry && !entry->GetProgress(progress)) progress = 0;
}

void IDailyMission::LoadTargetAndProgress(float& target, float& progress) const {
    progress = 0;
    LoadTarget(target);
    if (const auto entry = Entry(data, ReadOnly); entry && !entry->GetProgress(progress)) progress = 0;
}

void IDailyMission::SaveProgress(bool completed) const {
    // The type has to be named, as it cannot be deduced from nullptr.
    Save<int>(data, nullptr, completed);
}

void IDailyMission::SaveProgress(float progress, bool completed) const {
    Save(data, &progress, completed);
}

void IDailyMission::SaveProgress(int progress, bool completed) const {
    Save(data, &progress, completed);
}

void IDailyMission::Complete() {
    // Mission rows and the progress panel answer this event by reading the saved entry, so the
    // completion has to be in the save before this call.
    onDailyMissionCompleted(*this);
    SetEnabled(false);
}

}  // namespace vantrel
