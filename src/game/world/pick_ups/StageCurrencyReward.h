#pragma once

#include <map>

#include "engine/scene/System.h"
#include "game/economy/currency/CurrencyValue.h"
#include "game/world/pick_ups/StagePickUp.h"

namespace vantrel {

/// A coin, which can be taken once each time the game is run. Its place among its siblings is its identity, so a
/// scene's coins share one parent and are never moved from it.
class StageCurrencyReward : public StagePickUp {
public:
    static inline Event<StageCurrencyReward&> onRewarded;

    Ref<Node> opaque, transparent;  ///< Its looks before and after.
    Ref<Collider> trigger;          ///< On the coin's own node.
    CurrencyValue reward;

    void Describe(Fields& fields) override;

    std::string GetIdent() const;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void ShowTaken(bool isTaken);
};

/// Remembers, until the game ends, which coins each scene has and which of them are taken.
class StageCurrencyRewardManager : public System {
public:
    static StageCurrencyRewardManager& instance() { return Get<StageCurrencyRewardManager>(); }

    void RegisterReward(const StageCurrencyReward& reward);
    bool IsRewardCollected(const StageCurrencyReward& reward) const;
    void SetRewardAsCollected(const StageCurrencyReward& reward);
    int GetNumRegisteredRewards(std::string_view sceneName) const;
    int GetNumCollectedRewards(std::string_view sceneName) const;

private:
    using IdentsByScene = std::map<std::string, std::vector<std::string>, std::less<>>;

    static void Add(IdentsByScene& idents, const StageCurrencyReward& reward);
    static int Count(const IdentsByScene& idents, std::string_view sceneName);

    IdentsByScene _registeredRewards, _collectedRewards;
};

}  // namespace vantrel
