#pragma once

#include "game/world/pick_ups/StagePickUp.h"

namespace vantrel {

/// Experience that is paid once ever.
class StageXPReward : public StagePickUp {
public:
    static inline Event<StageXPReward&> onRewarded;

    int xp = 1000;
    std::string ident;  ///< One of its stage's `xpRewardIdents`. Without one it never pays.

    void Describe(Fields& fields) override;

    void Reward();

private:
    void OnStart() override;
    Routine PlaySoundSoon();

    bool _isRewarded = false;
};

/// Pays its pick-up when it is enabled, so its node starts inactive.
class StageXPRewardTrigger : public Component {
public:
    Ref<StageXPReward> xpReward;

    void Describe(Fields& fields) override { fields("xpReward", xpReward, Required); }

private:
    void OnEnable() override { xpReward->Reward(); }
};

/// Exchanges one node for another when the player's car enters the trigger on its own node.
class PlayerContactSwitch : public Component {
public:
    Ref<Node> before, after;

    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vantrel
