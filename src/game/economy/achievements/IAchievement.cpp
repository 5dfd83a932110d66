/*
 * Keeps the completed and claimed flags of achievements in the save record, and makes the logic
 * objects that decide on completion. At start the manager walks the catalogue, finds a maker in
 * `Kinds` by the entry's logic name, makes the object on its own node, sets its `data` and
 * evaluates it. An object then calls `SetCompleted`, which saves the flag and tells the listeners;
 * the claim is a separate flag. Both flags are found by the ident in `data`, so `data` has to be
 * set before they are used.
 */
#include "game/economy/achievements/IAchievement.h"

#include "game/common/Singleton.h"
#include "game/economy/achievements/AchievementData.h"
#include "game/save/economy/SaveAchievement.h"

namespace vantrel {

REGISTER_TYPE(AchievementManager);

const std::string& IAchievement::ident() const {
    return data->ident;
}

// Only a true answer is cached. While it is false each call looks in the record again, and once
// true it holds for the life of this object.
bool IAchievement::IsCompleted() const {
    if (!_isCompleted) {
        const auto record = SaveAchievement::Load(ReadOnly)->FindAchievement(ident());
        _isCompleted = record && record->isCompleted;
    }
    return _isCompleted;
}

void IAchievement::SetCompleted() {
    if (IsCompleted()) return;
    const auto save = SaveAchievement::Load(PrivateCopy);
    const auto record = save->GetOrCreateAchievement(ident());
    // The flag is checked again in the copy about to be written, so the event is not raised for a
    // record that is already completed.
    if (record->isCompleted) return;
    record->isCompleted = true;
    save->Save();
    _isCompleted = true;
    // Comes after the save and the cached flag, because listeners such as the badge count from the
    // saved record.
    onAchievementCompleted(*this);
}

bool IAchievement::IsRewarded() const {
    const auto record = SaveAchievement::Load(ReadOnly)->FindAchievement(ident());
    return record && record->isRewarded;
}

// Does not check for completion; `UIAchievementRow::SetRewarded` does that before it calls this.
void IAchievement::SetRewarded() {
    const auto save = SaveAchievement::Load(PrivateCopy);
    const auto record = save->GetOrCreateAchievement(ident());
    if (record->isRewarded) return;
    record->isRewarded = true;
    save->Save();
}

std::string IAchievement::DescriptionWithProgress(bool hasProgress, const std::string& progress) const {
    return !IsCompleted() && hasProgress ? data->GetLocalizedDescription(progress) : data->GetLocalizedDescription();
}

std::map<std::string, AchievementManager::Maker, std::less<>>& AchievementManager::Kinds() {
    // Built on first use, so code that runs during static initialization can already add its
    // kinds.
    static std::map<std::string, Maker, std::less<>> kinds;
    return kinds;
}

void AchievementManager::OnCreate() {
    BecomeInstance(instance, *this);
}

void AchievementManager::OnStart() {
    // A manager that did not become the instance must not make a second set of logic objects.
    if (instance != this) return;
    for (const std::shared_ptr<AchievementData>& entry : AchievementInventory::instance().achievements) {
        if (!entry || entry->associatedLogicTypeName.empty()) continue;
        const auto kind = Kinds().find(entry->associatedLogicTypeName);
        if (kind == Kinds().end()) {
            Log::Error("AchievementManager: no se encontró el tipo '{}' para el logro '{}'",
                       entry->associatedLogicTypeName, entry->ident);
            continue;
        }
        if (const auto previous = _achievementsByIdent.find(entry->ident); previous != _achievementsByIdent.end()) {
            Log::Warning("AchievementManager: the achievement '{}' is listed twice; the later entry is kept",
                         entry->ident);
            // The earlier object sits on the same node and would go on measuring beside its
            // replacement.
            if (previous->second) previous->second->Destroy();
        }
        IAchievement& achievement = kind->second(GetNode());
        achievement.data = entry;
        // Needs `data`, which the line above sets.
        achievement.Evaluate();
        _achievementsByIdent[entry->ident] = achievement;
    }
}

// Walks the catalogue and not the map, since the map is sorted by ident.
std::vector<Ref<IAchievement>> AchievementManager::GetAllAchievements() const {
    std::vector<Ref<IAchievement>> all;
    for (const std::shared_ptr<AchievementData>& entry : AchievementInventory::instance().achievements) {
        if (!entry) continue;
        const auto found = _achievementsByIdent.find(entry->ident);
        if (found != _achievementsByIdent.end() && found->second) all.push_back(found->second);
    }
    return all;
}

void AchievementManager::ReevaluateAll() {
    for (const auto& [ident, achievement] : _achievementsByIdent) {
        if (achievement) achievement->Evaluate();
    }
}

}  // namespace vantrel
