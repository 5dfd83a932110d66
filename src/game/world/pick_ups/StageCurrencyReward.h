#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/System.h"

namespace vantrel {

/// A coin that lies on a stage.
class StageCurrencyReward : public Component {
public:
    static inline Event<StageCurrencyReward&> onRewarded;

    std::string GetIdent() const;
};

/// Remembers which coins have been taken, for as long as the game runs.
class StageCurrencyRewardManager : public System {
public:
    static StageCurrencyRewardManager& instance() { return Get<StageCurrencyRewardManager>(); }

    void RegisterReward(const StageCurrencyReward& reward);
    bool IsRewardCollected(const StageCurrencyReward& reward) const;
    void SetRewardAsCollected(const StageCurrencyReward& reward);
    int GetNumRegisteredRewards(const std::string& sceneName) const { return Count(_registeredRewards, sceneName); }
    int GetNumCollectedRewards(const std::string& sceneName) const { return Count(_collectedRewards, sceneName); }

private:
    using IdentsByScene = std::map<std::string, std::set<std::string>>;

    static int Count(const IdentsByScene& idents, const std::string& sceneName);

    IdentsByScene _registeredRewards, _collectedRewards;
};

}  // namespace vantrel
