/*
 * Holds an authored mission, completes it after loading and matches a result to its reward tier.
 * `OnLoaded` fills in cars that name only a rival, so later code can rely on their `config`. The
 * `GetReward` methods return a pointer into `rewards`, or null when no tier fits, and the unlock
 * tests read the player's save.
 */
#include "game/missions/data/MissionData.h"

#include <algorithm>

#include "engine/content/Assets.h"
#include "engine/data/Fields.h"
#include "game/missions/data/MissionRival.h"
#include "game/save/missions/SaveMission.h"
#include "game/world/stages/StageData.h"

namespace vantrel {
namespace {

template <class Test>
const MissionReward* FirstTier(const std::vector<MissionReward>& tiers, Test test) {
    const auto found = std::ranges::find_if(tiers, test);
    return found == tiers.end() ? nullptr : &*found;
}

}  // namespace

REGISTER_TYPE(MissionData);

void MissionData::Describe(Fields& fields) {
    fields("ident", ident, Required);
    fields("stage", _stage);
    fields("randomMusic", randomMusic);
    fields("musicClip", musicClip);
    fields("localization", localization);
    fields("missionRequiredToUnlock", missionRequiredToUnlock);
    fields("rewards", rewards);
    fields("requirements", requirements);
    fields("config", config);
    fields("carIcons", carIcons);
}

void MissionData::OnLoaded() {
    for (size_t i = 0; i < config.cars.size(); ++i) {
        MissionConfig::Car& car = config.cars[i];
        if (!car.rival) continue;
        // A config written out in the mission takes precedence over the rival's.
        if (!car.config) car.config = car.rival->Config();
        // An icon is added only when the list ends exactly at this car, which keeps icons and cars
        // on the same index. With one authored icon and three rivals, car 0 keeps its own, and
        // cars 1 and 2 get their rivals' icons.
        if (carIcons.size() == i) carIcons.push_back(car.rival->icon);
    }
}

std::shared_ptr<StageData> MissionData::stage() const {
    return _stage.empty() ? nullptr : Assets::Load<StageData>(_stage.path);
}

const MissionReward* MissionData::GetRewardWithPosition(int position) const {
    return FirstTier(rewards, [=](const MissionReward& tier) { return tier.position == position; });
}

const MissionReward* MissionData::GetRewardWithNumStars(int numStars) const {
    return FirstTier(rewards, [=](const MissionReward& tier) { return tier.stars == numStars; });
}

const MissionReward* MissionData::GetRewardWithTime(float time) const {
    const MissionReward* best = nullptr;
    for (const MissionReward& tier : rewards) {
        // Picks the tightest limit that was still met, whatever the order of the tiers. With
        // limits of 60, 75 and 90, a time of 70 gives the 75 tier; a time of 95 meets none and
        // falls to a tier without a limit, if there is one.
        if (tier.time >= time && (!best || tier.time < best->time)) best = &tier;
    }
    return best ? best : FirstTier(rewards, [](const MissionReward& tier) { return tier.time <= 0; });
}

const MissionReward* MissionData::GetRewardWithScore(int score) const {
    const MissionReward* best = nullptr;
    for (const MissionReward& tier : rewards) {
        // The mirror of the time rule: the highest threshold reached wins. With 100, 200 and 300,
        // a score of 250 gives the 200 tier, and 50 gives null.
        if (tier.score <= score && (!best || tier.score > best->score)) best = &tier;
    }
    return best ? best : FirstTier(rewards, [](const MissionReward& tier) { return tier.score <= 0; });
}

bool MissionData::IsUnlocked() const {
    // A mission without a prerequisite is open without reading the save. Otherwise the required
    // mission must have some progress; a record created by this lookup is not saved here.
    return !missionRequiredToUnlock ||
           SaveMission::Load(PrivateCopy)->GetOrCreateMission(missionRequiredToUnlock->ident)->HasAnyProgress();
}

bool MissionData::IsJustUnlocked() const {
    return SaveMission::Load(PrivateCopy)->GetOrCreateMission(ident)->justUnlocked;
}

}  // namespace vantrel
