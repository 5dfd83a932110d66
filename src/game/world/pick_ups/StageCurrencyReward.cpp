/*
 * Pays out for each coin that the player's car touches and remembers which ones are taken. At its
 * start a coin registers with the manager and asks whether it was collected before, which decides
 * its look and whether its trigger works. Taking it pays, changes the look, records it and then
 * raises the event. The manager files idents by scene name, and its counts are the sizes of those
 * lists.
 */
#include "game/world/pick_ups/StageCurrencyReward.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "game/common/Lists.h"
#include "game/economy/currency/CurrencyManager.h"

namespace vantrel {

REGISTER_TYPE(StageCurrencyReward);
REGISTER_SYSTEM(StageCurrencyRewardManager);

void StageCurrencyReward::Describe(Fields& fields) {
    StagePickUp::Describe(fields);
    fields("opaque", opaque, Required);
    fields("transparent", transparent, Required);
    fields("trigger", trigger, Required);
    fields("reward", reward);
}

std::string StageCurrencyReward::GetIdent() const {
    // The coin with index 2 in a scene named Coast becomes "Reward Coast 2". A coin is recognised
    // again only while its place among its siblings stays the same.
    return fmt::format("Reward {} {}", SceneName(), GetNode().SiblingIndex());
}

void StageCurrencyReward::OnStart() {
    StageCurrencyRewardManager::instance().RegisterReward(*this);
    ShowTaken(StageCurrencyRewardManager::instance().IsRewardCollected(*this));
}

void StageCurrencyReward::ShowTaken(bool isTaken) {
    // The trigger's state doubles as the mark that OnTriggerEnter checks, so it has to change
    // together with the look.
    trigger->SetEnabled(!isTaken);
    opaque->SetActive(!isTaken);
    transparent->SetActive(isTaken);
}

void StageCurrencyReward::OnTriggerEnter(Collider& other) {
    // The contacts of one step all arrive, one for each of the car's colliders, though the first has taken the coin.
    if (!trigger->IsEnabled() || !IsOfPlayer(other)) return;
    ShowParticles();
    PlaySound();
    CurrencyManager::Add(reward, "stage_currency_reward");
    ShowTaken(true);
    StageCurrencyRewardManager::instance().SetRewardAsCollected(*this);
    // Raised last, so listeners already find this coin in the collected count.
    onRewarded(*this);
}

void StageCurrencyRewardManager::RegisterReward(const StageCurrencyReward& reward) {
    Add(_registeredRewards, reward);
}

bool StageCurrencyRewardManager::IsRewardCollected(const StageCurrencyReward& reward) const {
    const auto scene = _collectedRewards.find(reward.SceneName());
    // A scene with no entry yet has nothing collected.
    return scene != _collectedRewards.end() && Contains(scene->second, reward.GetIdent());
}

void StageCurrencyRewardManager::SetRewardAsCollected(const StageCurrencyReward& reward) {
    Add(_collectedRewards, reward);
}

int StageCurrencyRewardManager::GetNumRegisteredRewards(std::string_view sceneName) const {
    return Count(_registeredRewards, sceneName);
}

int StageCurrencyRewardManager::GetNumCollectedRewards(std::string_view sceneName) const {
    return Count(_collectedRewards, sceneName);
}

void StageCurrencyRewardManager::Add(IdentsByScene& idents, const StageCurrencyReward& reward) {
    std::vector<std::string>& ofScene = idents[reward.SceneName()];
    std::string ident = reward.GetIdent();
    // A coin that starts again, as when its scene is loaded anew, adds nothing, so the counts stay
    // right.
    if (!Contains(ofScene, ident)) ofScene.push_back(std::move(ident));
}

int StageCurrencyRewardManager::Count(const IdentsByScene& idents, std::string_view sceneName) {
    const auto scene = idents.find(sceneName);
    return scene == idents.end() ? 0 : static_cast<int>(scene->second.size());
}

}  // namespace vantrel
