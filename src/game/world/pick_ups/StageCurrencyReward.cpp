#include "game/world/pick_ups/StageCurrencyReward.h"

#include "engine/scene/Scenes.h"

namespace vantrel {
namespace {

const std::string& SceneOf(const StageCurrencyReward& reward) {
    return reward.GetNode().GetScene()->Name();
}

}  // namespace

REGISTER_SYSTEM(StageCurrencyRewardManager);

std::string StageCurrencyReward::GetIdent() const {
    return fmt::format("Reward {} {}", SceneOf(*this), GetNode().SiblingIndex());
}

void StageCurrencyRewardManager::RegisterReward(const StageCurrencyReward& reward) {
    _registeredRewards[SceneOf(reward)].insert(reward.GetIdent());
}

bool StageCurrencyRewardManager::IsRewardCollected(const StageCurrencyReward& reward) const {
    const auto scene = _collectedRewards.find(SceneOf(reward));
    return scene != _collectedRewards.end() && scene->second.contains(reward.GetIdent());
}

void StageCurrencyRewardManager::SetRewardAsCollected(const StageCurrencyReward& reward) {
    _collectedRewards[SceneOf(reward)].insert(reward.GetIdent());
}

int StageCurrencyRewardManager::Count(const IdentsByScene& idents, const std::string& sceneName) {
    const auto scene = idents.find(sceneName);
    return scene == idents.end() ? 0 : static_cast<int>(scene->second.size());
}

}  // namespace vantrel
