/*
 * Runs the life of a side mission around its play: opening it, counting tries, scoring, paying and
 * unlocking others. BeginAttempt hands out a score object that remembers the stars held before;
 * ScoreAttempt takes it back, updates the saved record and pays only for stars that are new. Two
 * static events carry the results to the other side missions in the stage, which then open or
 * refresh their map items. SideMissionsContainer wakes its children when the mission is a sandbox
 * one.
 */
#include "game/world/side_missions/SideMission.h"

#include "engine/physics/Collider.h"
#include "game/common/SaturatingAdd.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionDataManager.h"
#include "game/save/SaveCommit.h"
#include "game/save/missions/SaveSideMission.h"
#include "game/world/stages/StageInventory.h"

namespace vantrel {

REGISTER_TYPE(SideMissionsContainer);

Ref<CarPhysics> SideMission::PlayerCarOf(const Collider& collider) {
    // Unlike the pick-ups, a side mission does not count the car's triggers, only its solid
    // colliders.
    if (collider.IsTrigger()) return nullptr;
    const Ref<CarPhysics> car = collider.GetNode().InParents<CarPhysics>();
    return car && car->IsPlayer() ? car : nullptr;
}

void SideMission::Describe(Fields& fields) {
    fields("data", data, Required);
    fields("itemStars0", itemStars0, Required);
    fields("itemStars1", itemStars1, Required);
    fields("itemStars2", itemStars2, Required);
    fields("itemStars3", itemStars3, Required);
}

void SideMission::OnEnable() {
    Listen(MissionManager::onMissionInitialized, &SideMission::OnMissionInitialized);
    Listen(onSideMissionsUnlocked, &SideMission::OnSideMissionsUnlocked);
    Listen(onRewarded, &SideMission::OnRewarded);
}

void SideMission::OnMissionInitialized(Mission& mission) {
    Open(mission.IsOtherMissionMarkersAllowed() && data->IsUnlocked());
}

void SideMission::OnSideMissionsUnlocked(const Entries<SideMissionData>& unlocked) {
    if (!_isAvailable && Contains(unlocked, data)) Open(true);
}

void SideMission::OnRewarded(SideMission& sideMission, const Reward&, const SideMissionScore&) {
    // The event reaches all listening side missions, so each compares the data; those sharing it
    // refresh too.
    if (sideMission.data == data) RefreshMiniMapItems();
}

void SideMission::Open(bool available) {
    _isAvailable = available;
    RefreshMiniMapItems();
    SetIsAvailable(available);
}

void SideMission::RefreshMiniMapItems() {
    if (!_isAvailable) return;
    const int stars = SaveSideMission::Load(PrivateCopy)->GetOrCreateSideMission(data->ident)->stars;
    for (int count = 0; const Ref<Node>& item : {itemStars0, itemStars1, itemStars2, itemStars3}) {
        // The count runs along with the items, so 2 stars leave only itemStars2 active.
        item->SetActive(count++ == stars);
    }
}

std::shared_ptr<SideMissionScore> SideMission::BeginAttempt() const {
    const auto save = SaveSideMission::Load(PrivateCopy);
    const auto record = save->GetOrCreateSideMission(data->ident);
    // The try is saved at the start, so one that is broken off counts as well.
    record->numTries = SaturatingAdd(record->numTries, 1);
    save->Save();
    return std::make_shared<SideMissionScore>(SideMissionScore{.data = data, .bestPreviousStars = record->stars});
}

void SideMission::ScoreAttempt(SideMissionScore& attempt) {
    const bool largerIsBetter = data->type != Type::Looping;
    const SideMissionReward* tier = data->GetRewardWithTarget(attempt.score, largerIsBetter);
    // A score that reaches no tier earns 0 stars.
    attempt.currentStars = tier ? tier->stars : 0;

    // The stars that say which rewards are paid are saved with the rewards.
    const SaveTogether payment;
    // Loaded afresh, because another side mission may have been saved since the attempt began.
    const auto save = SaveSideMission::Load(PrivateCopy);
    const auto record = save->GetOrCreateSideMission(data->ident);
    // For Looping a lower score wins, and a stored 0 or less means there is none yet: 40 beats 45,
    // and a first 60 is accepted. For the other types a score must exceed the record, so a tie
    // does not count.
    attempt.isBestScore = largerIsBetter ? attempt.score > record->bestScore
                                         : record->bestScore <= 0 || attempt.score < record->bestScore;
    if (attempt.isBestScore) {
        record->stars = attempt.currentStars;
        record->bestScore = attempt.score;
        save->Save();
    }
    // Called while the payment is still open and after the record is saved, because listeners of
    // onRewarded load the stars again.
    PerformScoreReward(attempt);
}

void SideMission::PerformScoreReward(const SideMissionScore& score) {
    if (score.bestPreviousStars >= score.currentStars) return;

    // Going from 1 star to 3 pays the tiers for 2 and 3 together; the first was paid before.
    const Reward reward = data->GetAccumRewardWithStars(score.bestPreviousStars + 1, score.currentStars);
    if (!reward.IsEmpty()) {
        reward.ConsumeReward("side_mission_reward");
        onRewarded(*this, reward, score);
    }
    // Only the step from no stars to some unlocks others, even when the reward itself is empty.
    if (score.bestPreviousStars == 0) UnlockDependants();
}

void SideMission::UnlockDependants() const {
    const auto save = SaveSideMission::Load(PrivateCopy);
    Entries<SideMissionData> unlocked;
    for (const auto& stage : StageInventory::instance().stages) {
        for (const auto& other : stage->sideMissions) {
            if (other->sideMissionRequiredToUnlock != data) continue;
            const auto record = save->GetOrCreateSideMission(other->ident);
            // A mission that has been played already is neither marked nor announced as new.
            if (record->HasAnyProgress()) continue;
            record->justUnlocked = true;
            unlocked.push_back(other);
        }
    }
    if (unlocked.empty()) return;
    // Saved before the event, since those who hear it read the save to draw their stars.
    save->Save();
    onSideMissionsUnlocked(unlocked);
}

void SideMissionsContainer::OnEnable() {
    Listen(MissionManager::onMissionInitialized, &SideMissionsContainer::OnMissionInitialized);
}

void SideMissionsContainer::OnMissionInitialized(Mission& mission) {
    // Without a manager or a config the children are left as they are.
    const auto config = MissionDataManager::instance ? MissionDataManager::instance->missionConfig : nullptr;
    if (!config || config->missionType != MissionType::Sandbox) return;
    EnableSideMissions(true);
    // They have only just subscribed, so this raising of the event will not reach them.
    for (const Ref<SideMission>& child : GetNode().AllInChildren<SideMission>()) child->OnMissionInitialized(mission);
}

void SideMissionsContainer::EnableSideMissions(bool enable) {
    // Switches direct children only, whereas the event is passed on to side missions at greater
    // depth too.
    for (const Ref<Node>& child : GetNode().Children()) child->SetActive(enable);
}

}  // namespace vantrel
